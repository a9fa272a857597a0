/*
 * Assembles the GLSL ES text of a variant's vertex and fragment stages from fixed pieces. Both
 * stages start with a preamble made from the same variant, whose defines choose the features and
 * keep the varyings of the two in agreement. Shapes and full-viewport effects then take different
 * bodies, and a content shader's source is appended last to supply the `Shade` function that the
 * fragment body calls.
 */
#include "engine/render/gl/shader_source.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/batch.h"

namespace tambrel {
namespace {

// `PASSED` is `out` in the vertex stage and `in` in the fragment stage.
constexpr std::string_view kShapeVaryings = R"(
PASSED vec2 v_uv;
PASSED vec4 v_color;
#if CONTENT || DISSOLVE
PASSED vec3 v_world;
#endif
#if TONE
flat PASSED vec4 v_mix;    // The shares of a channel and of the two after it; then of the luminance.
PASSED vec2 v_whiteAlpha;  // The white flash, and the alpha that additive blending has not cleared.
#endif
#if DISTANCE_FIELD
flat PASSED vec2 v_edge;
#endif
#if CLIPS > 0
PASSED vec4 v_clips[CLIPS];
#endif
)";

// White at alpha 0.5 leaves as (0.5, 0.5, 0.5, 0.5), or with alpha 0 when a_mode.x is 1. The three
// hue shares sum to 1: no turn gives (1, 0, 0), and a third of a turn gives (0, 0, 1), which takes
// red to green. In `world * u_clips[i]` the vector is on the left, so each column of the matrix
// yields one of the four edge values that the fragment stage takes the minimum of.
constexpr std::string_view kShapeVertex = R"(
layout(location = 0) in vec3 a_world;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_tone;
layout(location = 4) in vec4 a_mode;
uniform mat4 u_viewProjection;
#if CLIPS > 0
uniform mat4 u_clips[CLIPS];
#endif

void main() {
  vec4 world = vec4(a_world, 1.0);
  gl_Position = u_viewProjection * world;
  v_uv = a_uv;
  // With premultiplied colours, an alpha of 0 adds.
  v_color = vec4(a_color.rgb, 1.0 - a_mode.x) * a_color.a;
#if CONTENT || DISSOLVE
  v_world = a_world;
#endif
#if TONE
  float saturation = a_tone.z * TONE_RANGE;
  vec3 hueTurn = (1.0 + 2.0 * cos(6.2831853 * (a_tone.y + vec3(0.0, 1.0, 2.0) / 3.0))) / 3.0;
  v_mix = vec4(hueTurn * saturation, 1.0 - saturation) * a_tone.w * TONE_RANGE;
  v_whiteAlpha = vec2(a_tone.x, a_color.a);
#endif
#if DISTANCE_FIELD
  v_edge = a_mode.yz;
#endif
#if CLIPS > 0
  for (int i = 0; i < CLIPS; ++i) v_clips[i] = world * u_clips[i];
#endif
}
)";

// `Shade` is declared ahead because `main` calls it before the content source, which comes later
// in the text, defines it.
constexpr std::string_view kFragmentInputs = R"(
uniform sampler2D _MainTex;
uniform float u_time;
uniform vec2 u_viewSize;
out vec4 o_color;
vec4 Shade(vec2 uv);
)";

// With an edge of 0.5, no softness and a pixel of 0.1, distances of 0.45, 0.5 and 0.55 give
// coverages of 0, 0.5 and 1. A blur of 4 averages four samples, 2.8 texels off along each axis,
// from level 2. The dissolve threshold stays within 0.001 to 0.999, so 0 keeps every speck and 1
// removes them all. Toned colour is clamped to the alpha before additive blending cleared it, as
// premultiplied colour needs.
constexpr std::string_view kShapeFragment = R"(
uniform float u_blur;
uniform float u_dissolve;
uniform vec4 u_dissolveArea;  // Corner, then size.

vec4 Texel(vec2 uv) {
#if DISTANCE_FIELD
  float distance = texture(_MainTex, uv).r;
  // Measured in texels: the field's own slope vanishes in the middle of a thin stroke, which would leave it jagged.
  // The bound keeps the margin of a tiny glyph clear.
  vec2 texel = uv * vec2(textureSize(_MainTex, 0));
  float pixel = min(length(vec4(dFdx(texel), dFdy(texel))) * 0.7071 / DISTANCE_RANGE, 2.0 * v_edge.x);
  return vec4(clamp((distance - v_edge.x) / max(pixel + v_edge.y, 0.0001) + 0.5, 0.0, 1.0));
#elif BLUR
  vec2 reach = 0.7 * u_blur / vec2(textureSize(_MainTex, 0));
  vec2 across = vec2(reach.x, -reach.y);
  float level = log2(max(u_blur, 1.0));
  return 0.25 * (textureLod(_MainTex, uv + reach, level) + textureLod(_MainTex, uv - reach, level) +
                 textureLod(_MainTex, uv + across, level) + textureLod(_MainTex, uv - across, level));
#else
  // The bias keeps to a level until it is shown at half its size, so that pictures stay crisp.
  return texture(_MainTex, uv, -0.5);
#endif
}

