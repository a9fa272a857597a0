#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class AnimatedSprite;
class Player;
class Sprite;

// Dresses the rainbow land between two stages as the runner crosses it. It serves one zone at a time.
class CalculateZoneRainbowWay final : public Component {
  COMPONENT(CalculateZoneRainbowWay, Component);

 public:
  // A road that grows under the runner, or a flash that runs along land which is there already.
  static constexpr int kGrowingRoad = 1;
  static constexpr int kTileFlash = 2;

  void Init();
  // The columns of the zone's first and last piece of land.
  void SetLeftSide(int column);
  void SetRightSide(int column);
  void RefreshWay(const Player& runner);

  int type = kTileFlash;
  Ref<Sprite> leftSide;
  Ref<Sprite> rightSide;
  Ref<Sprite> way;
  // The sparkle at the runner's feet.
  Ref<AnimatedSprite> wayEffAni;
  Ref<Node> effPlayerFootPrints;
  Ref<Node> effTileFx;
  // May be absent.
  Ref<Node> effShine;

 private:
  enum class Step { Entering, Flashing, Leaving };

  void GrowRoad(float runnerX);
  void RunFlash(float runnerX);
  void MoveSparkle(float runnerX);
  bool IsWithinEnd(float runnerX, float distance) const { return endPosX > 0 && runnerX >= endPosX - distance; }
  void LeaveZone();

  // 0 for none.
  float startPosX = 0;
  float endPosX = 0;
  Step step = Step::Entering;
};

}  // namespace tambrel
