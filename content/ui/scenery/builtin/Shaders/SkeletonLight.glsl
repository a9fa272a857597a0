// One or two point lights. A light's power is the distance at which it has fallen to half. The art has no normal maps,
// so relief is taken from its brightness.
#pragma idle _IsUseLight=0
uniform float _IsUseLight;
uniform float _IsUseNormalMap;
uniform float _SkeletonLightX;
uniform float _SkeletonLightY;
uniform float _SkeletonLightZ;
uniform float _SkeletonLightPow;
uniform vec4 _SkeletonLightColor;
uniform float _IsUseLight_Sub;
uniform float _SkeletonLightX_Sub;
uniform float _SkeletonLightY_Sub;
uniform float _SkeletonLightZ_Sub;
uniform float _SkeletonLightPow_Sub;
uniform vec4 _SkeletonLightColor_Sub;

const float kAmbient = 0.35;

vec3 Light(vec3 position, float power, vec4 color, vec2 slope) {
  vec3 towards = position - vec3(v_world.xy, 0.0);
  float falloff = 1.0 / (1.0 + dot(towards, towards) / max(power * power, 0.0001));
  return color.rgb * falloff * max(1.0 - dot(slope, towards.xy) / max(length(towards), 0.0001), 0.0);
}

vec4 Shade(vec2 uv) {
  vec4 texel = Texel(uv);
  float height = dot(texel.rgb, vec3(1.0 / 3.0));
  vec2 slope = vec2(dFdx(height), dFdy(height)) * 2.0 * _IsUseNormalMap;
  vec3 light = Light(vec3(_SkeletonLightX, _SkeletonLightY, _SkeletonLightZ), _SkeletonLightPow, _SkeletonLightColor, slope);
  light += _IsUseLight_Sub * Light(vec3(_SkeletonLightX_Sub, _SkeletonLightY_Sub, _SkeletonLightZ_Sub),
                                   _SkeletonLightPow_Sub, _SkeletonLightColor_Sub, slope);
  return vec4(min(texel.rgb * (kAmbient + light), texel.a), texel.a);
}
