/*
 * Shows one score at a place in the world and lets it rise and fade. StartDisplay sets the text
 * and both ends of the rise, and Refresh then has to be called each frame, since it moves the
 * label and hides it when the time is up.
 */
#include "run/hud/battle/ui_game_battle_hunting_point.h"

#include <string>

#include "core/app/util.h"
#include "engine/base/math.h"
#include "engine/widgets/label.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kRise = 20;
constexpr float kBigFontSize = 50;
constexpr float kFontSize = 30;
constexpr char kLossColor[] = "d4ff4e";
constexpr char kGoldColor[] = "F7D02E";
constexpr char kGainColor[] = "ffffff";

float Now() { return StageClock::Get().time; }

}  // namespace

DEFINE_COMPONENT(UIGameBattleHuntingPoint) { FIELDS(lblHuntingPoint); }

void UIGameBattleHuntingPoint::StartDisplay(int huntingPoint, bool isGolden, bool isBig, Vec3 worldPos,
                                            const Camera& sourceCamera) {
  totalDisplaySec = kDisplaySec;
  startDisplayTime = Now();
  endDisplayTime = startDisplayTime + totalDisplaySec;
  SetPosInUIRoot(sourceCamera, worldPos);
  RenderWorldPos();
  SetActive(true);
  ResetPos();
  // Read only after the placement above, so the rise starts from the new place and not from that
  // of the last use.
  startDisplayY = pos.y;
  endDisplayY = pos.y + kRise;

  Label& label = *lblHuntingPoint;
  // Zero is treated as a loss: it gets the loss color and no plus sign, even if golden.
  if (huntingPoint < 1) {
    label.SetText(std::to_string(huntingPoint));
    label.color = Util::HexToColor(kLossColor);
  } else {
    label.SetText("+" + std::to_string(huntingPoint));
    label.color = Util::HexToColor(isGolden ? kGoldColor : kGainColor);
  }
  label.fontSize = isBig ? kBigFontSize : kFontSize;
}

void UIGameBattleHuntingPoint::Refresh() {
  if (Now() >= endDisplayTime) return SetActive(false);
  timeRate = (Now() - startDisplayTime) / totalDisplaySec;
  pos.y = Lerp(startDisplayY, endDisplayY, timeRate);
  RenderPos();
  // Opaque for the first four fifths of its time, then fading out.
  lblHuntingPoint->SetAlpha(Clamp01(5 - 5 * timeRate));
}

void UIGameBattleHuntingPoint::OnDestroy() {
  Base::OnDestroy();
  lblHuntingPoint = nullptr;
}

}  // namespace tambrel
