// The road, and the runners on it.
#include "run/hud/ui_game_mini_map.h"

#include <cmath>

#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kRoadLength = 558;
constexpr float kRoadEndX = 562;
// The road ahead is drawn at half its size.
constexpr float kRemainLength = 1090;
constexpr float kRoadCapWidth = 12;
constexpr float kMarkerX = 9;
constexpr float kIconX = 5;

constexpr std::string_view kIconDie = "DIE";

}  // namespace

DEFINE_COMPONENT(UIGameMiniMap) {
  FIELDS(objNormal, objCommon, sprRoad_Past, sprRoad_Remain, sprArrow_Left, sprArrow_Right, sprRoadPositions, sprIcons,
         textureFaces, gridUp, gridDown);
  FIELDS(objCalculate, lblCalculating, sprCalGauge, sprCalGaugeBack, sprCalGoal, effRightRectangle, effFaceRectangle);
  FIELDS(sprGoal, sprGoalBlank, sprStartStageBg, lblStageNum);
}

void UIGameMiniMap::Init() {
  objCommon->SetActive(true);
  objNormal->SetActive(true);
  objCalculate->SetActive(false);
  effRightRectangle->StopEffect();
  effFaceRectangle->StopEffect();
  sprStartStageBg->SetActive(false);
  ShowGoal(true);
  isCalculating = isCandyWorld = isStop = false;
  // A growth of 1 draws the whole road ahead at once; NormalProcess sets it back to 0 to let the
  // road grow.
  roadGrowth = 1;
  RefreshStageNumText();
  // Until SetSameLevelPlayer marks a slot, RefreshMultiPos ignores its runner.
  isSameChampionShipLevel.reset();
  for (const auto& marker : sprRoadPositions) marker->SetActive(false);
  for (const auto& icon : sprIcons) icon->SetActive(false);
  // The icons have just been hidden, so their remembered places must go too. SetIconPos would
  // otherwise take an icon as already on the road and move it without showing it.
  ForgetPlaces();

  // Test play counts as a championship here, which decides both the arrows and whether icons stack
  // at the ends.
  isChampionShip = GamePlay::IsChampionShip() || GameData::Get().IsTestPlay();
  sprArrow_Left->SetActive(isChampionShip);
  sprArrow_Right->SetActive(isChampionShip);
  gridUp->GetNode().SetLocalX(sprArrow_Right->GetNode().LocalPosition().x);
  gridDown->GetNode().SetLocalX(sprArrow_Left->GetNode().LocalPosition().x);
}

void UIGameMiniMap::RefreshPos(int slot, float rate) {
  if (isStop) return;
  rate = Clamp01(rate);
  // Slot 0 alone drives the road's two widths, and only while no gauge is using them. Its icon is
  // still moved below.
  if (slot == 0 && !isCalculating && !isCandyWorld) {
    SetRoadPast(rate);
    SetRoadRemain(rate);
  }
  SetIconPos(slot, rate);
}

void UIGameMiniMap::RefreshMultiPos(int slot, float rate) {
  const auto& runners = GamePlay::Instance()->players;
  const auto index = static_cast<size_t>(slot);
  // The cast turns a negative slot into a huge number, so the first bound rejects it as well.
  if (index >= kSlotCount || index >= runners.size() || !isSameChampionShipLevel[index]) return;
  if (runners[index] && runners[index]->IsActiveSelf()) RefreshPos(slot, rate);
}

void UIGameMiniMap::SetSameLevelPlayer(int slot, bool isSameLevel) {
  if (static_cast<size_t>(slot) < kSlotCount) isSameChampionShipLevel[slot] = isSameLevel;
}

void UIGameMiniMap::SetRoadPast(float rate) { sprRoad_Past->SetWidth(std::trunc(rate * kRoadLength + kRoadCapWidth)); }

void UIGameMiniMap::SetRoadRemain(float rate) {
  // The length ahead is scaled by the growth, and its right end moves with it. At rate 0.25 and
  // growth 0.5, ahead is 0.375: the width is 420 after truncation and x is 0.625 * 562 = 351.25.
  // At growth 1, x stays at 562 for any rate.
  const float ahead = (1 - rate) * roadGrowth;
  sprRoad_Remain->SetWidth(std::trunc(ahead * kRemainLength + kRoadCapWidth));
  sprRoad_Remain->GetNode().SetLocalX((rate + ahead) * kRoadEndX);
}

void UIGameMiniMap::SetIconPos(int slot, float value) {
  if (slot < 0 || slot >= std::ssize(sprIcons)) return;
  // In a championship, another runner at exactly 0 or 1 is stacked beside the road, while slot 0
  // stays on it. In other modes an icon at 0 or 1 stays on the road too.
  const bool stacksAtEnds = slot > 0 && isChampionShip;
  if (value > 1 || (stacksAtEnds && value == 1)) return StackIcon(slot, *gridUp);
  if (value < 0 || (stacksAtEnds && value == 0)) return StackIcon(slot, *gridDown);

  // A race places each runner every frame: an icon already on the road is only moved, and only when it moves.
  const bool keepsPlace = static_cast<size_t>(slot) < kSlotCount;
  // NaN stands for "not on the road", which is why it is tested with isnan: NaN compares unequal
  // even to itself.
  const bool isOnRoad = keepsPlace && !std::isnan(placedOnRoad[slot]);
  if (isOnRoad && placedOnRoad[slot] == value) return;
  Node& marker = sprRoadPositions.at(slot)->GetNode();
  if (!isOnRoad) marker.SetActive(true);
  marker.SetLocalX(value * kRoadLength + kMarkerX);
  Node& icon = sprIcons[slot]->GetNode();
  if (!isOnRoad) {
    icon.SetActive(true);
    // An icon coming back from a grid still has that grid as its parent, and its local x would be
    // measured from there.
    if (icon.Parent() != objCommon) icon.SetParent(objCommon);
  }
  icon.SetLocalX(value * kRoadLength + kIconX);
  if (keepsPlace) placedOnRoad[slot] = value;
}

void UIGameMiniMap::StackIcon(int slot, Grid& grid) {
  // Forgotten even if the icon is already in the grid, so that its next value on the road shows
  // the marker and restores the parent.
  if (static_cast<size_t>(slot) < kSlotCount) placedOnRoad[slot] = kNoPlace;
  Node& icon = sprIcons[slot]->GetNode();
  // Runners resting at an end come here on every refresh; this spares them the layout pass.
  if (icon.IsWithin(grid.GetNode())) return;
  sprRoadPositions.at(slot)->SetActive(false);
  icon.SetActive(true);
  icon.SetParent(grid.GetNode());
  grid.Reposition();
}

// "DIE" changes the frame and hides the portrait; an empty code hides the portrait but keeps the
// usual frame.
void UIGameMiniMap::SetFace(int slot, const std::string& code) {
  if (slot < 0 || slot >= std::ssize(textureFaces)) return;
  sprIcons.at(slot)->SetSprite(code == kIconDie ? "Ingame_ChampionShip_CurrentPosition_UserDie"
                                                : "Ingame_ChampionShip_CurrentPosition_User");
  const bool hasPortrait = !code.empty() && code != kIconDie;
  textureFaces[slot]->SetActive(hasPortrait);
  if (hasPortrait) textureFaces[slot]->texture = ResourceManager::GetFaceImage(code);
}

}  // namespace tambrel
