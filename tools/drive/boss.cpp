/*
 * Drives the game from sign-in to a running boss stage. Each step leaves the screen that the next
 * one taps on: the lobby, then the boss panel, then the run. A wait that runs out throws
 * StepFailure, which ends the whole chain.
 */
#include "drive/boss.h"

#include "core/app/scene_manager.h"
#include "drive/account.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {

void StartBoss(Driver& driver, const std::vector<std::string>& settings) {
  SignInForBoss(driver, settings);
  StartBossFromLobby(driver);
}

void SignInForBoss(Driver& driver, const std::vector<std::string>& settings) {
  AccountPreset preset;
  preset.Set("level=15");
  for (const std::string& setting : settings) preset.Set(setting);
  // Must precede the sign-in: the preset is only stored here, and the driver's own server writes
  // it into the account during the sign-in's ToS_INIT request.
  driver.FurnishAccount(std::move(preset));
  SignInToLobby(driver);
}

void StartBossFromLobby(Driver& driver) {
  OpenBossPanel(driver);
  StartBossFromPanel(driver);
}

void OpenBossPanel(Driver& driver) {
  driver.Tap("uiSpecialButton/btnBase");
  driver.Until("UISpecialPanel");
  driver.UntilGone("UIPopupSpecialLoading");
  // The hub's cards grow, spread and turn over first.
  driver.Wait(1.5f);
  driver.Tap("uiBoss/btnSelect");
  driver.Until("UIBossPanel");
  driver.Wait(0.5f);
}

void StartBossFromPanel(Driver& driver) {
  // Taken before the tap, so that a run already there cannot pass for the new one.
  const Ref<GamePlay> earlier = GamePlay::Instance();
  driver.Tap("UIBossPanel/btnStart");
  driver.Until(
      [&] {
        const Ref<GamePlay> run = GamePlay::Instance();
        return !earlier && run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
      },
      "the runner to set off");
}

}  // namespace tambrel
