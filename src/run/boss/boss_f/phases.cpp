// The fixed run of phases: three in which the starfish spins with its rewards, and between them two bonus phases in
// which it leaves the view to its mini monsters.

#include "core/app/audio/audio_manager.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "run/boss/boss_f.h"
#include "run/boss/ui_game_boss_info_f.h"
#include "run/boss/ui_game_play_boss_f.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Drives the phases through StartSkill, where a skill's task starts the next skill when it is
// done. INITITEMSET leads to ITEM_SET, and DisAppearProcess to BONUSPHASE, whose end runs
// NextPhaseProcess and so begins the round again. bossPhase rises only in ITEM_SET, so a bonus
// phase still carries the number of the spin before it.
constexpr float kBonusSec = 10;
// Mini monsters already up finish their rise before the phase ends.
constexpr float kBonusTailSec = 2.5f;
constexpr float kLeaveX = 90;
constexpr float kMonsterGapMin = 0.4f;
constexpr float kMonsterGapMax = 0.8f;

float Now() { return StageClock::Get().time; }

}  // namespace

void BossF::StartSkill(SKILL_TYPE skillType) {
  SkillEnd();
  lastSkillType = curSkillType;
  SetAction(ACTION_STEP::SKILL);
  // NONE asks for a new round, as NextPhaseProcess does at its end.
  curSkillType = skillType == SKILL_TYPE::NONE ? SKILL_TYPE::INITITEMSET : skillType;
  const auto hud = Hud();
  const Ref<UIGameBossInfoF> info = hud ? hud->bossInfo : nullptr;
  switch (curSkillType) {
    case SKILL_TYPE::INITITEMSET: coSkill.Restart(InitItemSetProcess()); break;
    case SKILL_TYPE::ITEM_SET:
      // The first round only sets the phase to 1. Later ones also move the phase display on, as
      // BONUSPHASE does, so three spins with two bonuses between them make four moves.
      if (bossPhase == 0) {
        bossPhase = 1;
      } else {
        if (info) info->NextPhaseUI();
        ++bossPhase;
      }
      coSkill.Restart(ItemSetProcess());
      break;
    case SKILL_TYPE::SPIN:
      SetDurationSec(PHASETIME);
      bubbleBulletCount = maxbubbleBulletCount;
      SetBossMovingData();
      if (info) info->ShowMainPhaseUI();
      SpeechScript(bossPhase);
      if (info) {
        info->ShowRideSecGauge();
        info->InitBossFBulletGauge();
        info->SetBossFBulletCount(maxbubbleBulletCount);
      }
      StartSpin();
      break;
    case SKILL_TYPE::ITEM_REMOVE:
      if (info) info->HideMainPhaseUI();
      coSkill.Restart(ItemRemoveProcess());
      break;
    case SKILL_TYPE::BONUSPHASE:
      bubbleBulletCount = kBonusBulletCount;
      if (info) {
        info->ShowBonusPhaseUI();
        info->NextPhaseUI();
      }
      // The offset keeps the bonus lines apart from those of SPIN, which passes bossPhase alone.
      SpeechScript(bossPhase + kMainPhases);
      coSkill.Restart(BonusPhaseProcess());
      break;
    default: break;
  }
}

void BossF::SpeechScript(int box) {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (root && root->uiCommon) root->uiCommon->SetSpeechBubbleData(Format("SF_11_{0}", box), false);
}

Task BossF::InitItemSetProcess() {
  StartMoving(ACTION_STEP::SKILL, baseDx, baseDy, 1, 0);
  co_await itemSetTimer.StartTimeCoroutine(1);
  // Restarts coSkill, the slot this task itself runs in, so nothing may follow it.
  StartSkill(SKILL_TYPE::ITEM_SET);
}

Task BossF::DisAppearProcess() {
  if (disappearEffect) disappearEffect->SetActive(true);
  StartMoving(ACTION_STEP::SKILL, kLeaveX, baseDy, PHASESETTING_TIME, 0);
  StartAnimation("disappear", false);
  GamePlay::Instance()->audioManager->PlaySound("SFX_6BOSS_DISAPPEAR");
  // Waits as long as the move takes, so the boss has reached kLeaveX before BONUSPHASE changes its
  // skeleton.
  co_await StageSeconds(PHASESETTING_TIME);
  if (disappearEffect) disappearEffect->SetActive(false);
  StartSkill(SKILL_TYPE::BONUSPHASE);
}

Task BossF::BonusPhaseProcess() {
  // The next skeleton waits frozen off the view until the next phase's "init".
  const Ref<CharacterAnimation> next = bossPhase == 1 ? charAni_phase02 : bossPhase == 2 ? charAni_phase03 : nullptr;
  if (next) {
    if (charAni) charAni->SetActive(false);
    charAni = next;
    charAni->SetActive(true);
    // The renderer belongs to the skeleton, so it is fetched again after the change.
    spineRenderer = charAni->GetNowSkelAni();
    SetBoneObject();
  }
  SetDurationSec(kBonusSec);
  itemSetTimer.StartTime(kBonusSec);
  // Zero lets the first monster rise at once; the others follow at gaps of 0.4 to 0.8 seconds,
  // roughly 13 to 25 in the ten seconds.
  monsterUpTime = 0;
  while (!itemSetTimer.IsEndTime()) {
    if (Now() > monsterUpTime) {
      monsterUpTime = Now() + Random::Range(kMonsterGapMin, kMonsterGapMax);
      BossFMonsterUp();
    }
    co_await NextFrame();
  }
  co_await StageSeconds(kBonusTailSec);
  if (const auto hud = Hud(); hud && hud->bossInfo) hud->bossInfo->HideBonusPhaseUI();
  co_await StageSeconds(0.5f);
  // Runs in its own slot because it ends in StartSkill, which restarts coSkill, where this task
  // runs.
  follow.Restart(NextPhaseProcess());
}

Task BossF::NextPhaseProcess() {
  StartAnimation("init", false);
  // A skeleton whose time stood still would not play "init".
  if (charAni && charAni->skelAni) charAni->skelAni->timeScale = 1;
  GamePlay::Instance()->audioManager->PlaySound("SFX_6BOSS_INIT");
  // The move takes a tenth of a second, well within the second waited before "idle" and the next
  // round.
  StartMoving(ACTION_STEP::SKILL_READY, baseDx, baseDy, 0.1f, 0);
  co_await StageSeconds(1);
  StartAnimation("idle", true);
  StartSkill(SKILL_TYPE::NONE);
}

}  // namespace tambrel
