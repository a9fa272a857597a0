/*
 * Starts a boss named in a trigger's options, and runs the box and clean-up triggers that belong
 * to a boss. The box gets the skin of the ready boss level at set-up, and on firing it is handed
 * to the current boss. Steps that need a boss do nothing when there is none.
 */
#include <utility>

#include "core/web/state/game_play_data.h"
#include "run/boss/boss_b.h"
#include "run/boss/boss_common.h"
#include "run/objects/trigger.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

void GameTrigger::StartBoss() {
  const std::string bossCode = OptionText("BOSS");
  // ActiveTrigger calls this for triggers of every kind, so an absent option, like "0", has to
  // mean no boss.
  if (bossCode.empty() || bossCode == "0") return;
  GamePlay::Instance()->StartBossPlay(bossCode, GamePlayData::Get().readyBossLevel);
}

void GameTrigger::SetUpBossBox() {
  state.lead = 30;
  SetCharAni(triggerCode);
  SetBossBoxSkin();
}

void GameTrigger::SetBossBoxSkin() {
  if (!charAni) return;
  Skeleton& box = *charAni->skelAni;
  if (const std::string skin = std::to_string(GamePlayData::Get().readyBossLevel); box.HasSkin(skin)) {
    box.SetSkin(skin);
    // isBoxListening outlives Init, so a trigger set up again does not add its handler twice.
    if (!std::exchange(isBoxListening, true)) box.onComplete.Add({this, &Self::OnCompleteAnimation});
  }
  charAni->GetNode().SetLocalScale(Vec3(0.75f));
}

void GameTrigger::OnCompleteAnimation(std::string_view aniName) {
  if (aniName == "mini_open" || aniName == "shake") charAni->StartAnimation("idle", true);
}

void GameTrigger::SetBossBoxAni() {
  if (const auto boss = GameObjectManager::Instance()->GetBoss()) boss->BossClearBoxOpen(this);
}

void GameTrigger::ClearBossKills() {
  const auto boss = GameObjectManager::Instance()->GetBoss();
  if (const auto bossB = boss ? boss->GetComponent<BossB>() : nullptr) bossB->ClearBonusKillMonsters();
}

}  // namespace tambrel
