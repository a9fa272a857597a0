// How a new stage has become harder: shown for a moment in place of the score, and from then on by a dial.
#include "run/hud/ui_game_score_info.h"

#include "core/app/util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/ui_continuity_label.h"
#include "run/stage/stage_clock.h"
#include "ui/effects/order_changer_in_ui.h"

namespace tambrel {
namespace {

// These are matched against the incoming status, which is also the text shown.
constexpr std::string_view kRedZone = "RedZone";
constexpr std::string_view kSpeedUp = "Speed Up";
constexpr int kLastLevel = 5;

constexpr float kDialAppearSec = 0.24f;
constexpr float kShowSec = 2;
constexpr float kNeedleSec = 0.5f;
// Angle and fill grow evenly with the level: level 3 turns the needle to -168 degrees and fills
// 0.48 of the gauge.
constexpr float kDegreesPerLevel = -56;
constexpr float kFillPerLevel = 0.16f;

void SetGradient(Label& label, std::string_view top, std::string_view bottom) {
  label.gradientTop = Util::HexToColor(top);
  label.gradientBottom = Util::HexToColor(bottom);
}

// Each effect is made active before its order is changed.
void ShowEffects(std::initializer_list<Ref<OrderChangerInUI>> effects) {
  for (const auto& effect : effects) {
    effect->SetActive(true);
    effect->ChangeOrderFromTargetSprite(true, 0);
  }
}

}  // namespace

void UIGameScoreInfo::InitStatus() {
  lblGlobalSpeed->SetText("0");
  lblRedzone->SetText("1");
  objRedZone->SetActive(false);
  objGlobalSpeed->SetActive(false);
  sprGlobalSpeedNeedle->GetNode().SetLocalAngle(0);
  HideChangeStatus();
}

// The dial of a status appears at level 1 and stays until InitStatus hides it. A status of neither
// kind keeps the colours set last.
void UIGameScoreInfo::ShowChangeStatus(const std::string& status, int level) {
  if (status == kRedZone) {
    if (level == 1) objRedZone->SetActive(true);
    SetGradient(*lblChangeStatus, "FD7A64", "F6536E");
    SetGradient(*lblChangeStatusValue, "FFEB66", "FD7A51");
  } else if (status == kSpeedUp) {
    if (level == 1) objGlobalSpeed->SetActive(true);
    SetGradient(*lblChangeStatus, "F776FC", "AF53F6");
    SetGradient(*lblChangeStatusValue, "FFFFFF", "D6DCDE");
  }
  lblChangeStatus->SetText(status);
  lblChangeStatusValue->SetText(Format("Lv.{0}", level));
  // Restarting the slot makes a newer status replace one still on show, so two never compete for
  // the labels.
  changeStatus.Restart(ChangeStatusProcess(status, level));
}

// Takes its own copy of the status, because the caller's reference may be gone by the time the
// task resumes.
Task UIGameScoreInfo::ChangeStatusProcess(std::string status, int level) {
  // Only the label is hidden; its number can go on rolling underneath.
  lblTotalScore->SetActive(false);
  lblChangeStatus->SetActive(true);
  lblChangeStatusValue->SetActive(true);
  // At level 1 the dial has just been switched on, and its change waits 0.24 s.
  if (level == 1) co_await StageSeconds(kDialAppearSec);
  if (status == kSpeedUp) {
    co_await RaiseSpeed(level);
  } else if (status == kRedZone) {
    ShowEffects({effectRedzone, effectRoundRedzone});
    lblRedzone->SetText(level == kLastLevel ? "max" : ToText(level));
    co_await StageSeconds(kShowSec);
  }
  HideChangeStatus();
}

// The 0.5 s rise and the 1.5 s hold add up to the 2 s that the red zone is shown for.
Task UIGameScoreInfo::RaiseSpeed(int level) {
  ShowEffects({effectGlobalSpeed, effectRoundGlobalSpeed});
  lblGlobalSpeed->SetText(ToText(level - 1));
  const auto pointAt = [this](float reading) {
    sprGlobalSpeedNeedle->GetNode().SetLocalAngle(reading * kDegreesPerLevel);
    sprGlobalSpeedGauge->fillAmount = reading * kFillPerLevel;
  };
  GameTimeObject rise;
  // The reading runs from the previous level to the new one: for level 3 from 2 to 3, so the
  // needle goes from -112 to -168 degrees.
  for (rise.StartTime(kNeedleSec, 1, static_cast<float>(level - 1)); !rise.IsEndTime(); co_await NextFrame()) {
    pointAt(rise.GetEaseInValue(1));
  }
  // The loop ends without drawing the final reading, so it is set exactly here.
  pointAt(static_cast<float>(level));
  lblGlobalSpeed->SetText(ToText(level));
  co_await StageSeconds(kShowSec - kNeedleSec);
}

// Also called from InitStatus, so a new run starts with the score visible and the effects off.
void UIGameScoreInfo::HideChangeStatus() {
  lblTotalScore->SetActive(true);
  lblChangeStatus->SetActive(false);
  lblChangeStatusValue->SetActive(false);
  for (const auto& effect : {effectRedzone, effectRoundRedzone, effectGlobalSpeed, effectRoundGlobalSpeed}) {
    effect->SetActive(false);
  }
}

}  // namespace tambrel
