/*
 * Works out the visible height in UI units from the window's aspect ratio; the root node's scale,
 * the layout areas and the size of a pixel all follow from that one height.
 */
#include "engine/widgets/ui_root.h"

#include <optional>

#include "engine/scene/screen.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

struct FrameChoice {
  std::optional<bool> wide;
};

// At an aspect of 1.6, 1136 / 1.6 = 710 units; at 2 it would be 568, so 640 holds.
float VisibleHeight() { return std::max(UiRoot::kHeight, UiRoot::kWidth / Screen::Aspect()); }

}  // namespace

DEFINE_COMPONENT(UiRoot, "root") {}

Rect UiRoot::Area(ScreenArea area) {
  Vec2 size = Vec2(Screen::Aspect(), 1) * VisibleHeight();
  if (area == ScreenArea::Frame) {
    const bool wide = WorldState<FrameChoice>().wide.value_or(Screen::Aspect() >= 2);
    size.x = std::min(size.x, wide ? kWideWidth : kWidth);
  }
  return Rect::FromCenter(Vec2(0), size);
}

float UiRoot::UnitsPerPixel() { return VisibleHeight() / Screen::Size().y; }

void UiRoot::SetWideFrame(bool wide) { WorldState<FrameChoice>().wide = wide; }

void UiRoot::Update() { GetNode().SetLocalScale(Vec3(2 / VisibleHeight())); }

}  // namespace tambrel
