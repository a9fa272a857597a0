/*
 * Shows or hides one arrow that names a place out of view, and spaces it among its neighbours.
 * Init fixes the side, the text and the look; Refresh then picks a height from the arrow's index
 * and the number of runners out of sight.
 */
#include "run/hud/battle/ui_game_battle_speed_run_rank.h"

#include <string>

#include "core/app/util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Where the label of a back arrow stands, on the arrow's other side.
constexpr Vec3 kBackLabelPlace{18, 0, 0};

}  // namespace

DEFINE_COMPONENT(UIGameBattleSpeedRunRank) { FIELDS(body, sprArrow, lblRank); }

void UIGameBattleSpeedRunRank::Init(int rank, bool front) {
  myRank = rank;
  isFront = front;
  playerCount = static_cast<int>(GamePlay::Instance()->players.size());
  if (isFront) {
    // Front arrows name places from 1: rank 0 reads 1.
    SetPlace(myRank + 1);
    if (myRank == 0) {
      lblRank->fontSize = RANK_FONT_1;
      lblRank->color = Util::HexToColor(RANK_1_COLOR);
      lblRank->outlineColor = Util::HexToColor(RANK_1_OUTLINE);
      sprArrow->color = Util::HexToColor(ARROW_1_COLOR);
    }
  } else {
    // Back arrows start one place later, since the first place is never behind: rank 0 reads 2.
    SetPlace(myRank + 2);
    lblRank->GetNode().SetLocalPosition(kBackLabelPlace);
    sprArrow->flip = Flip::None;
  }
  Hide();
}

void UIGameBattleSpeedRunRank::Refresh(int index, int outPlayerCount) {
  Show();
  // One runner uses front index 0 or back index 2, at height 0. Two use front 0 and 1 or back 1
  // and 2, at 20 and -20. Three stand at 35, 0 and -35. An arrow without a place falls through to
  // Hide.
  switch (outPlayerCount) {
    case 1:
      if (isFront ? index == 0 : index == 2) return PlaceBody(0);
      break;
    case 2:
      if (isFront && index <= 1) return PlaceBody(20 - 40.0f * index);
      if (!isFront && index >= 1) return PlaceBody(60 - 40.0f * index);
      break;
    case 3: return PlaceBody(35 - 35.0f * index);
    default: break;
  }
  Hide();
}

void UIGameBattleSpeedRunRank::SetPlace(int place) { lblRank->SetText(std::to_string(place)); }

void UIGameBattleSpeedRunRank::PlaceBody(float y) { body->SetLocalPosition(0, y, 0); }

void UIGameBattleSpeedRunRank::Show() {
  if (!IsActiveSelf()) SetActive(true);
}

void UIGameBattleSpeedRunRank::Hide() {
  if (IsActiveSelf()) SetActive(false);
}

void UIGameBattleSpeedRunRank::OnDestroy() {
  body = nullptr;
  sprArrow = nullptr;
  lblRank = nullptr;
}

}  // namespace tambrel
