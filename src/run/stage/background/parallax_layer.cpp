/*
 * Draws a picture side by side across the widest view and shifts it against the strip as the
 * camera moves. Follow must run before the bounds or the drawing are asked for in a frame, since
 * both use the view position and shift it stores.
 */
#include "run/stage/background/parallax_layer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "run/stage/game_background_manager.h"

namespace tambrel {
namespace {

// Half the width of the widest view.
constexpr float kReach = 60;

}  // namespace

DEFINE_COMPONENT(ParallaxLayer, "parallax") { FIELDS(picture, scrollRate, width, top, bottom); }

// The least width also bounds the work in Draw: at 1 it lays 2 * 60 + 1 = 121 repeats.
void ParallaxLayer::CheckContent() {
  if (picture.empty() || width < 1) throw std::invalid_argument("a layer needs a picture and a width of 1 or more");
}

void ParallaxLayer::Follow(float x, float height) {
  constexpr float kStripRate = GameBackgroundManager::kNormalScrollRate;
  viewX = x;
  // It never rises, which would bare its lower edge.
  shift = (kStripRate - scrollRate) * Vec2(x / kStripRate, std::max(height, 0.0f));
}

// The height follows from the picture's proportions: a width of 64 and a texture of 512 by 128
// give 16.
float ParallaxLayer::PictureBottom() const { return top - width * texture->Size().y / texture->Size().x; }

std::optional<Bounds> ParallaxLayer::WorldBounds() {
  if (!texture) return std::nullopt;
  const Rect area{{viewX - kReach, std::min(bottom, PictureBottom()) + shift.y}, {viewX + kReach, top + shift.y}};
  return Bounds::Around(area, GetNode().WorldMatrix());
}

void ParallaxLayer::Draw(DrawList& list) {
  constexpr Rect kLastRow{{0, 1}, {1, 1}};
  const float seamY = PictureBottom() + shift.y;
  list.SetTexture(texture.get());
  // Starts at the last seam at or left of the view's edge. With width 64 and no shift, the edge at
  // -60 gives -64, and three repeats reach 128. The extra repeat makes up for the part of the
  // first one that lies outside.
  float left = shift.x + std::floor((viewX - kReach - shift.x) / width) * width;
  for (int repeats = CeilToInt(2 * kReach / width) + 1; repeats > 0; --repeats, left += width) {
    list.AddQuad({{left, seamY}, {left + width, top + shift.y}}, kWholeTexture, color);
    if (bottom < PictureBottom()) list.AddQuad({{left, bottom + shift.y}, {left + width, seamY}}, kLastRow, color);
  }
}

}  // namespace tambrel
