#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

// An upright line from (x, y) to (x, y + length), which items and monsters cannot cross.
struct Wall {
  std::string uniqueCode;
  float x = 0;
  float y = 0;
  float length = 0;
};

// The walls that land, hurdles and monsters have put up. Each stays until its owner removes it.
class WallRegistry {
 public:
  // Replaces a wall of the same code.
  void AddWall(std::string_view uniqueCode, float x, float y, float length);
  void RemoveWall(std::string_view uniqueCode);
  const std::vector<Wall>& GetWalls() const { return walls; }
  // Whether the last step of a body, `hitboxRange` from its middle to its edge, took it into a wall from that side.
  bool WallBoundCheck(float x, float y, float lastX, float lastY, float hitboxRange, bool isLeftSide) const;

 private:
  std::vector<Wall> walls;
};

}  // namespace tambrel
