// The picture's negative, for the moment of the runner's death.
vec4 Shade(vec2 uv) { return vec4(1.0 - Frame(uv).rgb, 1.0); }
