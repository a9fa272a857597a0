// The dragon itself: its set-up, its steps, its drift between the six points, its choice of skills and its damage.

#include "run/boss/boss_e.h"

#include <algorithm>
#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "run/boss/ui_boss_hp_gauge.h"
#include "run/boss/ui_game_boss_info_e.h"
#include "run/boss/ui_game_play_boss_e.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr Vec3 kSpeechOffset{-6, 5, 0};

}  // namespace

DEFINE_COMPONENT(BossE) {}

// Null when there is no HUD root or it has no dragon HUD, so callers must test the result.
UIGamePlayBossE* BossE::Hud() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiBossE.get() : nullptr;
}

Task BossE::Wait(float seconds) { co_await StageSeconds(seconds); }

void BossE::Init(const std::string& code, int level) {
  BossCommon::Init(code, level);
  if (const Ref<GameBackgroundManager> background = GameBackgroundManager::Instance()) {
    background->scrollRate = BACKGROUND_SCROLL_SPEED_BOSS;
  }
  // The second form is created once and kept when Init runs again. SetBoneObject is called once it
  // exists, since boneAttack2 can only be looked up on that form.
  if (!berserkAni) {
    berserkAni = ResourceManager::Instance()->CreateCharacterAnimation("BOSS_5_2");
    if (berserkAni) {
      Node& node = berserkAni->GetNode();
      node.SetParent(resourcePivotBody ? resourcePivotBody : Ref<Node>(&GetNode()));
      node.SetLocalPosition(0, 0);
      node.SetLocalScale(Vec3(1));
      berserkAni->Init();
      SetWhiteRate(true, 1);
      SetBoneObject();
    }
  }
  InitBossResultObjects(4);
  if (berserkAni) {
    berserkAni->Init();
    berserkAni->SetActive(false);
    // The hidden form's skeleton stands still until ShowForm sets its time running.
    if (const Ref<Skeleton> skeleton = berserkAni->GetNowSkelAni()) skeleton->timeScale = 0;
  }
  bossType = BossType::BlueDragon;
  isBerserked = false;
  baseDx = kHomeDx;
  baseDy = kHomeDy;
  const Ref<GamePlay> play = GamePlay::Instance();
  baseSpeed = play && !play->players.empty() ? play->players.front()->GetBaseSpeed() : 0;
  hitbox.SetBoxRange(-2, 2, 22, 0);
  fightPhaseSuccessCount = 0;
  isRandomBossMoving = isPlayerControll = isPhaseChangeLockPos = isFightPhaseDirection = false;
  lastPosIndex = 0;
  ShowEffect(EFFECT_INDEX_NORAML_FOLLOW, false);
  InitMirrorExsit();
  normalWhiteRate = 0;
  SetWhiteRate(false, 0);
  if (play && !play->players.empty()) {
    play->players.front()->SkipNowJump();
    // Jumps stay locked from here until SetJumpLock(false), which UnlockRunner calls.
    play->SetJumpLock(true);
  }
  if (charAni) charAni->SetActive(false);
  isSpeechRight = false;
  speechPosition = kSpeechOffset;
}

// Drives the fight: IDLE and SKILL_END lead into StartSkill, which comes back here with SKILL, a
// step that has no case and so ends the recursion. The old step is saved first because the base
// call replaces it.
void BossE::SetAction(ACTION_STEP step) {
  lastActionStep = actionStep;
  BossCommon::SetAction(step);
  // The berserk countdown in CheckStartBerserkTime runs from this moment.
  if (StepOpening(step, lastActionStep)) bossStartTime = StageClock::Get().time;
  switch (step) {
    case ACTION_STEP::IDLE:
      if (!isRandomBossMoving) MoveRandomBossPostion();
      StartSkill(SKILL_TYPE::NONE);
      break;
    case ACTION_STEP::SKILL_END:
      // The time is checked only when a skill ends, so a running skill is not cut short by it: one
      // that lasts from second 29 to 31 is finished first, and the change starts at 31.
      if (!isBerserked && CheckStartBerserkTime()) {
        SetAction(ACTION_STEP::CHANGE);
      } else {
        StartSkill(SKILL_TYPE::NONE);
      }
      break;
    // The change shares the slot of the skills, so it takes the place of any skill still in it.
    case ACTION_STEP::CHANGE: coSkill.Restart(StartBerserkProcess()); break;
    default: break;
  }
}

