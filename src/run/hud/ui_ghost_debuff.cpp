/*
 * Keeps a countdown by the local runner while a ghost's debuff lasts. StartGhostDebuff sets the
 * position and target, shows the object and restarts the counting task. That task looks at the
 * runner's jump count frame by frame, rewrites the label when it changes and signals the end once
 * the debuff is gone.
 */
#include "run/hud/ui_ghost_debuff.h"

#include <array>
#include <string>

#include "engine/widgets/label.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr int kGhostDebuffRecoverCount = 3;

struct CountColors {
  uint32_t text;
  uint32_t top;
  uint32_t bottom;
  uint32_t outline;
};

// By the taps made.
constexpr std::array<CountColors, kGhostDebuffRecoverCount> kColors{{
    {0xFF3D38, 0xFFFFFF, 0xFFFFFF, 0xAA0404},
    {0xFFFFFF, 0xFF933C, 0xFF3D38, 0xBF1303},
    {0xFFFFFF, 0xFFB638, 0xFF933C, 0xE03120},
}};

}  // namespace

DEFINE_COMPONENT(UIGhostDebuff) { FIELDS(lblGhostDebuffCount); }

void UIGhostDebuff::StartGhostDebuff() {
  Player& runner = GamePlay::Instance()->LocalRunner();
  SetCalucateX(0.28f);
  SetCalucateY(0.65f);
  targetObject = runner.GetNode();
  StartShow();
  counting.Restart(UIGhostDebuffProcess(runner));
}

Task UIGhostDebuff::UIGhostDebuffProcess(Ref<Player> runner) {
  // The starting value of 3 makes the first pass write the label for a count of 0, 1 or 2.
  for (int lastCount = kGhostDebuffRecoverCount; runner->IsGhostDebuff(); co_await NextFrame()) {
    if (runner->GetGhostDebuffJumpCount() == lastCount) continue;
    lastCount = runner->GetGhostDebuffJumpCount();
    SetlblText(lastCount);
  }
  SetCheckEnd(true);
}

void UIGhostDebuff::SetlblText(int tapCount) {
  Label& label = *lblGhostDebuffCount;
  label.SetText(std::to_string(kGhostDebuffRecoverCount - tapCount));
  // One tap shows 2 in the second row's colours. A third shows 0, which has no row, so the colours
  // stay.
  if (tapCount < 0 || tapCount >= kGhostDebuffRecoverCount) return;
  const CountColors& colors = kColors[tapCount];
  label.color = Color::FromRgb(colors.text);
  label.gradientTop = Color::FromRgb(colors.top);
  label.gradientBottom = Color::FromRgb(colors.bottom);
  label.outlineColor = Color::FromRgb(colors.outline);
}

}  // namespace tambrel
