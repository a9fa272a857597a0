// The scenery behind the cube's entrance: dimmed to dusk towards the edges of the view, and left light where the cube
// comes down, at the right of the middle, so that the cube and the runner stand out until the fight begins.
vec4 Shade(vec2 uv) {
  vec4 scene = Frame(uv);
  vec2 fromCube = (uv - vec2(0.66, 0.56)) * vec2(u_viewSize.x / u_viewSize.y, 1.0);
  float light = mix(0.58, 0.96, 1.0 - smoothstep(0.12, 0.95, length(fromCube)));
  return vec4(scene.rgb * light * vec3(0.9, 0.9, 1.0), scene.a);
}
