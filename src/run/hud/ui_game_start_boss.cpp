/*
 * Shows the boss banner: it activates the object, starts the boss clip, then asks the stage for
 * its boss and picks heading and title from a table keyed by boss type. The sound at the end plays
 * whether or not a row matched.
 */
#include "run/hud/ui_game_start_boss.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "run/boss/boss_common.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

struct BossBanner {
  BossType type;
  const char* startKey;
  const char* titleKey;
};

// The cube has none.
constexpr BossBanner kBanners[] = {
    {BossType::Morro, "TEXT_STORY_BATTLE_START", "TEXT_STORY_BOSS_TITLE_A"},
    {BossType::Ghost, "TEXT_STORY_STAGE_START", "TEXT_STORY_BOSS_TITLE_B"},
    {BossType::Cloudy, "TEXT_STORY_BATTLE_START", "TEXT_STORY_BOSS_TITLE_C"},
    {BossType::BlueDragon, "TEXT_STORY_BATTLE_START", "TEXT_STORY_BOSS_TITLE_E"},
    {BossType::StarFish, "TEXT_STORY_STAGE_START", "TEXT_STORY_BOSS_TITLE_F"},
};

}  // namespace

DEFINE_COMPONENT(UIGameStartBoss) { FIELDS(animator, lblBattleStart, lblBossName); }

void UIGameStartBoss::Open() {
  SetActive(true);
  if (EssentialObjectManager::IsHighPerformanceResolutionWithOption()) {
    GetNode().SetWorldPosition(UIGamePlayBase::Instance()->centerFromLeftAnchor->WorldPosition());
  }
  animator->SetTrigger("Boss");

  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  for (const BossBanner& banner : kBanners) {
    // Without a boss, or for a type with no row, both labels keep the text they had. A Ghost
    // matches the second row and gets TEXT_STORY_STAGE_START with TEXT_STORY_BOSS_TITLE_B.
    if (!boss || boss->GetBossType() != banner.type) continue;
    lblBattleStart->SetText(TextDataManager::GetText(banner.startKey));
    lblBossName->SetText(TextDataManager::GetText(banner.titleKey));
  }
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_BATTLE_START");
}

}  // namespace tambrel
