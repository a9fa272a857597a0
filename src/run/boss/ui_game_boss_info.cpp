/*
 * Drives the first boss's panel as a thin front over two gauges, two name labels and an animator.
 * Init prepares the gauges, names and effects and leaves the panel inactive. The Show methods
 * switch it on again, and Hide stops both gauges before switching it off. StartOpeing, registered
 * as an event, hands the opening on to both gauges.
 */
#include "run/boss/ui_game_boss_info.h"

#include <fmt/format.h>

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_boss_hp_gauge.h"
#include "run/boss/ui_ride_sec_gauge.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_play.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

// Where the versus effect stands over the panel, in HUD units.
constexpr Vec3 kVersusPlace{-27, 266, 29.1f};

// An empty effect is skipped, so a panel without the optional ones still initialises. The parent
// is set before scale and position because both are local to it.
void PlaceEffect(const Ref<UIEffect>& effect, Vec3 place) {
  if (!effect) return;
  effect->Init();
  effect->GetNode().SetParent(UIGamePlayBase::Instance()->pnlEffects);
  effect->GetNode().SetLocalScale(1, 1, 1);
  effect->GetNode().SetLocalPosition(place);
  effect->StopEffect();
}

}  // namespace

DEFINE_COMPONENT(UIGameBossInfo) {
  FIELDS(rideSecGauge, bossHpGauge, lblBossName, lblPlayerName, uiAnimator, effectObjs);
  OPTIONAL_FIELDS(versusEffect, morroExplosionEffect);
  EVENTS(StartOpeing);
}

void UIGameBossInfo::Init() {
  bossHpGauge->Init(BossType::Morro);
  rideSecGauge->Init(BossType::Morro);
  // Named at the level it was offered at, not at the one it rises to when berserk.
  lblBossName->SetText(
      TextDataManager::GetText(fmt::format("TEXT_STORY_BOSS_INGAME_NAME_A_{0}", GamePlayData::Get().readyBossLevel)));
  lblPlayerName->SetText(TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_CHARNAME_A"));
  PlaceEffect(versusEffect, kVersusPlace);
  // The empty braces give a zero vector, so this effect sits at the origin of the effects panel.
  PlaceEffect(morroExplosionEffect, {});
  SetActive(false);
}

void UIGameBossInfo::ShowBossHpGauge() {
  SetActive(true);
  bossHpGauge->SetActive(true);
}

void UIGameBossInfo::ShowRideSecGauge() {
  SetActive(true);
  rideSecGauge->SetActive(true);
}

void UIGameBossInfo::Show() {
  ShowBossHpGauge();
  ShowRideSecGauge();
}

void UIGameBossInfo::Hide() {
  bossHpGauge->Stop();
  rideSecGauge->Stop();
  SetActive(false);
}

void UIGameBossInfo::AnimatorShow() {
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_VS");
  // AnimatorHide leaves the animator disabled, so it is enabled again before the trigger is set.
  uiAnimator->SetEnabled(true);
  uiAnimator->SetTrigger("start");
}

// Unlike AnimatorShow, this plays no sound, and it resets the animator before setting its own
// trigger.
void UIGameBossInfo::AnimatorReShow() {
  uiAnimator->SetEnabled(true);
  uiAnimator->Reset();
  uiAnimator->SetTrigger("start2");
}

// Switches off the effect nodes as well as the animator, but leaves the panel itself active; Hide
// is what removes that.
void UIGameBossInfo::AnimatorHide() {
  uiAnimator->SetEnabled(false);
  for (const Ref<Node>& effect : effectObjs) {
    if (effect) effect->SetActive(false);
  }
}

void UIGameBossInfo::Refresh() { rideSecGauge->Refresh(); }

void UIGameBossInfo::StartOpeing() {
  bossHpGauge->StartOpening();
  rideSecGauge->StartOpening();
}

}  // namespace tambrel
