/*
 * Counts down the seconds of the runner's ride or, in bonus mode, those of the boss. Refresh picks
 * the source, ends the bonus time when it runs out, and writes the figure into two labels.
 */
#include "run/hud/ui_ride_gauge.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

DEFINE_COMPONENT(UIRideGauge) {
  FIELDS(lblLeftTime, lblLeftTime_2, flagRenderer, groundFlag, flyingFlag, rideGaugeAni);
}

void UIRideGauge::SetRideType(bool isFlying) {
  ShowRideGague();
  flagRenderer->SetSprite(isFlying ? flyingFlag : groundFlag);
}

void UIRideGauge::SetBonusMode(bool isOn) {
  isBonus = isOn;
  // Bonus mode needs a boss on the stage, because Refresh reads its seconds through this
  // reference.
  if (isOn) curBoss = GameObjectManager::Instance()->GetBoss();
}

void UIRideGauge::Refresh() {
  if (isStopGauge) return;
  const float leftSec =
      isBonus ? curBoss->GetBossLeftSec() : GamePlay::Instance()->LocalRunner().GetSkillLeftSec(SkillType::RIDE);
  if (isBonus && leftSec <= 0) EndBonusTime();
  ShowSeconds(leftSec);
}

void UIRideGauge::EndBonusTime() {
  // For this boss the gauge only hides; the stage is not ended from here.
  if (curBoss->GetBossType() == BossType::StarFish) return HideRideGague();
  // Stops later refreshes, so the finish animation and GameOver are not started again each frame.
  isStopGauge = true;
  const auto& bossHud = UIGamePlayBase::Instance()->uiBossB;
  if (bossHud && bossHud->uiResultBoss) bossHud->uiResultBoss->InitBossFinishAni();
  curBoss->GameOver(true);
}

void UIRideGauge::ShowSeconds(float leftSec) {
  const std::string text = ToText(leftSec, "F2");
  // 12.34 becomes "12" and ".34". Without a point the cut falls at the end, and the second label
  // is empty.
  const size_t point = std::min(text.find('.'), text.size());
  lblLeftTime->SetText(text.substr(0, point));
  lblLeftTime_2->SetText(text.substr(point));
  const bool hasThreeDigits = leftSec >= 100;
  lblLeftTime->GetNode().SetLocalPosition(hasThreeDigits ? 16 : 6, 0);
  lblLeftTime_2->GetNode().SetLocalPosition(hasThreeDigits ? 16.7f : 8.2f, -6);
}

void UIRideGauge::PlayRideGaugeAni() { rideGaugeAni->Play(); }

void UIRideGauge::StopRideGaugeAni() { rideGaugeAni->Stop(); }

}  // namespace tambrel