#if !CONTENT
vec4 Shade(vec2 uv) { return Texel(uv); }
#endif

#if DISSOLVE
// Specks vanish from the top down.
float Undissolved() {
  vec2 at = (v_world.xy - u_dissolveArea.xy) / max(u_dissolveArea.zw, 0.0001);
  float speck = fract(sin(dot(floor(at * 48.0), vec2(12.9898, 78.233))) * 43758.5453);
  return step(u_dissolve, 0.001 + 0.998 * mix(1.0 - clamp(at.y, 0.0, 1.0), speck, 0.4));
}
#endif

void main() {
  vec4 texel = Shade(v_uv);
  vec4 color = texel * v_color;
#if TONE
  vec3 toned = color.rgb * v_mix.x + color.gbr * v_mix.y + color.brg * v_mix.z +
               dot(color.rgb, vec3(0.299, 0.587, 0.114)) * v_mix.w;
  float alpha = texel.a * v_whiteAlpha.y;
  color.rgb = mix(clamp(toned, 0.0, alpha), vec3(alpha), v_whiteAlpha.x);
#endif
#if DISSOLVE
  color *= Undissolved();
#endif
#if CLIPS > 0
  vec4 inside = v_clips[0];
  for (int i = 1; i < CLIPS; ++i) inside = min(inside, v_clips[i]);
  color *= clamp(min(min(inside.x, inside.y), min(inside.z, inside.w)), 0.0, 1.0);
#endif
  o_color = color;
}
)";

// One triangle that covers the viewport.
constexpr std::string_view kEffectVertex = R"(
out vec2 v_uv;

void main() {
  v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `Shade` receives a coordinate that is already flipped, and `Frame` and `Behind` flip it again,
// so passing it on unchanged reads the pixel's own place: with u_flipped at 1, a y of 0.2 becomes
// 0.8 and then 0.2.
constexpr std::string_view kEffectFragment = R"(
in vec2 v_uv;
uniform sampler2D u_behind;
uniform float u_flipped;  // A target texture has its top row first.

vec2 Upright(vec2 uv) { return vec2(uv.x, mix(uv.y, 1.0 - uv.y, u_flipped)); }
vec4 Frame(vec2 uv) { return texture(_MainTex, Upright(uv)); }
vec4 Behind(vec2 uv) { return texture(u_behind, Upright(uv)); }

void main() { o_color = Shade(Upright(v_uv)); }
)";

std::string Preamble(const ShaderVariant& variant, std::string_view passed) {
  // The version line has to come first in the source. `{:d}` writes a flag as 1 or 0 for `#if`,
  // and the `.0` makes the range a float, since GLSL ES does not convert integers. Effects get no
  // shape varyings because their own stages declare v_uv.
  return fmt::format(
      "#version 300 es\nprecision highp float;\n#define PASSED {}\n#define CONTENT {:d}\n#define DISTANCE_FIELD {:d}\n"
      "#define TONE {:d}\n#define BLUR {:d}\n#define DISSOLVE {:d}\n#define CLIPS {}\n#define TONE_RANGE {:f}\n"
      "#define DISTANCE_RANGE {}.0\n{}",
      passed, variant.content != nullptr, variant.distanceField, variant.tone, variant.blur, variant.dissolve,
      variant.clips, 255.0 / kToneUnit, Texture::kDistanceRange, variant.effect ? "" : kShapeVaryings);
}

}  // namespace

std::string VertexSource(const ShaderVariant& variant) {
  // An effect reads no vertex attributes: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1,
  // 3), which encloses the viewport.
  return Preamble(variant, "out").append(variant.effect ? kEffectVertex : kShapeVertex);
}

std::string FragmentSource(const ShaderVariant& variant) {
  std::string source = Preamble(variant, "in").append(kFragmentInputs);
  source += variant.effect ? kEffectFragment : kShapeFragment;
  if (variant.content) {
    // Each switch as `#define _Name_ON 1` or 0, for `#if` to leave out what is off.
    const std::vector<std::string>& switches = variant.content->Switches();
    for (size_t i = 0; i < switches.size(); ++i) {
      // Bit i belongs to switch i, so a value of 5 turns on the first and third and defines the
      // second as 0. The shift binds tighter than the `&`.
      source += fmt::format("#define {}_ON {}\n", switches[i], variant.switches >> i & 1);
    }
    // The compiler's messages then carry the content file's own line numbers.
    source += "#line 1\n" + variant.content->Source();
  }
  return source;
}

}  // namespace tambrel
