/*
 * Runs the boss's attacks, from the draw of a skill to its last shot, pico or pass. StartSkill
 * settles on a skill, keeps it in curSkillType and calls its starter, which normally restarts
 * skillTask with a coroutine that waits on the stage clock and on animations between its steps. A
 * skill's coroutine that runs to its end reports SKILL_END, except the time-up bomb, which opens
 * the result animation instead. isBerserked changes the draw, the rush limit and the items thrown,
 * while bossLevel picks speeds and counts. Several helpers read members such as rushRan and
 * tmpString, so these must be set before the call.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/random.h"
#include "run/boss/boss_a.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/boss/ui_result_boss.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Percent by entry; entry i stands for the skill BOMB2 less i.
constexpr float kNormalSkillProbability[] = {0, 20, 20, 20, 20, 20};
// Each table has to add up to 100. MorroGetRandomSkill adds entries until the sum covers a draw
// from 1 to 100, and draws beyond a smaller total would all fall to its default result 0, which is
// RUSH.
constexpr float kHardSkillProbability[] = {25, 15, 15, 15, 15, 15};
// Results 2, 1 and 0 of the missile item draw.
constexpr float kMissileItemProbability[] = {50, 30, 20};

// By level, 1 to 7.
constexpr int kRushSpeed[7] = {50, 55, 60, 65, 70, 75, 80};
// Shots per volley. The skill fires three volleys, so level 1 sends 9 missiles and levels 5 to 7
// send 15.
constexpr int kMissileCount[7] = {3, 3, 4, 4, 5, 5, 5};
constexpr int kMissileSpeed[7] = {40, 48, 52, 56, 60, 64, 68};
// In seconds. It is both the time for turning back to angle 0 and the pause after a volley, so the
// two end together.
constexpr int kMissileDelay[7] = {1, 1, 1, 1, 1, 1, 1};
constexpr int kThreeMissileSpeed[7] = {40, 44, 48, 52, 56, 60, 64};
// The sign of DX goes with the side: picos summoned ahead of the runner get a negative one, those
// summoned behind a positive one.
constexpr int kPcoFrontSpeed[7] = {-20, -24, -28, -32, -36, -39, -42};
constexpr int kPcoBackSpeed[7] = {65, 69, 73, 77, 81, 85, 89};
constexpr int kPcoCount[7] = {4, 4, 6, 6, 8, 8, 8};
// Picos per column, not per wave. The three waves have one, two and three columns, so level 1
// summons 2 * 6 = 12 picos and levels 3 to 7 summon 18.
constexpr int kAirPcoCount[7] = {2, 2, 3, 3, 3, 3, 3};
constexpr int kAirPcoSpeed[7] = {-20, -24, -28, -32, -36, -39, -42};
constexpr int kBombSpeed[7] = {0, 0, 130, 150, 170, 190, 210};
// Target heights of the three shots of a triple volley.
constexpr float kThreeMissileY[] = {26, 16, 5};

// Where the shots leave the cannon, above the home height.
constexpr float kMuzzleDx = 6;
constexpr float kMuzzleDy = 15.65f;
// A rush pass ends this high: low through the runner, or high over it.
constexpr float kRushLowY = -3;
constexpr float kRushHighY = 17;
// Below this much health the boss no longer rushes, and below the second it throws no more star balls.
constexpr float kNoRushHealth = 200;
// The two limits treat their own value differently: at exactly 200 a rush is already replaced,
// while at exactly 100 a star ball still comes. A berserk boss gives up the rush at 400, twice the
// first limit.
constexpr float kStarBallHealth = 100;
// The rush and the transformation need so many of the player's seconds left.
constexpr float kRushLeftSec = 10;

// From `from` to `to`, both included.
int Between(int from, int to) { return Random::Range(from, to + 1); }

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

GameObjectManager& Objects() { return *GameObjectManager::Instance(); }

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

}  // namespace

// Levels outside 1 to 7 use the nearest end of the table: level 0 reads entry 0 and level 9 reads
// entry 6. Callers that need a count cast the result back to int.
float BossA::Level(const int (&table)[7]) const { return static_cast<float>(table[std::clamp(bossLevel, 1, 7) - 1]); }

Task BossA::Wait(float seconds) {
  waitingStartTimeBossA = StageClock::Get().time;
  waitingEndTimeBossA = waitingStartTimeBossA + seconds;
  co_await Until([this] { return StageClock::Get().time >= waitingEndTimeBossA; });
}

// Ends at once when there is no charAni, so a skill without a character animation moves on instead
// of hanging here.
Task BossA::WaitForAnimation() {
  co_await Until([this] { return !charAni || charAni->IsAniEndTime(true); });
}

// The skills pass a height or an offset in angle rather than a plain angle: the triple volley
// gives its target heights 26, 16 and 5, and the single missiles give missileDy, 7 or 20.
void BossA::PlaceShot(const std::string& code, float x, float y, float scale, float angle, float speed, int level) {
  Objects().SetNewBossItem(code, x, y, scale, angle, speed, false, level);
}

// The monster's code comes from tmpString, not from a parameter, so the caller has to fill that
// before the first pico of a group.
void BossA::SummonPico(float x, float y, const OptionDictionary& options) {
  Objects().SetNewMonster(tmpString, x, y, options);
}

int BossA::MuzzleEffect() const {
  return GameOptions::GetGamePerformanceLevel() == 2 ? EFFECT_INDEX_ATTACK_MISSILE_1
                                                     : EFFECT_INDEX_ATTACK_MISSILE_1_LOW;
}

// --- the choice ---

BossCommon::SKILL_TYPE BossA::MorroGetRandomSkill(bool hard) {
  const auto& table = hard ? kHardSkillProbability : kNormalSkillProbability;
  // The draw starts at 1 so that an entry of 0 can never win. A draw of 45 in the normal table
  // passes the sums 0, 20 and 40 and stops at 60, where i is 3 and the result RUSH + 2; in the
  // hard table it stops at 55, where i is 2 and the result RUSH + 3.
  const int draw = Between(1, 100);
  float sum = 0;
  int result = 0;
  for (int i = 0; i < 6; ++i) {
    sum += table[i];
    if (static_cast<float>(draw) <= sum) {
      result = 5 - i;
      break;
    }
  }
  return static_cast<SKILL_TYPE>(static_cast<int>(SKILL_TYPE::RUSH) + result);
}

// The argument is ignored, since the choice is made here. While the boss is berserk and
// useBombSKill is not yet set, BOMB2 overrules whatever was drawn; after that the hard table
// decides.
void BossA::StartSkill(SKILL_TYPE /*skillType*/) {
  BossCommon::StartSkill(SKILL_TYPE::NONE);
  SKILL_TYPE skill = MorroGetRandomSkill(isBerserked);
  while (skill == lastSkillType) skill = MorroGetRandomSkill(isBerserked);
  if (!isBerserked || useBombSKill) {
    const float noRush = isBerserked ? 2 * kNoRushHealth : kNoRushHealth;
    if (skill == SKILL_TYPE::RUSH && GetHealth() <= noRush) {
      // The replacement is one of the four skills that follow RUSH in the enum, so BOMB2, at RUSH
      // + 5, cannot come from here.
      skill = static_cast<SKILL_TYPE>(static_cast<int>(SKILL_TYPE::RUSH) + Between(1, 4));
    }
  } else {
    skill = SKILL_TYPE::BOMB2;
    useBombSKill = true;
  }
  curSkillType = skill;
  if (GamePlayData::Get().isBossPlay && skill != SKILL_TYPE::RUSH && GetHealth() >= kStarBallHealth) {
    starBallTask.Restart(StarBallProcess());
  }
  switch (skill) {
    case SKILL_TYPE::RUSH: StartSkillRush(); break;
    case SKILL_TYPE::MISSILE: StartSkillMissile(); break;
    case SKILL_TYPE::MISSILE_3: StartSkillThreeMissile(); break;
    case SKILL_TYPE::PICO: StartSkillPco(); break;
    case SKILL_TYPE::AIRPICO: StartSkillAirPco(); break;
    case SKILL_TYPE::BOMB2: StartSkillBomb2(); break;
    case SKILL_TYPE::BOMB: StartSkillBomb(); break;
    default: break;
  }
}

