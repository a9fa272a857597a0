#pragma once

namespace tambrel {

// The upright box that every contact of a run is tested with.
class FieldHitBox {
 public:
  enum class SIDE { NONE, TOP, BOTTOM, LEFT, RIGHT, CENTER };

  // The share of the box that each side's band takes.
  static constexpr float BOUNDARY_SCALE = 0.45f;

  // Counted from the owner's position.
  void SetBoxRange(float newLeft, float newRight, float newTop, float newBottom);
  float GetLeftBase() const { return leftBase; }
  float GetRightBase() const { return rightBase; }
  float GetTopBase() const { return topBase; }
  float GetBottomBase() const { return bottomBase; }
  float GetBaseCenterX() const { return (leftBase + rightBase) / 2; }
  float GetBaseCenterY() const { return (topBase + bottomBase) / 2; }

  // Places the box, once for each frame and position. It trails by `dx`, so that nothing thin is stepped over.
  void RefreshData(float x, float y, float dx);
  // Boxes that only touch hit too.
  bool IsHit(const FieldHitBox& target, bool isIgnore = false) const;
  // The side of this box that the suspect struck, given the suspect's last step as this box saw it.
  SIDE GetHitDir(const FieldHitBox& suspect, float suspectDx, float suspectDy) const;

  // In the world, as of the last refresh.
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float leftSideBoundary = 0;
  float rightSideBoundary = 0;
  float topSideBoundary = 0;
  float bottomSideBoundary = 0;

 private:
  struct Placement {
    float time = -1;
    float x = 0;
    float y = 0;

    bool operator==(const Placement&) const = default;
  };

  float leftBase = -1;
  float rightBase = 1;
  float topBase = 1;
  float bottomBase = -1;
  Placement lastPlacement;
};

}  // namespace tambrel
