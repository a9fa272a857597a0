// The scenery of a run: it can fade to its variants, be bent by the runner's shield, and turn grey around a point.
// Each of the three is compiled in only while it is switched on. None makes an opaque picture less so: the variants
// that it fades to are as opaque as the picture.
#pragma opaque
#pragma idle _Fade=0 _IsUseShieldDistortion=0 _IsCurveGray=0
#pragma switch _IsUsingFade _Fade _IsUseShieldDistortion _IsCurveGray

uniform float _IsUsingFade;
uniform float _Fade;  // The first variant is whole at 0.5, and the second at 1.
uniform sampler2D _FadeTex1;
uniform sampler2D _FadeTex2;

uniform float _IsUseShieldDistortion;
uniform float _ShieldX;
uniform float _ShieldY;
uniform float _ShieldRadius;

uniform float _IsCurveGray;
uniform float _IsCurveGrayColorReverse;
uniform float _CurveGrayWorldPosX;
uniform float _CurveGrayWorldPosY;
uniform float _CurveGrayValue;   // How fast the colour is lost with distance.
uniform float _CurveGrayWeight;  // How much of it at most.

vec4 Shade(vec2 uv) {
#if _IsUseShieldDistortion_ON
  if (_IsUseShieldDistortion > 0.5) {
    vec2 fromShield = v_world.xy - vec2(_ShieldX, _ShieldY);
    float bulge = max(1.0 - dot(fromShield, fromShield) / (_ShieldRadius * _ShieldRadius), 0.0);
    uv -= 0.4 * bulge * fromShield * vec2(dFdx(uv.x) / dFdx(v_world.x), dFdy(uv.y) / dFdy(v_world.y));
  }
#endif

  vec4 colour = Texel(uv);
#if _IsUsingFade_ON && _Fade_ON
  if (_IsUsingFade * _Fade > 0.0) {
    colour = mix(colour, texture(_FadeTex1, uv), min(2.0 * _Fade, 1.0));
    colour = mix(colour, texture(_FadeTex2, uv), max(2.0 * _Fade - 1.0, 0.0));
  }
#endif

#if _IsCurveGray_ON
  if (_IsCurveGray > 0.5) {
    float away = min(distance(v_world.xy, vec2(_CurveGrayWorldPosX, _CurveGrayWorldPosY)) * _CurveGrayValue, 1.0);
    float grey = mix(away, 1.0 - away, _IsCurveGrayColorReverse) * _CurveGrayWeight;
    colour.rgb = mix(colour.rgb, vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), grey);
  }
#endif
  return colour;
}
