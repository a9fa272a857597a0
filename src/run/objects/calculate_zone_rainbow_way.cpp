/*
 * Follows the runner across one zone, bounded by startPosX and endPosX, and shows effects at its
 * place. SetLeftSide and SetRightSide set the bounds, and RefreshWay, fed with the runner, then
 * either stretches a road behind it or steps a flash through Entering, Flashing and Leaving. Both
 * ways end in LeaveZone, which zeroes the bounds so that neither runs again until the next zone is
 * set.
 */
#include "run/objects/calculate_zone_rainbow_way.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "engine/render/animated_sprite.h"
#include "run/runner/player.h"

namespace tambrel {
namespace {

constexpr float kCapY = 2.51f;
constexpr float kRoadY = 2.6f;
constexpr float kRoadZ = -1.1f;
constexpr float kFlashY = 4.6f;
constexpr float kLastPieceWidth = 6.4f;
// The flash begins this far into the zone, and stays behind this far from its end.
constexpr float kFlashLeadIn = 15;
constexpr float kFlashLeadOut = 44.7f;
// The road's template narrows it by as much.
constexpr float kRoadStretch = 20;
// A sprite with no width at all would be drawn at its picture's.
constexpr float kLeastWidth = 0.01f;

bool IsDetailed() { return GameOptions::GetGamePerformanceLevel() == 2; }

void Place(Node& node, float x, float y) { node.SetLocalPosition(x, y, node.LocalPosition().z); }

}  // namespace

DEFINE_COMPONENT(CalculateZoneRainbowWay) {
  FIELDS(type, leftSide, rightSide, way, wayEffAni, effPlayerFootPrints, effTileFx);
  OPTIONAL_FIELDS(effShine);
}

void CalculateZoneRainbowWay::Init() {
  LeaveZone();
  for (const Ref<Sprite>& part : {leftSide, rightSide, way}) part->SetActive(false);
  effTileFx->SetActive(false);
  const bool hasTrimmings = type == kGrowingRoad && IsDetailed();
  effPlayerFootPrints->SetActive(hasTrimmings);
  if (effShine) effShine->SetActive(hasTrimmings);
}

// Hides what the last zone left standing, since LeaveZone turns off only the sparkle.
void CalculateZoneRainbowWay::SetLeftSide(int column) {
  leftSide->SetActive(false);
  way->SetActive(false);
  wayEffAni->SetActive(false);
  startPosX = static_cast<float>(column) * FieldObject::kTileSize;
  leftSide->GetNode().SetLocalPosition(startPosX, kCapY, kRoadZ);
  way->GetNode().SetLocalPosition(startPosX, kRoadY, kRoadZ);
}

void CalculateZoneRainbowWay::SetRightSide(int column) {
  rightSide->SetActive(false);
  // The end lies a piece's width beyond the last column's position, so the runner has to cross
  // that piece as well.
  endPosX = static_cast<float>(column) * FieldObject::kTileSize + kLastPieceWidth;
  rightSide->GetNode().SetLocalPosition(endPosX, kCapY, kRoadZ);
}

void CalculateZoneRainbowWay::RefreshWay(const Player& runner) {
  const bool hasEntered = startPosX > 0 && runner.GetX() >= startPosX;
  if (type == kGrowingRoad) {
    if (hasEntered) GrowRoad(runner.GetX());
    if (IsDetailed()) effPlayerFootPrints->SetActive(!runner.IsAir());
  } else if (hasEntered) {
    RunFlash(runner.GetX());
  }
}

void CalculateZoneRainbowWay::GrowRoad(float runnerX) {
  leftSide->SetActive(true);
  way->SetActive(true);
  MoveSparkle(runnerX);
  // With the start at 100 and the runner at 103 the width is 60. This comes before the end test,
  // so the road still grows in the frame that leaves the zone.
  way->size.x = std::max(kLeastWidth, (runnerX - startPosX) * kRoadStretch);
  if (!IsWithinEnd(runnerX, 0)) return;
  rightSide->SetActive(true);
  LeaveZone();
}

void CalculateZoneRainbowWay::RunFlash(float runnerX) {
  MoveSparkle(runnerX);
  switch (step) {
    case Step::Entering:
      if (runnerX < startPosX + kFlashLeadIn) return;
      Place(*effTileFx, runnerX, kFlashY);
      // Off and on again, so that the effect starts afresh for this zone; below the highest
      // performance level it stays off.
      effTileFx->SetActive(false);
      effTileFx->SetActive(IsDetailed());
      step = Step::Flashing;
      return;
    case Step::Flashing:
      Place(*effTileFx, runnerX, kFlashY);
      // With the end at 200 the flash stops following at about 155.3 and stays there, while the
      // sparkle runs on to 200.
      if (IsWithinEnd(runnerX, kFlashLeadOut)) step = Step::Leaving;
      return;
    case Step::Leaving:
      if (IsWithinEnd(runnerX, 0)) LeaveZone();
      return;
  }
}

void CalculateZoneRainbowWay::MoveSparkle(float runnerX) {
  Place(wayEffAni->GetNode(), runnerX, kRoadY);
  wayEffAni->SetActive(true);
}

void CalculateZoneRainbowWay::LeaveZone() {
  startPosX = endPosX = 0;
  step = Step::Entering;
  wayEffAni->SetActive(false);
}

}  // namespace tambrel
