// The pop-ups that the stage's objects ask for.
#include "run/hud/ui_game_play_common.h"

#include <utility>

#include "core/web/state/game_play_data.h"
#include "engine/render/camera.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_alert_fireball.h"
#include "run/hud/ui_game_clear_bonus.h"
#include "run/hud/ui_game_combo.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// The longest that a ball from ahead is announced.
constexpr float kAheadAlertSec = 2;

}  // namespace

void UIGamePlayCommon::SetScorePoint(UIGameScorePoint::SCORE_TYPE type, float score, Vec3 worldPos, float multiplier) {
  const auto popUp = scorePoints.Take();
  // Without a free pop-up the score's display is dropped; nothing waits for a later one.
  if (!popUp) return;
  const Ref<Camera> stageCamera = StageCamera();
  popUp->StartDisplay(type, score, worldPos, *stageCamera, multiplier);
}

void UIGamePlayCommon::SetCombo(int comboNum) {
  // A count of 1 returns before a pop-up is taken from the pool.
  if (comboNum == 1) return;
  if (const auto popUp = combos.Take()) popUp->StartDisplay(comboNum);
}

void UIGamePlayCommon::SetEtcText(UIGameEtcText::TextType type, Vec3 worldPos, std::string text,
                                  std::string valueText) {
  const GamePlayData& play = GamePlayData::Get();
  // Outside normal play these texts appear only when the ready boss is "E"; for the others the
  // call ends here.
  if (!play.IsNormalPlay() && play.readyBossId != "E") return;
  if (const auto popUp = etcTexts.Take()) {
    popUp->StartDisplay(type, worldPos, *StageCamera(), std::move(text), std::move(valueText));
  }
}

void UIGamePlayCommon::AlertFireball(Ref<Camera> stageCamera, Ref<Node> ball, Hurdle::TYPE type, float alertTime) {
  const bool reverse = type == Hurdle::TYPE::REVERSE_FIREBALL || type == Hurdle::TYPE::REVERSE_ICEBALL;
  if (const auto alert = alertFireballs.Take()) {
    // A reverse ball is announced for the caller's `alertTime`. For other types that value is
    // ignored and the fixed 2 seconds are used.
    alert->StartAlert(stageCamera, ball, type, reverse, reverse ? alertTime : kAheadAlertSec);
  }
}

void UIGamePlayCommon::StartDisplayClearBonus(float bonusScore, float bonusPercent) {
  // InitNormalPlay loads this part only outside battles, so in a battle or a boss play the call
  // has no effect.
  if (clearBonus) clearBonus->StartDisplay(bonusScore, bonusPercent);
}

}  // namespace tambrel
