// Ends a beam at a distance from its source.
uniform float _Distance;
uniform float _AlphaDistance;
uniform float _WorldPosX;
uniform float _WorldPosY;

vec4 Shade(vec2 uv) {
  float left = _Distance - distance(v_world.xy, vec2(_WorldPosX, _WorldPosY));
  return Texel(uv) * clamp(left / max(_AlphaDistance, 0.001), 0.0, 1.0);
}
