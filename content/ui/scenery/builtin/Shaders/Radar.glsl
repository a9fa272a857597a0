// Shows what a beam has just passed over, as it sweeps around a centre once in two seconds.
uniform float _CenterX;
uniform float _CenterY;

vec4 Shade(vec2 uv) {
  vec2 offset = v_world.xy - vec2(_CenterX, _CenterY);
  float fresh = fract(degrees(atan(offset.y, offset.x)) / 360.0 - u_time * 0.5);
  return Texel(uv) * fresh * fresh;
}