// RUSH and BOMB fall through to the default, so their coroutines are not stopped here and run on
// to their own end. The bell is put away whatever the skill was.
void BossA::SkillEnd() {
  BellAnimation(false, {}, false);
  switch (curSkillType) {
    case SKILL_TYPE::MISSILE:
    case SKILL_TYPE::MISSILE_3:
    case SKILL_TYPE::PICO:
    case SKILL_TYPE::AIRPICO:
    case SKILL_TYPE::BOMB2: skillTask.Stop(); break;
    default: break;
  }
}

int BossA::GetRandomMissileItemNumber() {
  const int draw = Between(0, 99);
  float sum = 0;
  for (int i = 0; i < 3; ++i) {
    sum += kMissileItemProbability[i];
    if (static_cast<float>(draw) <= sum) return 2 - i;
  }
  return 0;
}

// Results 1 and 2 give the same bullet; only 0 gives "SB". A berserk boss draws again until the
// result is not 0, so its single missiles are always "BL2".
std::string BossA::GetMissileItemName() {
  missileItemNumber = GetRandomMissileItemNumber();
  while (isBerserked && missileItemNumber == 0) missileItemNumber = GetRandomMissileItemNumber();
  if (missileItemNumber == 0) return "SB";
  return isBerserked ? "BL2" : "BL1";
}

