// Shows one band of a texture, again and again across a quad, moved left by _Scroll of its width.
uniform float _Start;   // The band's top, as a share of the texture's height.
uniform float _Height;
uniform float _Scroll;
uniform float _Tiles;   // How often the band fits across.

vec4 Shade(vec2 uv) { return Texel(vec2(uv.x * _Tiles + _Scroll, _Start + clamp(uv.y, 0.02, 0.98) * _Height)); }
