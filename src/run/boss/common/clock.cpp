// The player's time budget, which stands in for the runner's life.

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_common.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

// Sets both the budget and the time left, so the clock starts full.
void BossCommon::SetDurationSec(float sec) { durationTotalSec = durationCurSec = sec; }

// The damage is added to the clock, so a hit comes in as a negative number and a gain as a
// positive one. At 20 s, -5 leaves 15 s.
void BossCommon::DamagePlayer(float damage, int /*type*/) {
  durationCurSec += damage;
  if (targetPlayer) {
    if (damage > 0) {
      if (const Ref<GamePlay> gamePlay = GamePlay::Instance()) gamePlay->audioManager->PlaySound("SFX_GET_ITEM");
    } else {
      targetPlayer->PlaySound_DAMAGE();
    }
  }
  CheckTimerOver(false);
}

// A clock at exactly 0 still plays on; only less than 0 ends the run. Setting it back to 0
// afterwards makes the next check return early.
void BossCommon::CheckTimerOver(bool isTimeOut) {
  if (durationCurSec >= 0) return;
  GameOver(isTimeOut);
  durationCurSec = 0;
}

// Only takes the time off. CheckTimerOver has to be called for the end to be noticed.
void BossCommon::RefreshTime() {
  if (bossStatus != BOSS_STATUS::PLAY || actionStep == ACTION_STEP::CHANGE) return;
  durationCurSec -= StageClock::Get().deltaTime;
}

}  // namespace tambrel