// SkillThreeMissileProcess passes true for just one shot of the three. That one becomes "SB", or
// "WA" in 10 of 100 draws while not berserk; the other two are the "BL" kind.
std::string BossA::GetThreeMissileItemName(bool bullet) {
  if (!bullet) return isBerserked ? "BL2" : "BL1";
  if (isBerserked) return "SB";
  return Between(0, 99) < 10 ? "WA" : "SB";
}

std::string BossA::PicoName() { return Between(0, 99) < 25 ? "PCO_2" : "PCO_1"; }

// --- the star ball that comes with most skills ---

Task BossA::StarBallProcess() {
  co_await Wait(0.1f * static_cast<float>(Between(1, 15)));
  // The delay is 0.1 to 1.5 s, and the fight may have left PLAY meanwhile, so the status is
  // checked before anything is placed.
  if (bossStatus != BOSS_STATUS::PLAY) co_return;
  const bool high = Between(0, 1) == 1;
  const float height = high ? 6 : 3.5f;
  Player& runner = Runner();
  Objects().SetNewBossItem(high ? "SB" : "SBB", runner.GetX() + 65, height, 1.7f, height, runner.GetNowSpeed(), false,
                           1);
}

// --- rush ---

void BossA::RushRotate(float time, float rotate) {
  // The coin toss also fixes the height of the next pass, because AimRush reads rushRan: 1 tilts
  // the boss and goes low, 0 keeps it level and goes high. It must therefore run before AimRush.
  rushRan = Between(0, 1);
  if (rushRan == 1) {
    StartRotating(time, rotate);
  } else {
    SetAngle(0);
  }
}

// Works in x relative to the runner but in absolute y, and aims at the runner's own x. With the
// boss 40 ahead at height 27, speed 50 and a low pass, the way is (-40, -30), its velocity (-40,
// -30), and a runner speed of 20 makes that (-20, -30).
void BossA::AimRush(float speed) {
  Player& runner = Runner();
  const Vec2 boss{GetX() - runner.GetX(), GetY()};
  endMovePos = {0, rushRan == 1 ? kRushLowY : kRushHighY};
  const Vec2 toward = endMovePos - boss;
  // A zero vector cannot be normalised, so a boss already on the target point heads straight in
  // negative x.
  distanceNormalize = (glm::length(toward) > 0 ? glm::normalize(toward) : Vec2{-1, 0}) * speed;
  distanceNormalize.x += runner.GetNowSpeed();
  isHitChecked = false;
  rushStep = RUSH_STEP::MOVE;
  Audio().PlaySound("SFX_EFFECT_BOSS_DASH");
}

