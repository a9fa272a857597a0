/*
 * Runs the red zone warning as one task: the body slides in, its lines pulse, and it slides out
 * and hides. StartRedZoneAlert restarts that sequence from the beginning. Slide moves the body,
 * while SetLine is the one place that writes the shader values.
 */
#include "run/hud/ui_red_zone_alert.h"

#include <cmath>

#include "core/app/essential_object_manager.h"
#include "core/app/math_datas.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen_anchor.h"
#include "engine/widgets/widget.h"
#include "run/objects/game_time_object.h"

namespace tambrel {
namespace {

constexpr float kHiddenX = -250;
constexpr float kSlideSec = 0.25f;
constexpr float kPulseSec = 2;
constexpr float kLineAlpha = 0.35f;

}  // namespace

DEFINE_COMPONENT(UIRedZoneAlert) { FIELDS(alertBody, lblRedZone, matRedZone, anchor); }

void UIRedZoneAlert::Init() {
  lblRedZone->SetText(TextDataManager::GetText("TEXT_INGAME_RED_ZONE"));
  Hide();
  anchor->SetEnabled(EssentialObjectManager::IsHighPerformanceResolutionWithOption());
}

void UIRedZoneAlert::StartRedZoneAlert() {
  SetActive(true);
  alert.Restart(RedZoneAlertProcess());
}

Task UIRedZoneAlert::RedZoneAlertProcess() {
  // The same values that Pulse begins with, so the lines do not jump when the slide ends.
  SetLine(1, kLineAlpha);
  co_await Slide(kHiddenX, 0);
  co_await Pulse();
  co_await Slide(0, kHiddenX);
  co_await NextFrame();
  Hide();
}

Task UIRedZoneAlert::Slide(float fromX, float toX) {
  GameTimeObject x;
  // The arguments are the duration, the change and the start: sliding out runs from 0 by -250.
  for (x.StartTime(kSlideSec, toX - fromX, fromX); !x.IsEndTime(); co_await NextFrame()) {
    alertBody->SetLocalX(x.GetEaseOutValue(1));
  }
  // The loop may stop short of the end value, so the final position is set exactly.
  alertBody->SetLocalX(toX);
}

// The lines sweep twice a second, and glow once a second.
Task UIRedZoneAlert::Pulse() {
  GameTimeObject angle;
  for (angle.StartTime(kPulseSec, 720); !angle.IsEndTime(); co_await NextFrame()) {
    // At 0.3 seconds the sweep is 1 - 0.6 = 0.4; the alpha swings between 0.2 and 0.5.
    SetLine(1 - std::fmod(2 * angle.GetElapsedSec(), 1.0f),
            kLineAlpha + 0.15f * MathDatas::Sin(angle.GetLinearValue()));
  }
}

void UIRedZoneAlert::SetLine(float sweep, float alpha) {
  matRedZone->shaderValues.SetFloat("_LineTime", sweep);
  matRedZone->shaderValues.SetColor("_LineColor", {1, 0, 0, alpha});
}

void UIRedZoneAlert::OnDestroy() {
  alertBody = nullptr;
  anchor = nullptr;
  lblRedZone = nullptr;
  matRedZone = nullptr;
}

}  // namespace tambrel