void BossE::Refresh(Player& player) {
  if (bossStatus != BOSS_STATUS::OVER) {
    if (bossStatus == BOSS_STATUS::PLAY || bossStatus == BOSS_STATUS::CLEAR) {
      // moveX is an offset from the runner, while moveY is used as a height of its own. The
      // position is set before the base refresh, and the follow effect is placed on its bone last.
      SetX(player.GetX() + moveX);
      SetY(moveY);
    } else if (openingStep == OPENING_STEP::START) {
      // Leaving START at once makes this a single placement: a move of zero length puts the dragon
      // at its home offset.
      openingStep = OPENING_STEP::READY;
      StartMoving(ACTION_STEP::NONE, kHomeDx, kHomeDy, 0, 0);
    } else if (openingStep != OPENING_STEP::NONE && openingStep <= OPENING_STEP::GAMESTART) {
      SetX(player.GetX() + moveX);
      SetY(moveY);
    }
  }
  BossCommon::Refresh(player);
  if (isPlayerControll) RefreshTargetPlayer(player);
  if (!isBerserked) PlaceEffectOnBone(EFFECT_INDEX_NORAML_FOLLOW, boneNormalEffect1);
}

void BossE::MovingProcessOpening() {
  if (openingStep == OPENING_STEP::READY) openingTask.Restart(OpeningProcess());
}

void BossE::MovingProcessNonOpening() {
  // A new drift begins only while idle or in a skill. After CLEAR, or while isPlayerControll or
  // isUsingPreMoveSkill is set, the dragon's place is left alone.
  if ((actionStep == ACTION_STEP::IDLE || actionStep == ACTION_STEP::SKILL) && bossStatus != BOSS_STATUS::CLEAR &&
      !isPlayerControll && !isUsingPreMoveSkill) {
    MoveRandomBossPostion();
  }
}

void BossE::MoveRandomBossPostion() {
  isRandomBossMoving = true;
  int a = Random::Range(0, 6);
  // Picks a different point when the draw repeats the last one: 2 becomes 3, and 0 becomes 5. As 5
  // is odd, 5 - a can never equal a.
  if (a == lastPosIndex) a = 5 - a;
  // The time runs by the distance to the table's point itself, not to the point reached.
  const float distance = std::hypot(moveX - randomBossPositionX[a], moveY - randomBossPositionY[a]);
  const int level = LevelIndex();
  const float speed = randomBossMovingSpeed[level];
  StartMoving(ACTION_STEP::NONE, baseDx + randomBossPositionX[a], baseDy + randomBossPositionY[a],
              speed > 0 ? distance / speed : 0, randomBossMovingDelayTime[level]);
  lastPosIndex = a;
}

int BossE::LevelIndex() const { return std::clamp(bossLevel, 0, kTopTableLevel); }

float BossE::WaterMirrorPower() const { return waterMirrorPower[LevelIndex()]; }

float BossE::IceMirrorPower() const { return iceMirrorPower[LevelIndex()]; }

// --- the choice ---

int BossE::GetRandomIndex(int maxNum, const int* weights, int count) {
  // A total of zero or less leaves nothing to draw from, so the first index is returned.
  if (maxNum <= 0) return 0;
  const int r = Random::Range(0, maxNum);
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += weights[i];
    // With weights 75 and 25, a draw of 74 gives index 0 and a draw of 75 gives index 1. An entry
    // of weight 0 cannot be picked, as it does not raise the sum.
    if (sum > r) return i;
  }
  return 0;
}

BossCommon::SKILL_TYPE BossE::DrawNormalSkill() {
  // Indexed by the number of standing mirrors, 0 to 2. The total shrinks along with the weight, so
  // the chance of a mirror goes from 25 in 100 to 12 in 87 and then to none.
  constexpr int kMirrorWeight[] = {SKILL_PROB_WATERMIRROR, 12, 0};
  const int weights[] = {SKILL_PROB_WATERBALL, kMirrorWeight[GetMirrorExistCount()]};
  const int index = GetRandomIndex(weights[0] + weights[1], weights, 2);
  return index == 0 ? SKILL_TYPE::WATERBALL : SKILL_TYPE::WATERMIRROR;
}

BossCommon::SKILL_TYPE BossE::DrawBerserkSkill() {
  // The weights need not add up to 100: with no mirror standing they make 105, with one 102 and
  // with two 100. The order here must match kSkills below.
  constexpr int kMirrorWeight[] = {SKILL_PROB_ICEMIRROR, 2, 0};
  const int weights[] = {SKILL_PROB_ICEBALL, kMirrorWeight[GetMirrorExistCount()], SKILL_PROB_ICESPEAR};
  const int index = GetRandomIndex(weights[0] + weights[1] + weights[2], weights, 3);
  constexpr SKILL_TYPE kSkills[] = {SKILL_TYPE::ICEBALL, SKILL_TYPE::ICEMIRROR, SKILL_TYPE::ICESPEAR};
  return kSkills[index];
}

