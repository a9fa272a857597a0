/*
 * Keeps the walls in a plain list and tests a body's last step against each of them. AddWall
 * removes the old entry first, so a code occurs at most once and RemoveWall can stop at the first
 * match.
 */
#include "run/stage/wall_registry.h"

#include <algorithm>

namespace tambrel {

void WallRegistry::AddWall(std::string_view uniqueCode, float x, float y, float length) {
  RemoveWall(uniqueCode);
  walls.push_back({std::string(uniqueCode), x, y, length});
}

void WallRegistry::RemoveWall(std::string_view uniqueCode) {
  const auto wall = std::ranges::find(walls, uniqueCode, &Wall::uniqueCode);
  if (wall != walls.end()) walls.erase(wall);
}

bool WallRegistry::WallBoundCheck(float x, float y, float lastX, float lastY, float hitboxRange,
                                  bool isLeftSide) const {
  const float front = x + hitboxRange;
  const float lastFront = lastX + hitboxRange;
  const float low = std::min(y, lastY);
  const float high = std::max(y, lastY);
  return std::ranges::any_of(walls, [&](const Wall& wall) {
    const float top = wall.y + wall.length;
    // With a range of 5 and a wall at 100, a step from 94 to 96 moves the front from 99 to 101,
    // which crosses.
    if (isLeftSide) return lastFront < wall.x && front > wall.x && low > wall.y && high - hitboxRange < top;
    return lastFront + 1 > wall.x && front < wall.x && low > wall.y - 2 && high - 1 < top;
  });
}

}  // namespace tambrel
