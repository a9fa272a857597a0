// The cube's one skill: every few seconds it turns from orange to green or back, and the blocks that feed it with it.

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/objects/hurdle.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kChangeLeadSec = 0.5f;
constexpr float kChangeWaitSec = 2;
// Whole seconds, both included, that each colour lasts after its change.
constexpr int kColourLeastSec = 5;
constexpr int kColourMostSec = 10;

}  // namespace

void BossD::StartSkill(SKILL_TYPE type) {
  // This check is what breaks the cycle of SKILL_END and StartSkill: while a skill is held back or
  // the stage is over, no new one starts.
  if (isWaitSkill || bossStatus == BOSS_STATUS::OVER) return;
  lastSkillType = curSkillType;
  SetAction(ACTION_STEP::SKILL);
  curSkillType = type == SKILL_TYPE::NONE ? SKILL_TYPE::BLOCKCOLOR_CHANGE : type;
  coSkill.Stop();
  // Any other type ends at once, and SKILL_END calls back in with NONE, which becomes a colour
  // change.
  if (curSkillType != SKILL_TYPE::BLOCKCOLOR_CHANGE) {
    SetAction(ACTION_STEP::SKILL_END);
    return;
  }
  coSkill = StartTask(BlockColorChangeProcess());
}

void BossD::SkillEnd() { coSkill.Stop(); }

// Starts the colour change without the checks of StartSkill and without touching the action step.
void BossD::StartSkillBlockColorChange() {
  coSkill.Stop();
  coSkill = StartTask(BlockColorChangeProcess());
}

Task BossD::BlockColorChangeProcess() {
  co_await Seconds(kChangeLeadSec);
  co_await StageSeconds(kChangeWaitSec);
  // The 4×4 shape plays no change clip and switches right after the two waits, 0.5 + 2 seconds
  // from the start.
  if (berserkStep <= 1) {
    const std::string clip = ShapeClip("_change");
    StartAnimation(clip, false);
    co_await WaitAnimationEnd(clip);
  }
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->audioManager) {
    play->audioManager->PlaySound("SFX_EFFECT_BOSS_CHANGE_COLOR");
  }
  SwitchCubeColor();
  // SkillEnd stops only the task held in coSkill. A colour change that a shape change has
  // displaced from it ends itself here.
  if (bossStatus == BOSS_STATUS::OVER) co_return;
  // The clip's name is built anew, as aniStep may have changed during the waits.
  StartAnimation(ShapeClip("_idle"), true);
  // The upper bound is excluded, hence the + 1. At stage time 30 a draw of 7 holds the colour
  // until 37.
  skillWaitingTime = StageClock::Get().time + static_cast<float>(Random::Range(kColourLeastSec, kColourMostSec + 1));
  co_await Until([this] { return StageClock::Get().time >= skillWaitingTime; });
  // Keep this last: it leads to StartSkill, which stops coSkill, normally this very task, and
  // starts the next round.
  SetAction(ACTION_STEP::SKILL_END);
}

// The shared colour flips even if a material is missing. The blocks in view are not touched here
// but by SkillBlockColorChange.
void BossD::SwitchCubeColor() {
  const bool toGreen = Shared().cubeColor == "O";
  Shared().cubeColor = toGreen ? "G" : "O";
  const MaterialPtr& base = toGreen ? green_base : orange_base;
  const MaterialPtr& out = toGreen ? green_out : orange_out;
  if (mBase && base) mBase->CopyPropertiesFrom(*base);
  if (mOut && out) mOut->CopyPropertiesFrom(*out);
  if (const auto hud = Hud(); hud && hud->bossInfo) hud->bossInfo->SetCubeColorUI();
}

void BossD::SkillBlockColorChange() { colourSwitch.Restart(BlockColorSwitchProcess()); }

Task BossD::BlockColorSwitchProcess() {
  co_await NextFrame();
  // A copy: a block may be returned while the others change.
  const std::vector<Ref<Hurdle>> blocks = GameObjectManager::Instance()->GetUsingHurdles();
  for (const Ref<Hurdle>& block : blocks) {
    if (block) block->BlockColorChange();
  }
}

}  // namespace tambrel
