/*
 * Keeps a hunt's total on screen and pulses it when it changes, and sends out a rising number for
 * a single score. Init has to come first, as it fills the pool that StartDisplayHuntingPoint takes
 * from. The pulse runs as a coroutine of its own on the stage clock and does not depend on
 * Refresh.
 */
#include "run/hud/battle/ui_game_battle_hunting.h"

#include <string>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

struct CountColors {
  const char* top;
  const char* bottom;
  const char* outline;
};
constexpr CountColors kIncreaseColors{"ffffff", "d6dcde", "0000007f"};
constexpr CountColors kDecreaseColors{"f40000", "e43d00", "3e0000"};

float Now() { return StageClock::Get().time; }

}  // namespace

DEFINE_COMPONENT(UIGameBattleHunting) { FIELDS(lblHuntingCount); }

void UIGameBattleHunting::Init() {
  lblHuntingCount->SetText("0");
  huntingPoints.Fill(kPointCount, "UIInGame/UIGameBattleHuntingPoint", UIGamePlayBase::Instance()->pnlDepth10);
  for (const Ref<UIGameBattleHuntingPoint>& point : huntingPoints) point->SetActive(false);
}

void UIGameBattleHunting::Open() {
  SetActive(true);
  lblHuntingCount->SetText("0");
}

void UIGameBattleHunting::RefreshHuntingPoint(int point, bool increase) {
  lblHuntingCount->SetText(std::to_string(point));
  isIncrease = increase;
  // A change during a pulse drops the old one and starts over with the new colors, so quick scores
  // do not stack.
  pulse.Restart(RefreshHuntingPointProcess());
}

void UIGameBattleHunting::SetCountColors(bool increase) {
  const CountColors& colors = increase ? kIncreaseColors : kDecreaseColors;
  lblHuntingCount->gradientTop = Util::HexToColor(colors.top);
  lblHuntingCount->gradientBottom = Util::HexToColor(colors.bottom);
  lblHuntingCount->outlineColor = Util::HexToColor(colors.outline);
}

Task UIGameBattleHunting::RefreshHuntingPointProcess() {
  startTime = Now();
  endTime = startTime + HUNTING_COUNT_ANIMATION_SEC;
  SetCountColors(isIncrease);
  Node& count = lblHuntingCount->GetNode();
  while (Now() <= endTime) {
    timeRate = MathDatas::easeOut(Now() - startTime, 0, 1, 1, HUNTING_COUNT_ANIMATION_SEC);
    // From about 1.34 up to 2 and back to 1.
    count.SetLocalScale(Vec3(1 + MathDatas::Sin(Lerp(20.0f, 180.0f, timeRate))));
    co_await NextFrame();
  }
  // The last frame in the loop may fall short of the full 0.12 s and leave the scale above 1.
  count.SetLocalScale(Vec3(1));
  // The hold counts from the start of the pulse, so a loss stays red for 0.5 s in all, about 0.38
  // s of it after the pulse.
  co_await Until([this] { return Now() >= startTime + HUNTING_COUNT_HOLD_SEC; });
  SetCountColors(true);
}

void UIGameBattleHunting::StartDisplayHuntingPoint(int huntingPoint, bool isGolden, bool isBig, Vec3 worldPos) {
  const Ref<UIGameBattleHuntingPoint> shown = huntingPoints.Take();
  const Ref<Camera> stageCamera = StageCamera();
  if (!shown || !stageCamera) return;
  shown->StartDisplay(huntingPoint, isGolden, isBig, worldPos, *stageCamera);
}

void UIGameBattleHunting::OnDestroy() { lblHuntingCount = nullptr; }

}  // namespace tambrel
