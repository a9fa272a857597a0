// Smears the scenery sideways while the runner warps.
vec4 Shade(vec2 uv) {
  // Each row takes its few samples from other places, which turns ghost pictures into streaks.
  float shift = fract(gl_FragCoord.y * 0.618034);
  vec4 sum = vec4(0.0);
  for (float i = 0.0; i < 4.0; ++i) sum += Frame(uv + vec2((i + shift - 2.0) * 0.016, 0.0));
  return sum / 4.0;
}
