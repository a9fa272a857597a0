// Runs up to six colours across a text. They form a ring that _Progress turns once from 0 to 1, so a sweep that starts
// over shows no jump.
#pragma idle _MaxNum=0
uniform float _Left;
uniform float _Right;
uniform float _Top;
uniform float _Bottom;
uniform float _Progress;
uniform float _MaxNum;
uniform float _Dir;  // 0 is across, 1 is down.
uniform vec4 _Color0;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform vec4 _Color5;

vec4 Shade(vec2 uv) {
  vec4 colors[6] = vec4[](_Color0, _Color1, _Color2, _Color3, _Color4, _Color5);
  int count = clamp(int(_MaxNum), 1, 6);
  vec2 share = vec2(v_world.x - _Left, _Top - v_world.y) / max(vec2(_Right - _Left, _Top - _Bottom), 0.00001);
  float place = fract(mix(share.x, share.y, _Dir) + _Progress) * float(count);
  vec4 color = mix(colors[int(place) % count], colors[(int(place) + 1) % count], fract(place));
  return Texel(uv) * vec4(color.rgb * color.a, color.a);
}
