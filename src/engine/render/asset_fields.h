#pragma once

#include <string_view>

#include "engine/render/shader.h"
#include "engine/render/shader_values.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/texture.h"

namespace tambrel {

// In a template these are written as the asset's name, or left empty for none.
bool ParseField(std::string_view text, TexturePtr& texture);
bool ParseField(std::string_view text, SpriteCollectionPtr& collection);
bool ParseField(std::string_view text, ShaderPtr& shader);
// See ShaderValues::Parse.
bool ParseField(std::string_view text, ShaderValues& values);

}  // namespace tambrel
