// The storm's sky: what its streaks and flashes draw shows only within a circle about the cloud's halo, whose radius
// (world units) shrinks with the cloud's health, fading out over its last tenth.
#pragma idle _IsUse=0
uniform float _IsUse;
uniform float _CenterX;
uniform float _CenterY;
uniform float _MaxRadius;

vec4 Shade(vec2 uv) {
  float away = distance(v_world.xy, vec2(_CenterX, _CenterY));
  float soft = max(_MaxRadius * 0.1, 0.5);
  return Texel(uv) * (1.0 - smoothstep(_MaxRadius - soft, _MaxRadius, away));
}