// NONE asks for a draw by the current form. The step is set to SKILL and the old sequence stopped
// before the new one starts, so two skills never share the slot.
void BossE::StartSkill(SKILL_TYPE skillType) {
  lastSkillType = curSkillType;
  SetAction(ACTION_STEP::SKILL);
  if (skillType == SKILL_TYPE::NONE) skillType = isBerserked ? DrawBerserkSkill() : DrawNormalSkill();
  curSkillType = skillType;
  SkillEnd();
  switch (skillType) {
    case SKILL_TYPE::WATERBALL: coSkill.Restart(SkillWaterBallProcess()); break;
    case SKILL_TYPE::WATERMIRROR: coSkill.Restart(SkillWaterMirrorProcess()); break;
    case SKILL_TYPE::ICEBALL: coSkill.Restart(SkillIceBallProcess()); break;
    case SKILL_TYPE::ICEMIRROR: coSkill.Restart(SkillIceMirrorProcess()); break;
    case SKILL_TYPE::ICESPEAR: coSkill.Restart(SkillIceSpearProcess()); break;
    case SKILL_TYPE::BOSS_E_POLYMORPH: SetAction(ACTION_STEP::CHANGE); break;
    // A type without a sequence ends at once, and SKILL_END then draws another or starts the
    // change.
    default: SetAction(ACTION_STEP::SKILL_END); break;
  }
}

void BossE::SkillEnd() { coSkill.Stop(); }

// These starters replace the running sequence but leave actionStep and curSkillType as they are.
void BossE::StartSkillWaterBall() { coSkill.Restart(SkillWaterBallProcess()); }
void BossE::StartSkillWaterMirror() { coSkill.Restart(SkillWaterMirrorProcess()); }
void BossE::StartSkillIceBall() { coSkill.Restart(SkillIceBallProcess()); }
void BossE::StartSkillIceMirror() { coSkill.Restart(SkillIceMirrorProcess()); }
void BossE::StartSkillIceSpear() { coSkill.Restart(SkillIceSpearProcess()); }
void BossE::StartBerserk() { coSkill.Restart(StartBerserkProcess()); }

int BossE::GetMirrorExistCount() const { return (mirrorExists[0] ? 1 : 0) + (mirrorExists[1] ? 1 : 0); }

void BossE::InitMirrorExsit() {
  mirrorExists = {false, false};
  isUsingPreMoveSkill = false;
}

bool BossE::CheckStartBerserkTime() const { return StageClock::Get().time > bossStartTime + BERSERK_START_TIME; }

// --- values ---

float BossE::GetValuePerTime(float valueMax, float valueMin, float timeMax, float timeMin, float t) {
  // A straight line through both ends, with no clamp: a t outside the range gives a value outside
  // it too, and timeMax must differ from timeMin. For 10 to 100 over 0.5 to 2 s, t = 1.25 gives
  // 55.
  return (valueMax - valueMin) / (timeMax - timeMin) * (t - timeMin) + valueMin;
}

float BossE::GetScaleByPower(float power) {
  // Below the weakest water ball the scale stays at its minimum. Power 125 gives 1.15 + 117.5 ×
  // 0.008 = 2.09.
  if (power <= POWER_WATERBALL_MIN) return BALL_TARGET_MIN_SCALE;
  return BALL_TARGET_MIN_SCALE + (power - POWER_WATERBALL_MIN) * BALL_TARGET_SCALE_DELTA;
}

float BossE::FightPhaseShotPower(int successCount) {
  // Ten right answers give 250; the cap is reached at 60.
  return std::min(FIGHT_PHASE_MAX_DAMAGE, FIGHT_PHASE_MIN_DAMAGE + FIGHT_PHASE_COUNT_PER_DAMAGE * successCount);
}

// --- damage ---

void BossE::Damage(float damage, int type) {
  if (IsEnd()) return;
  // Fractions are dropped before the health is reduced: 12.9 takes 12, and 0.6 takes nothing. The
  // item count below gets the same whole number.
  const float taken = std::trunc(damage);
  SetHealth(std::max(0.0f, GetHealth() - taken));
  AudioManager& audio = *GamePlay::Instance()->audioManager;
  if (type == DAMAGETYPE_STARTBALL) audio.PlaySound("SFX_EFFECT_BOSS_STARBALL_ATTACK");
  if (type == DAMAGETYPE_FIREBALL) audio.PlaySound("SFX_EFFECT_BOSS_DRAGON_ATTAK");
  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo && hud->bossInfo->bossHpGauge) {
    hud->bossInfo->bossHpGauge->Refresh(GetHealth(), true);
  }
  // Only the idle animation gives way to the damage clip, so a hit does not break off a skill's
  // animation.
  if (lastAnimationName == "idle") {
    StartAnimation("damage", false);
    // The next animation, whatever it is, drops this return.
    lastAnimationName = "damage";
    // The boss is passed as a parameter and not captured: the lambda itself is gone after this
    // statement, while a coroutine's parameters live on in its frame.
    damageReturn.Restart([](BossE* boss) -> Task {
      const Ref<CharacterAnimation> ani = boss->ShownAni();
      co_await Until([boss, ani] { return !ani || ani->IsAniEndTime(true) || boss->lastAnimationName != "damage"; });
      if (boss->lastAnimationName == "damage") boss->StartAnimation("idle", true);
    }(this));
  }
  SetBossItemCount(type, static_cast<int>(taken));
  // Health that reaches 0 during the change does not start the death here.
  if (GetHealth() <= 0 && actionStep != ACTION_STEP::CHANGE) StartBossDie();
}

