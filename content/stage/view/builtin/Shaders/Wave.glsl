// The picture ripples as a stage starts.
#pragma idle _WaveScale=0

uniform float _WaveScale;
uniform float _Type;  // 0 sways sideways; 2 spreads in rings from the middle.

vec4 Shade(vec2 uv) {
  vec2 outward = uv - 0.5;
  vec2 sway = vec2(0.3 * sin(uv.y * 18.0 + u_time * 12.0), 0.0);
  vec2 rings = outward * 0.7 * sin(length(outward) * 30.0 - u_time * 14.0);
  return Frame(uv + (_Type < 1.0 ? sway : rings) * _WaveScale);
}
