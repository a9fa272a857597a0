/*
 * Runs the dragon's panel: two gauges, two names, an animator and the shot button with its gauge.
 * Init leaves everything hidden, Show activates the panel with both gauges, and the shot button is
 * shown and hidden by separate calls. The isActivated flag, raised by Show and dropped by Init and
 * Hide, decides whether Refresh reaches the seconds gauge and the button.
 */
#include "run/boss/ui_game_boss_info_e.h"

#include <fmt/format.h>

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_boss_e_skill.h"
#include "run/boss/ui_boss_hp_gauge.h"
#include "run/boss/ui_ride_sec_gauge.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_play.h"

namespace tambrel {

DEFINE_COMPONENT(UIGameBossInfoE) {
  FIELDS(rideSecGauge, bossHpGauge, bossESkill, bossESkillGauge, lblBossName, lblPlayerName, uiAnimator);
  OPTIONAL_FIELDS(effectObjs);
  EVENTS(StartOpeing);
}

void UIGameBossInfoE::Init() {
  bossHpGauge->Init(BossType::BlueDragon);
  rideSecGauge->Init(BossType::BlueDragon);
  lblBossName->SetText(
      TextDataManager::GetText(fmt::format("TEXT_STORY_BOSS_INGAME_NAME_E_{0}", GamePlayData::Get().readyBossLevel)));
  lblPlayerName->SetText(TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_CHARNAME_E"));
  // The button is given its gauge, both are initialised, and only then is the button hidden. It
  // stays so until ShowSkillGuage.
  bossESkill->Init(bossESkillGauge);
  bossESkillGauge->Init();
  bossESkill->Hide();
  isActivated = false;
  SetActive(false);
}

// Makes the panel visible without raising isActivated, as ShowRideSecGauge does too. Refresh
// therefore stays idle until Show is called.
void UIGameBossInfoE::ShowBossHpGauge() {
  SetActive(true);
  bossHpGauge->SetActive(true);
}

void UIGameBossInfoE::ShowRideSecGauge() {
  SetActive(true);
  rideSecGauge->SetActive(true);
}

void UIGameBossInfoE::Show() {
  isActivated = true;
  ShowBossHpGauge();
  ShowRideSecGauge();
}

void UIGameBossInfoE::Hide() {
  isActivated = false;
  bossHpGauge->Stop();
  rideSecGauge->Stop();
  SetActive(false);
}

void UIGameBossInfoE::AnimatorShow() {
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_VS");
  uiAnimator->SetEnabled(true);
  uiAnimator->SetTrigger("start");
}

void UIGameBossInfoE::AnimatorReShow() {
  uiAnimator->SetEnabled(true);
  uiAnimator->Reset();
  uiAnimator->SetTrigger("start2");
}

void UIGameBossInfoE::AnimatorHide() {
  uiAnimator->SetEnabled(false);
  // The list is optional: an empty one makes the loop do nothing, and empty entries are skipped.
  for (const Ref<Node>& effect : effectObjs) {
    if (effect) effect->SetActive(false);
  }
}

void UIGameBossInfoE::ShowSkillGuage() {
  bossESkill->Show();
  bossESkill->StartPossibleBossERideSkill();
}

// Undoes ShowSkillGuage in reverse, clearing the skill before the button is hidden.
void UIGameBossInfoE::HideSkillGuage() {
  bossESkill->ClearBossERideSkill();
  bossESkill->Hide();
}

// Changes only the boss's sprite on the HP gauge; the name label keeps the text from Init.
void UIGameBossInfoE::SetBersek() { bossHpGauge->SetSpriteBoss(); }

void UIGameBossInfoE::Refresh() {
  if (!isActivated) return;
  rideSecGauge->Refresh();
  bossESkill->Refresh();
}

// Needs Init to have run, since both gauges get their boss type there.
void UIGameBossInfoE::StartOpeing() {
  bossHpGauge->StartOpening();
  rideSecGauge->StartOpening();
}

}  // namespace tambrel
