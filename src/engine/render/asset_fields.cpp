/*
 * Reads template text into assets and shader values, and returns false for text that gives none.
 */
#include "engine/render/asset_fields.h"

#include <stdexcept>

namespace tambrel {
namespace {

template <class Pointer>
bool ParseAsset(std::string_view name, Pointer& asset) {
  // An empty name succeeds with null, while a name for which Load returns null fails.
  asset = name.empty() ? nullptr : Pointer::element_type::Load(name);
  return asset || name.empty();
}

}  // namespace

bool ParseField(std::string_view text, TexturePtr& texture) { return ParseAsset(text, texture); }

bool ParseField(std::string_view text, SpriteCollectionPtr& collection) { return ParseAsset(text, collection); }

bool ParseField(std::string_view text, ShaderPtr& shader) { return ParseAsset(text, shader); }

bool ParseField(std::string_view text, ShaderValues& values) {
  // When Parse throws, the assignment never happens, so `values` keeps what it held.
  try {
    values = ShaderValues::Parse(text);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace tambrel
