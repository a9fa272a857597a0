/*
 * Creates a map's background from its bundle and fills in the page and layer textures, which are
 * found by name.
 */
#include <fmt/format.h>

#include "core/resources/resource_manager.h"
#include "run/stage/background/parallax_layer.h"
#include "run/stage/game_background.h"

namespace tambrel {

Ref<GameBackground> ResourceManager::GetGameBackground(std::string_view mapName, bool unloadImmediately) {
  const Ref<GameBackground> background = ComponentOf<GameBackground>(InstantiateBundled(mapName, unloadImmediately));
  // Without a background component there is nothing to fill, and the caller gets an empty
  // reference.
  if (!background) return {};
  for (size_t page = 0; page < background->originalTextures.size(); ++page) {
    // Pages count from 0, so a map "m" has "m_0", "m_1" and so on.
    background->originalTextures[page] = GetBundleTexture(fmt::format("{}_{}", mapName, page));
  }
  for (const auto& layer : background->Layers()) {
    layer->texture = GetBundleTexture(fmt::format("{}_{}", mapName, layer->picture));
  }
  return background;
}

}  // namespace tambrel
