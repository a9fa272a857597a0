// Between two stages the scenery gives way to a night sky, in which a rippling stave and twinkling stars drift by.
#pragma idle _Fade=1

uniform float _Fade;              // 1 is the scenery and 0 the night.
uniform float _EffProgress;       // One twinkle, from 0 to 1.
uniform float _EffCutoffOffSetX;  // One drift, from 0 to 1, after which the pattern repeats.

const float kTurn = 6.2831853;
const float kRows = 6.0;
const float kColumns = 12.0;

float Stars(vec2 point) {
  vec2 cell = floor(point);
  vec2 random = fract(vec2(0.7549, 0.5698) * (mod(cell.x, kColumns) * (cell.y + 3.0) + cell.y * cell.y * 7.0));
  vec2 away = abs(fract(point) - 0.2 - 0.6 * random);
  float size = 0.2 + 0.14 * random.y + 0.07 * abs(2.0 * fract(_EffProgress + random.x * 5.0) - 1.0);
  return 1.0 - smoothstep(size - 0.05, size, sqrt(away.x) + sqrt(away.y));
}

float Stave(vec2 point) {
  float line = (point.y - 3.6 - 0.55 * sin(point.x * kTurn / kColumns)) * 4.5;
  return abs(line) < 2.5 ? 1.0 - smoothstep(0.03, 0.09, abs(line - round(line))) : 0.0;
}

vec4 Shade(vec2 uv) {
  vec2 point = vec2(uv.x * u_viewSize.x / u_viewSize.y, uv.y) * kRows + vec2(_EffCutoffOffSetX * kColumns, 0.0);
  vec3 night = mix(vec3(0.36, 0.27, 0.66), vec3(0.122, 0.165, 0.322), uv.y);
  night = mix(night, vec3(0.72, 0.64, 1.0), 0.35 * Stave(point));
  night = mix(night, vec3(1.0, 0.965, 0.878), Stars(point));
  return mix(vec4(night, 1.0), Frame(uv), _Fade);
}