// With too little time left another skill is drawn. The return keeps the rush from then restarting
// skillTask over the skill that was just started.
void BossA::StartSkillRush() {
  if (durationCurSec < kRushLeftSec) {
    StartSkill(SKILL_TYPE::NONE);
    return;
  }
  RushRotate(0.5f, 15);
  skillTask.Restart(SkillRushProcess());
}

Task BossA::SkillRushProcess() {
  isRush = false;
  StartAnimation("ready_rush", false);
  StartMoving(ACTION_STEP::NONE, baseDx + 10, baseDy + 5, 0.5f, 0);
  co_await WaitForAnimation();
  co_await Wait(0.2f);

  isRush = true;
  AimRush(Level(kRushSpeed));
  SetAction(ACTION_STEP::SKILL);
  StartRushBossterEffect();
  StartAnimation(Between(0, 1) == 1 ? "attack_rush2" : "attack_rush", true);
  co_await Wait(1.9f);

  // The check stands before the camera offset and the mirrored scale are set, so leaving here has
  // neither of them to undo.
  if (bossStatus != BOSS_STATUS::PLAY) co_return;
  rushStep = RUSH_STEP::READY;
  // The second pass comes from the other side: a negative moveX, the mirrored scale and a tilt of
  // -15 instead of 15. RushRotate tosses again, so this pass may take the other height.
  moveX = -70;
  moveY = baseDy + 5;
  GameCameraManager::Instance()->SetCameraTechOffset(40, 0, 1.8f);
  GetNode().SetLocalScale(scaleFlipX);
  RushRotate(0.5f, -15);
  co_await Wait(0.3f);

  // The return pass is 10 faster, 60 at level 1 and 90 at level 7.
  AimRush(Level(kRushSpeed) + 10);
  co_await Wait(2);

  GameCameraManager::Instance()->SetCameraTechOffset(0, 0, 2);
  GetNode().SetLocalScale(1, 1, 1);
  rushStep = RUSH_STEP::END;
  SetAction(ACTION_STEP::SKILL_END);
}

// --- single missiles ---

void BossA::StartSkillMissile() { skillTask.Restart(SkillMissileProcess()); }

Task BossA::SkillMissileProcess() {
  skillStepCount = 0;
  SetAction(ACTION_STEP::SKILL);
  missileSpeed = Level(kMissileSpeed);
  for (; skillStepCount <= 2; ++skillStepCount) {
    StartAnimation("ready_missile", false);
    if (Between(0, 1) == 1) {
      missileDy = 7;
      StartRotating(0.5f, 5);
    } else {
      missileDy = 20;
    }
    co_await WaitForAnimation();
    // Drawn once per volley, so its shots share one code. Only the first shot of an "SB" volley
    // can turn into "WA", and then at full scale.
    missileName = GetMissileItemName();
    for (missileCount = 0; missileCount < static_cast<int>(Level(kMissileCount)); ++missileCount) {
      StartAnimation("attack_missile", true);
      Audio().PlaySound("SFX_EFFECT_BOSS_CANNON_ONE");
      co_await Wait(0.1f);
      RestartEffect(MuzzleEffect());
      std::string code = missileName;
      float scale = 0.8f;
      if (missileCount == 0 && !isBerserked && missileName == "SB" && Between(0, 99) <= 10) {
        code = "WA";
        scale = 1;
      }
      // The height is taken from baseDy and not from the boss's current y, so the shots of a
      // volley start level with one another.
      PlaceShot(code, GetX() + kMuzzleDx, baseDy + kMuzzleDy, scale, missileDy, missileSpeed, bossLevel);
      co_await Wait(0.05f);
    }
    StartAnimation("idle", true);
    StartRotating(Level(kMissileDelay), 0);
    co_await Wait(Level(kMissileDelay));
  }
  SwitchEffect(MuzzleEffect(), false);
  SetAction(ACTION_STEP::SKILL_END);
}

