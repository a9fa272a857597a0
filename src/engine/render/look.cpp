/*
 * Carries named shader values into the members of a Look, and a Look's clip settings into plane
 * equations. A name is looked up in one table when ShaderValues makes an entry; the entry keeps
 * the index, so Read goes straight to the setter without comparing strings.
 */
#include "engine/render/look.h"

#include <algorithm>
#include <iterator>

#include "engine/render/shader_values.h"

namespace tambrel {
namespace {

struct NamedValue {
  std::string_view name;
  void (*set)(Look&, const Vec4&);
};

template <float Look::* field>
void SetFloat(Look& look, const Vec4& value) {
  look.*field = value.x;
}

constexpr NamedValue kNamedValues[] = {
    {"_Color", [](Look& look, const Vec4& value) { look.color = {value.r, value.g, value.b, value.a}; }},
    {"_Alpha", SetFloat<&Look::alpha>},
    {"_WhiteRate", SetFloat<&Look::white>},
    {"_BlackAndWhite", SetFloat<&Look::grey>},
    {"_HueShift", SetFloat<&Look::hue>},
    {"_Sat", SetFloat<&Look::saturation>},
    {"_Brightness", SetFloat<&Look::brightness>},
    {"_Blur", SetFloat<&Look::blur>},
    {"_DissolveAmount", SetFloat<&Look::dissolve>},
    {"_IsUseClipPosX", SetFloat<&Look::clipsX>},
    {"_ClipPosX", SetFloat<&Look::clipX>},
    {"_IsUseClipPosY", SetFloat<&Look::clipsY>},
    {"_ClipPosY", SetFloat<&Look::clipY>},
    {"_IsUseReflect", SetFloat<&Look::reflects>},
    {"_ReflectWorldPosYTop", SetFloat<&Look::reflectionTop>},
    {"_ReflectWorldPosYBottom", SetFloat<&Look::reflectionBottom>},
    {"_HorizontalSkew", SetFloat<&Look::skewX>},
    {"_VerticalSkew", SetFloat<&Look::skewY>},
    {"_MainTex_ST", [](Look& look, const Vec4& value) { look.uvTransform = value; }},
};

// A clip line fades over a thousandth of a unit, which is below a pixel for the UI's cameras too.
constexpr float kLineSharpness = 1000.0f;

}  // namespace

int Look::IndexOf(std::string_view name) {
  const auto found = std::ranges::find(kNamedValues, name, &NamedValue::name);
  return found == std::end(kNamedValues) ? -1 : static_cast<int>(found - kNamedValues);
}

// Members whose names are not among the values stay as they are, so a second Read layers over the
// first.
void Look::Read(const ShaderValues& values) {
  for (const ShaderValues::Entry& entry : values.Entries()) {
    if (entry.lookIndex >= 0) kNamedValues[entry.lookIndex].set(*this, entry.value);
  }
}

std::optional<ClipArea> Look::Clip() const {
  // Equal heights would make the division below one by zero.
  const bool fades = reflects != 0 && reflectionTop != reflectionBottom;
  if (clipsX == 0 && clipsY == 0 && !fades) return std::nullopt;
  ClipArea area;
  // Positive on the side that shows: with clipX at 2, x = 1.9995 gives 0.5 and x = 2 gives 0.
  if (clipsX != 0) area.edges[0] = Vec4(-1, 0, 0, clipX) * kLineSharpness;
  if (clipsY != 0) area.edges[1] = Vec4(0, 1, 0, -clipY) * kLineSharpness;
  // This is (y - bottom) / (top - bottom): with the bottom at 1 and the top at 3, y = 2 gives 0.5.
  if (fades) area.edges[2] = Vec4(0, 1, 0, -reflectionBottom) / (reflectionTop - reflectionBottom);
  return area;
}

}  // namespace tambrel