void BossE::KillMonster(const std::string& monsterCode) {
  // Frees the mirror's slot, which raises the weight of mirrors in the next draw. Other codes are
  // ignored.
  if (monsterCode == "M0") mirrorExists[0] = false;
  if (monsterCode == "M1") mirrorExists[1] = false;
}

// --- the forms ---

Ref<CharacterAnimation> BossE::ShownAni() const { return isBerserked && berserkAni ? berserkAni : charAni; }

void BossE::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  // Stored even when no form is there to play it. Damage's waiting return reads this name and
  // gives up once it is no longer "damage".
  lastAnimationName = aniName;
  if (const Ref<CharacterAnimation> ani = ShownAni()) ani->StartAnimation(aniName, isLoop, timeScale);
}

// Switches only visibility and skeleton time. StartAnimation picks its form by isBerserked, so a
// caller must keep that flag in step with what is shown.
void BossE::ShowForm(bool berserkForm) {
  if (charAni) {
    charAni->SetActive(!berserkForm);
    if (const Ref<Skeleton> skeleton = charAni->GetNowSkelAni()) skeleton->timeScale = berserkForm ? 0 : 1;
  }
  if (berserkAni) {
    berserkAni->SetActive(berserkForm);
    if (const Ref<Skeleton> skeleton = berserkAni->GetNowSkelAni()) skeleton->timeScale = berserkForm ? 1 : 0;
  }
}

void BossE::SetWhiteRate(bool berserkForm, float rate) {
  (berserkForm ? berserkWhiteRate : normalWhiteRate) = rate;
  const Ref<CharacterAnimation>& ani = berserkForm ? berserkAni : charAni;
  if (ani) ani->SetShaderRenderer_White(rate);
}

void BossE::SetBoneObject() {
  BossCommon::SetBoneObject();
  if (charAni) {
    // Each form has its own skeleton: boneAttack2 belongs to the berserk form and the other three
    // to the normal one.
    boneBossCenter = charAni->GetBone("bone2");
    boneNormalEffect1 = charAni->GetBone("fx_bone");
    boneAttack1 = charAni->GetBone("bone22");
  }
  if (berserkAni) boneAttack2 = berserkAni->GetBone("bone39");
}

// Bone coordinates are relative to the boss, so its position is added; without the bone the boss's
// own position serves.
float BossE::GetBodyBoneWorldX() const { return boneBossCenter ? GetX() + boneBossCenter.WorldX() : GetX(); }

float BossE::GetBodyBoneWorldY() const { return boneBossCenter ? GetY() + boneBossCenter.WorldY() : GetY(); }

// --- effects ---

void BossE::ShowEffect(int index, bool on) {
  if (index < static_cast<int>(effectObjs.size()) && effectObjs[index]) effectObjs[index]->SetActive(on);
}

void BossE::RestartEffect(int index) {
  ShowEffect(index, false);
  ShowEffect(index, true);
}

void BossE::PlaceEffectOnBone(int index, const Bone& bone) {
  if (!bone || index >= static_cast<int>(effectObjs.size()) || !effectObjs[index]) return;
  Node& node = effectObjs[index]->GetNode();
  // The effect takes the bone's x and y as its local position and keeps its own z, so its depth is
  // unchanged.
  node.SetLocalPosition(bone.WorldX(), bone.WorldY(), node.LocalPosition().z);
}

// --- the runner ---

void BossE::HoldRunner(Player& runner) {
  // Running skill and jump are ended before the locks go on. UnlockRunner must follow later to
  // lift both locks.
  runner.StopBossESkill();
  runner.SkipNowJump();
  GamePlay::Instance()->SetJumpLock(true);
  runner.SetBossHold(true);
}

void BossE::UnlockRunner(Player& runner) {
  GamePlay::Instance()->SetJumpLock(false);
  runner.SetBossHold(false);
  // The vertical speed is cleared so that no movement from before the release carries on.
  runner.SetMoveDyWithoutG(0);
}

}  // namespace tambrel