// --- triple missiles ---

void BossA::StartSkillThreeMissile() { skillTask.Restart(SkillThreeMissileProcess()); }

Task BossA::SkillThreeMissileProcess() {
  skillStepCount = 0;
  missileSpeed = Level(kThreeMissileSpeed);
  for (; skillStepCount <= 2; ++skillStepCount) {
    StartAnimation("ready_missile_3", false);
    co_await WaitForAnimation();
    StartAnimation("attack_missile_3", false);
    Audio().PlaySound("SFX_EFFECT_BOSS_CANNON_THREE");
    co_await Wait(0.1f);
    RestartEffect(EFFECT_INDEX_ATTACK_MISSILE_3);
    const int chosen = Between(0, 2);
    for (int i = 0; i < 3; ++i) {
      const auto step = static_cast<float>(i);
      // The shots start in a slant, each 2 further out and 2 lower than the one before: 6, 8 and
      // 10 ahead of the boss.
      PlaceShot(GetThreeMissileItemName(i == chosen), GetX() + kMuzzleDx + 2 * step, baseDy + kMuzzleDy - 2 * step,
                0.8f, kThreeMissileY[i], missileSpeed, bossLevel);
    }
    co_await WaitForAnimation();
    StartAnimation("idle", true);
    co_await Wait(1);
  }
  SwitchEffect(EFFECT_INDEX_ATTACK_MISSILE_3, false);
  SetAction(ACTION_STEP::SKILL_END);
}

// --- ground picos ---

void BossA::StartSkillPco() {
  pcoSummonCount = 0;
  StartMoving(ACTION_STEP::SKILL, baseDx - 12, baseDy, 0.433f, 0);
  GameCameraManager::Instance()->SetCameraTechOffset(12, 0, 0.433f);
  skillTask.Restart(SkillPcoProcess());
}

Task BossA::SkillPcoProcess() {
  // The cast to int gives "-20" rather than "-20.000000". Both pico skills write to
  // frontPcoOption, so each sets its own DX before summoning.
  frontPcoOption["DX"] = std::to_string(static_cast<int>(Level(kPcoFrontSpeed)));
  frontPcoOption["TIX"] = "-80";
  backPcoOption["DX"] = std::to_string(static_cast<int>(Level(kPcoBackSpeed)));
  StartAnimation("ready_smallbell", false);
  co_await Wait(0.2f);
  BellAnimation(true, "ready_smallbell", false);
  co_await Wait(0.433f);
  SetAction(ACTION_STEP::SKILL);
  StartAnimation("idle_smallbell", true);
  BellAnimation(true, "idle_smallbell", true);
  co_await Wait(0.5f);

  for (; pcoSummonCount <= 2; ++pcoSummonCount) {
    tmpPcoArrow = Between(0, 1);
    tmpPcoCount = static_cast<int>(Level(kPcoCount));
    for (int i = 0; i < tmpPcoCount; ++i) {
      // Picos come in pairs of one kind.
      if (i % 2 == 0) tmpString = PicoName();
      // The runner moves on between the frames, so its position is read anew for each pico. Four
      // picos ahead of it get the offsets 62, 68, 74 and 80, four behind it -45, -51, -57 and -63.
      const float x = tmpPcoArrow == 0 ? Runner().GetX() + 62 + 6.0f * static_cast<float>(i)
                                       : Runner().GetX() - 45 - 6.0f * static_cast<float>(i);
      SummonPico(x, 4, tmpPcoArrow == 0 ? frontPcoOption : backPcoOption);
      co_await NextFrame();
    }
    co_await Wait(2.2f);
  }
  co_await Wait(1.5f);
  Objects().RemoveAllFieldMonsters();
  SetAction(ACTION_STEP::SKILL_END);
}

