// The full cube: the runner stands still, the cube counts, the runner leaves by a portal and every block breaks.

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/templates/templates.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/objects/game_portal_effect.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kPortalBelow = 3;
constexpr float kPortalSoundSec = 1.1f;
constexpr float kBreakingSec = 1.25f + 0.5f + 0.5f + 1;

// Silent without a stage or an audio manager, which matters for the call that is delayed below.
void PlaySound(const char* name) {
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->audioManager) play->audioManager->PlaySound(name);
}

}  // namespace

void BossD::GameOver(bool /*isTimeOut*/) {
  // Set before anything else, because StartSkill, StartAnimation and Refresh test it to stop
  // skills, clips other than "count", and the filling.
  bossStatus = BOSS_STATUS::OVER;
  if (const auto hud = Hud(); hud && hud->uiResultBoss) hud->uiResultBoss->InitBossFinishAni();
  const Ref<GamePlay> play = GamePlay::Instance();
  // The counters are handed over before StartGameEnd, so that the stage's end finds them filled
  // in.
  play->counters.bossD_Ruby = GetBossItemCount(kCountRuby);
  play->counters.bossD_Crystal = GetBossItemCount(kCountCrystal);
  ending.Restart(GameOverProcess());
  soundLoop.Stop();
  // The end is a success whichever way GameOver was called, as isTimeOut is ignored.
  play->StartGameEnd(true, 0);
}

// Runs in stage seconds from the end of play: the runner halts at 0, the count starts at 2.4, the
// portal opens at 2.4 + 1.5 = 3.9 and the blocks break at 3.9 + 1.3 = 5.2.
Task BossD::GameOverProcess() {
  const Ref<GamePlay> play = GamePlay::Instance();
  Player& runner = play->LocalRunner();
  SkillEnd();
  runner.HitStopTrigger(2, 0.1f, 90.5f, true, "", "front_idle");
  if (const auto hud = Hud()) hud->ShowGameResult();
  co_await StageSeconds(2.4f);

  if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon) {
    // The empty callback replaces one that an earlier bubble may have left, which would otherwise
    // run when this bubble completes.
    root->uiCommon->SetSpeechBubbleOnCompleteMethod(UISpeechbubble::TARGET::PLAYER, {});
    root->uiCommon->StartSpeechBubble(UISpeechbubble::TARGET::PLAYER,
                                      TextDataManager::GetText("A_TEXT_BOSSD_FINISH_PLAYER"), 0, 1.5f, 0);
  }
  StartAnimation("count", false);
  for (const Ref<Node>& block : count_models) block->SetActive(false);
  co_await StageSeconds(1.5f);

  const Ref<GamePortalEffect> portal = Templates::Instantiate<GamePortalEffect>("Object/GamePortalEffect");
  if (portal) {
    // The portal becomes a sibling of the object manager, and its position is set afterwards
    // because it is local to that parent. With the runner at height 5 it stands at 5 - 3 = 2.
    portal->GetNode().SetParent(GameObjectManager::Instance()->GetNode().Parent());
    portal->GetNode().SetLocalPosition(runner.GetX(), runner.GetY() - kPortalBelow, 0);
    portal->Init(&runner, GamePortalEffect::kBossWarp);
    portal->StartPortalEffectProcess();
  }
  CallAfter(kPortalSoundSec, Callback<>(this, [] { PlaySound("SFX_EFFECT_BOSS_CHAR_END"); }));
  play->isCameraRefresh = false;
  co_await StageSeconds(1.3f);

  SkillCubeFinish();
  co_await StageSeconds(kBreakingSec);
}

void BossD::SkillCubeFinish() { cubeFinish.Restart(CubeFinishProcess()); }

Task BossD::CubeFinishProcess() {
  co_await NextFrame();
  // A copy: a broken block may leave the list.
  const std::vector<Ref<Hurdle>> blocks = GameObjectManager::Instance()->GetUsingHurdles();
  for (const Ref<Hurdle>& block : blocks) {
    // Hurdles of other types stay whole.
    if (block && block->GetHurdleType() == Hurdle::TYPE::BLOCK) block->BlockCrashing(true);
  }
  // The sound comes a frame after the breaking, and once for all blocks together.
  co_await NextFrame();
  PlaySound("SFX_EFFECT_BOSS_NEM_ATTACK");
}

}  // namespace tambrel
