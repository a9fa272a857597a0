/*
 * Turns a clip file's name into a shared, read-only clip set, by way of the asset loader and the
 * clip reader.
 */
#include "engine/animation/clip.h"

#include "engine/animation/clip_reader.h"
#include "engine/assets/assets.h"

namespace tambrel {

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view name) {
  const std::string asset = std::string(name).append(kSuffix);
  return Assets::Current().Load<const ClipSet>(
      asset, [&](const std::string& text) { return std::make_shared<const ClipSet>(ReadClipFile(asset, text)); });
}

bool ParseField(std::string_view name, std::shared_ptr<const ClipSet>& clips) {
  clips = ClipSet::Load(name);
  // A missing file gives false and leaves `clips` null.
  return clips != nullptr;
}

}  // namespace tambrel
