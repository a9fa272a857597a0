/*
 * Turns a held button into repeated steps by way of two tasks. OnPress stops both and, on a press
 * down, starts HoldCheck, which after its pause sets isAutomatic and starts Repeat. A press
 * shorter than the pause makes no step here, so the single step of a click has to come from the
 * owner.
 */
#include "ui/widgets/hold_repeat.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"

namespace tambrel {

HoldRepeat::HoldRepeat(Component* owner, std::function<void(int)> step)
    : step(std::move(step)), holdCheck(owner), repeat(owner) {}

void HoldRepeat::Stop() {
  isAutomatic = false;
  holdCheck.Stop();
  repeat.Stop();
}

void HoldRepeat::OnPress(bool pressed, int direction, int stepSize) {
  Stop();
  if (pressed) holdCheck.Restart(HoldCheck(direction, stepSize));
}

Task HoldRepeat::HoldCheck(int direction, int stepSize) {
  co_await Seconds(kHoldSec);
  isAutomatic = true;
  automaticValue = stepSize;
  automaticSec = kFirstRepeatSec;
  repeat.Restart(Repeat(direction));
}

Task HoldRepeat::Repeat(int direction) {
  while (isAutomatic) {
    if (const Ref<SystemPopupManager> manager = SystemPopupManager::Instance(); manager && manager->audioManager) {
      manager->audioManager->PlaySound("SFX_COMMON_POSITIVE");
    }
    step(direction * automaticValue);
    // The step may have clamped the count, which ends the repeat.
    if (!isAutomatic) co_return;
    co_await Seconds(automaticSec);
    automaticSec *= kRepeatSpeedUp;
    // The waits shrink from 0.15 to 0.135 and so on, and the eleventh cut gives 0.047, which is
    // raised to 0.05. So eleven steps have the first size, the twelfth is double, and each one
    // after doubles again.
    if (automaticSec < kFastestRepeatSec) {
      automaticValue *= 2;
      automaticSec = kFastestRepeatSec;
    }
  }
}

}  // namespace tambrel
