// A wave of tumbling tiles brings in what this camera drew, or takes it away. Both waves run from left to right.
#pragma idle _TransitionRate=1

uniform float _TransitionRate;  // 0 shows what lies behind, 1 this camera's picture.
uniform float _IsAppear;
uniform vec4 _TransitionColor;

const float kRows = 7.0;
const float kWaveWidth = 0.55;
const vec3 kInk = vec3(0.169, 0.129, 0.251);

// A tile that fills its cell at size 1, and is turned while it is smaller. Negative inside.
float Tile(vec2 point, float size) {
  float turn = (1.0 - size) * 1.3;
  point = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * point;
  float corner = 0.12 * size;
  vec2 beyond = abs(point) - (0.6 * size - corner);
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - corner;
}

vec4 Shade(vec2 uv) {
  vec2 cells = vec2(u_viewSize.x / u_viewSize.y, 1.0) * kRows;
  vec2 cell = floor(uv * cells);
  vec2 point = fract(uv * cells) - 0.5;

  float place = (cell.x + cell.y * 0.6) / (cells.x + cells.y * 0.6);
  if (_IsAppear < 0.5) place = 1.0 - place;
  float progress = clamp((_TransitionRate * (1.0 + kWaveWidth) - place) / kWaveWidth, 0.0, 1.0);
  if (progress <= 0.0) return Behind(uv);
  if (progress >= 1.0) return Frame(uv);

  // First the coloured tile grows over the old picture; then the new one opens inside it.
  float pixel = kRows / u_viewSize.y;
  float outer = Tile(point, min(progress * 2.0, 1.0));
  float inner = Tile(point, max(progress * 2.0 - 1.0, 0.0));
  vec3 face = _TransitionColor.rgb * (mod(cell.x + cell.y, 2.0) < 1.0 ? 1.0 : 0.88) + (point.y - point.x) * 0.1;
  face = mix(face, kInk, smoothstep(-pixel, pixel, outer + 0.035));
  vec4 colour = mix(vec4(face, 1.0), Behind(uv), smoothstep(-pixel, pixel, outer));
  return progress > 0.5 ? mix(Frame(uv), colour, smoothstep(-pixel, pixel, inner)) : colour;
}
