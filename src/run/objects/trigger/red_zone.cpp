/*
 * Shows or hides the red zone and changes its speed. The speed trigger waits for the zone and not
 * for the runner: CheckRule ignores it, and it fires when the zone's x reaches its own.
 */
#include "run/objects/hurdle.h"
#include "run/objects/trigger.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

void GameTrigger::ShowRedZone() {
  if (GameCameraManager::Instance()->IsRedZoneActivated())
    GamePlay::Instance()->SetRedZoneVisible(IsOptionOn("R_ZONE"));
}

// The map's speed change has to be switched off before ActiveTrigger, which would otherwise apply
// "SPD" to the map as well.
void GameTrigger::RefreshSuvivalRedZoneSpeedTrigger(Hurdle& redZone) {
  if (triggerStatus != STATUS::IDLE || redZone.GetX() < GetX()) return;
  // Its "SPD" is the red zone's.
  state.isChangeSpeed = false;
  ActiveTrigger();
}

void GameTrigger::ChangeRedZoneSpeed() {
  const Ref<Hurdle> redZone = GameObjectManager::Instance()->GetSurvivalRedZone();
  if (!redZone) return;
  // Without "SPD" the duration is 0 too, whatever "S_SEC" says.
  const float seconds = OptionText("SPD").empty() ? 0 : FloatOption(options, "S_SEC", 0);
  redZone->SurvivalRedZoneSpeedUP(FloatOption(options, "SPD", 0), seconds);
}

}  // namespace tambrel
