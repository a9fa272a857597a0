// A veil over the whole screen with a round hole at `_Center` (world units), whose radius grows with `_CircleSize`:
// 0.03 frames a hurdle on the game camera. At 0 there is no hole. The renderer's colour gives the veil its tint.
uniform float _CircleSize;
uniform vec2 _Center;

vec4 Shade(vec2 uv) {
  float radius = _CircleSize * 6.0;
  float soft = radius * 0.15 + 0.002;
  float veil = radius > 0.0 ? smoothstep(radius - soft, radius + soft, distance(v_world.xy, _Center)) : 1.0;
  // A bright rim just outside the hole.
  float rim = radius > 0.0 ? 1.0 - smoothstep(0.0, soft * 1.5, abs(distance(v_world.xy, _Center) - radius - soft)) : 0.0;
  return vec4(1.0) * veil + vec4(1.0, 0.82, 0.25, 1.0) * rim * 0.9;
}
