// Chevrons that run to the right, away from the red zone. `_LineTime` falls from 1 to 0 as they move on by one.
uniform float _LineTime;
uniform vec4 _LineColor;

vec4 Shade(vec2 uv) {
  // In the HUD camera's world the screen is 2 high, and the band is 0.67 wide.
  float fromEdge = gl_FragCoord.x / u_viewSize.y * 2.0;
  float wave = fract((fromEdge + abs(v_world.y) * 0.45) * 4.0 + _LineTime);
  float stripe = smoothstep(0.0, 0.03, wave) - smoothstep(0.5, 0.53, wave);
  float alpha = _LineColor.a * (0.6 + 0.8 * stripe) * (1.0 - smoothstep(0.25, 0.66, fromEdge));
  return vec4(_LineColor.rgb, 1.0) * alpha;
}
