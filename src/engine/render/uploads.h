#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/texture.h"

// Pictures handed to the driver before they are first drawn.
namespace tambrel::Uploads {

// Has the fixed picture decoded and handed to the driver whole on the next frames that are rasterised, one picture a
// frame, so that its first draw costs nothing, however large or small it is then shown. `withSmallerSizes` also makes
// its half and quarter sizes, for a picture that is often shown small. It is then kept as any picture that was drawn.
void Prepare(const TexturePtr& texture, bool withSmallerSizes);
// Prepares every page of the sprite collection of that name. Nothing for an unknown one.
void PrepareCollection(std::string_view collectionName, bool withSmallerSizes);

// For the device: the next picture to prepare that still exists, and whether it wants its smaller sizes.
std::optional<std::pair<TexturePtr, bool>> TakeNext();

}  // namespace tambrel::Uploads
