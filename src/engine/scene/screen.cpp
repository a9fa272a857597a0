/*
 * Keeps the picture size per world, starting at 1280 by 720.
 */
#include "engine/scene/screen.h"

#include "engine/scene/world_state.h"

namespace tambrel::Screen {
namespace {

struct Pixels {
  int width = 1280;
  int height = 720;
};

}  // namespace

int Width() { return WorldState<Pixels>().width; }
int Height() { return WorldState<Pixels>().height; }
Vec2 Size() { return {Width(), Height()}; }
float Aspect() { return Size().x / Size().y; }
// Both sides stay at least 1, so Aspect never divides by zero: 800 by 0 becomes 800 by 1.
void SetSize(int width, int height) { WorldState<Pixels>() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace tambrel::Screen
