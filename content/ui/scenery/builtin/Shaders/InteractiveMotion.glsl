// Bends the top of a whole texture away from a target that comes near, as grass from a foot.
uniform float _TargetX;
uniform float _TargetY;

vec4 Shade(vec2 uv) {
  vec2 away = v_world.xy - vec2(_TargetX, _TargetY);
  float push = away.x * exp(-dot(away, away) / 8.0) * 0.12;
  return Texel(uv - vec2(push * (1.0 - uv.y) * (1.0 - uv.y), 0.0));
}
