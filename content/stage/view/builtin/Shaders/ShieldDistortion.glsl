// The runner's shield magnifies what lies behind it. It does so gently, as a sprite has neighbours on its page.
#pragma idle _IsUseShieldDistortion=0

uniform float _ShieldX;
uniform float _ShieldY;
uniform float _ShieldRadius;

vec4 Shade(vec2 uv) {
  vec2 fromShield = v_world.xy - vec2(_ShieldX, _ShieldY);
  float bulge = max(1.0 - dot(fromShield, fromShield) / (_ShieldRadius * _ShieldRadius), 0.0);
  vec2 pixels = 0.07 * bulge * fromShield / vec2(dFdx(v_world.x), dFdy(v_world.y));
  return Texel(uv - dFdx(uv) * pixels.x - dFdy(uv) * pixels.y);
}
