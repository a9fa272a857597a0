/*
 * Takes the run into the calculate zone and out again. "NM" decides: "CL" enters, while "N" or no
 * option leaves, and any other value does nothing.
 */
#include "run/objects/trigger.h"
#include "run/runner/capsule.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

void EnterCalculateZone(GamePlay& run) {
  GameBackgroundManager::Instance()->SetBgEffectCalculatingZone();
  run.SetNextChampionShipStage(false);
  run.StartCalculateZone();
  Player& runner = run.LocalRunner();
  if (const auto capsule = runner.GetCapsule()) capsule->RestorePets();
  // A giant runner loses that skill on entering; others are not touched.
  if (runner.IsGiant()) runner.EndSkillGiantPlayer(false, true);
}

void LeaveCalculateZone(GamePlay& run) {
  run.SetCalculateZoneProcessing(false);
  GameBackgroundManager::Instance()->SetBgEffectNormal(0.5f);
  // This is the same lock that LockJump sets, so leaving the zone also undoes one set by an
  // earlier trigger.
  run.SetJumpLock(false);
}

}  // namespace

void GameTrigger::ChangeZone() {
  const std::string transformingZoneName = OptionText("NM", "N");
  if (transformingZoneName == "CL") EnterCalculateZone(*GamePlay::Instance());
  if (transformingZoneName == "N") LeaveCalculateZone(*GamePlay::Instance());
}

}  // namespace tambrel