// --- air picos ---

void BossA::StartSkillAirPco() { skillTask.Restart(SkillAirPcoProcess()); }

Task BossA::SkillAirPcoProcess() {
  pcoSummonCount = 0;
  frontPcoOption["DX"] = std::to_string(static_cast<int>(Level(kAirPcoSpeed)));
  frontPcoOption["TIX"] = "-80";
  StartAnimation("ready_bigbell", false);
  co_await WaitForAnimation();
  StartAnimation("idle_bigbell", true);
  co_await Wait(0.2f);
  BellAnimation(true, "ready_smallbell", false);
  co_await Wait(0.433f);
  BellAnimation(true, "idle_bigbell", true);
  SetAction(ACTION_STEP::SKILL);

  for (; pcoSummonCount <= 2; ++pcoSummonCount) {
    tmpPcoCount = static_cast<int>(Level(kAirPcoCount));
    // Each wave is one column wider than the last. A column is summoned whole in one frame, its
    // picos at heights 4, 8 and, from level 3, 12.
    for (int column = 0; column <= pcoSummonCount; ++column) {
      if (column % 2 == 0) tmpString = PicoName();
      const float x = Runner().GetX() + 80 + 5.0f * static_cast<float>(column);
      for (int i = 0; i < tmpPcoCount; ++i) SummonPico(x, 4 + 4.0f * static_cast<float>(i), frontPcoOption);
      co_await NextFrame();
    }
    co_await Wait(1.5f);
  }
  co_await Wait(1.5f);
  SetAction(ACTION_STEP::SKILL_END);
}

// --- the berserk bomb ---

void BossA::StartSkillBomb2() { skillTask.Restart(SkillBomb2Process()); }

Task BossA::SkillBomb2Process() {
  StartAnimation("ready_bomb_2", false);
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_2, false);
  co_await WaitForAnimation();
  // The level is already in the speed, so the shot itself is placed with a fixed 1 instead of
  // bossLevel.
  PlaceShot("BB2", GetX() + 5, 14.5f, 1, 4, Level(kBombSpeed), 1);
  StartAnimation("attack_bomb_2", false);
  co_await WaitForAnimation();
  TutorialText("A_TEXT_TUTORIAL_BOSS_FIRST_MISSILE");
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_2, true);
  StartAnimation("end_bomb", false);
  co_await WaitForAnimation();
  SetAction(ACTION_STEP::SKILL_END);
}

// --- the time-up bomb ---

void BossA::StartSkillBomb() { skillTask.Restart(SkillBombProcess()); }

// It reports no SKILL_END: the boss drifts back to idle and, 2.5 s later, the finish animation of
// the result panel takes over, provided that the panel exists.
Task BossA::SkillBombProcess() {
  StartAnimation("ready_bomb", false);
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_2, false);
  co_await WaitForAnimation();
  Audio().PlaySound("SFX_EFFECT_BOSS_FAIL");
  StartAnimation("attack_bomb", false);
  co_await WaitForAnimation();
  Player& runner = Runner();
  // Placed only after the attack animation, from where the runner is by then. Its speed follows
  // the runner's: 20 gives 46.
  PlaceShot(isBerserked ? "BB1_B" : "BB1", runner.GetX() + 25, baseDy + 80, 1, -100, runner.GetNowSpeed() * 2.3f, 1);
  SwitchEffect(EFFECT_INDEX_IDLE_BOOSTER_2, true);
  StartAnimation("end_bomb", false);
  co_await WaitForAnimation();
  StartAnimation("idle", true);
  StartMoving(ACTION_STEP::NONE, baseDx - 5.5f, baseDy - 3, 1, 0);
  co_await Wait(2.5f);
  if (UIGamePlayBossA* hud = Hud(); hud && hud->uiResultBoss) hud->uiResultBoss->InitBossFinishAni();
}

}  // namespace tambrel
