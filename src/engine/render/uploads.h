#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/texture.h"

// Pictures handed to the driver before they are first drawn.
namespace tambrel::Uploads {

// The sizes of a picture to hold, as its draws will need them.
enum class Sizes {
  Whole,            // Shown at more than half its size.
  WholeAndSmaller,  // Shown both large and small.
  Half,             // Only ever shown at less than half its size.
  Quarter,          // Only ever shown at less than a quarter of its size.
};

// Has the fixed picture decoded and handed to the driver at those sizes on the next frames that are rasterised, one
// picture a frame, so that a first draw that needs no more costs nothing. It is then kept as any picture that was
// drawn. A picture that is held already at those sizes costs nothing.
void Prepare(const TexturePtr& texture, Sizes sizes);
// Prepares every page of the sprite collection of that name. Nothing for an unknown one.
void PrepareCollection(std::string_view collectionName, Sizes sizes);
// Prepares the page that holds that sprite of the collection. Nothing for an unknown one.
void PreparePageOf(std::string_view collectionName, std::string_view spriteName, Sizes sizes);

// For a frame that is not rasterised: forgets what waits to be prepared. A world that rasterises no frames would
// otherwise decode it on the first ones it does, long after the screen that asked for it, which may never show it.
void Forget();

// For the device: the next picture to prepare that still exists, and its sizes.
std::optional<std::pair<TexturePtr, Sizes>> TakeNext();

}  // namespace tambrel::Uploads
