/*
 * Takes a monster from its last hit to its disappearance. DieWithWingStar gives the rewards and
 * then calls Die, which counts the kill, stops the alarm and picks the ending: a bubble pop, the
 * boss object's own death, a fade, or a body that is thrown, spun and scaled away. The last damage
 * type steers the throw, spin, swelling and sound, so it has to be set before any of these run.
 * isAlive guards both entries, so a second death in a row does nothing.
 */
#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/web/state/game_play_data.h"
#include "engine/scene/time.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

using Hit = Monster::DAMAGE_TYPE;

bool IsCrash(Hit type) { return type == Hit::CRASH || type == Hit::GLIDECRASH; }

// In degrees a second.
float SpinRate(Hit type, bool isBossObject) {
  // A headed monster turns one way and a crashed or stamped one the other; at 720, half a second
  // makes one full turn. A plain press does not spin.
  if (type == Hit::HEADING || type == Hit::POWERHEADING) return 720;
  if (IsCrash(type)) return isBossObject ? -1620 : -720;
  return type == Hit::STAMP ? -720 : 0;
}

void ShowPop(EffectKind effect, const Monster& bubble) {
  GameGlobalEffectManager::Instance()->StartEffect(effect, bubble.GetX(), bubble.GetY() + 2.6f, 1);
}

}  // namespace

void Monster::DieWithWingStar(bool isAddScore) {
  if (!state.isAlive) return;
  if (IsBubble()) {
    // A bubble box finishes here without Die, so it is not counted as a kill and plays no die
    // animation.
    state.isAlive = false;
    BubbleAddScore();
    ShowPop(EffectKind::BUBBLEPOP_02, *this);
    MonsterOff();
    return;
  }
  // This score is given whatever isAddScore says, and in a battle too.
  if (kind->Is(MonsterKind::Family::RingCandy)) {
    AddBubbleLikeScore(GetScorePoint());
  } else if (!GamePlay::IsBattle()) {
    CreateWingStar();
    if (isAddScore) AddScore();
    if (IsGoldenMonster()) RecoverCapsuleEnergy();
  }
  Die();
}

void Monster::Die() {
  if (!state.isAlive) return;
  GamePlay& run = *GamePlay::Instance();
  // Fling reads this player's speed without a check, so a death that no runner caused is put down
  // to the local runner.
  if (!state.lastHitPlayer) state.lastHitPlayer = run.LocalRunner();
  if (run.IsCorrectSkillCondition("KILLMONSTER")) run.LocalRunner().AddSkillPoint(run.recoverSkillPoint, false);
  CountKill();

  state.isFlyObject = true;
  state.isAlive = false;
  alarm.Stop();
  StartAnimation("die", false);
  if (charAni) {
    charAni->StopEffect(NORMAL_EFFECT_INDEX_ANGRY);
    charAni->StopEffect(NORMAL_EFFECT_INDEX_RUNAWAY);
  }

  // The bubble comes first: a changed monster pops even when it is a boss object.
  if (state.isBubbleChanged) {
    ShowPop(EffectKind::BUBBLEPOP_01, *this);
    MonsterOff();
  } else if (state.isBossObject) {
    DieAsBossObject();
  } else if (kind->Is(MonsterKind::Family::RingCandy)) {
    if (charAni) charAni->FadeOutColor();
  } else {
    const Hit type = state.lastDamageType;
    StartTask(DieProcess());
    StartTask(GiantProcess(type));
    Fling();
    if (state.isBattleObject) AddHuntingPoint();
    if (type == Hit::STAMP || type == Hit::POWERHEADING) StartTask(BonusDieProcess());
  }
}

void Monster::CountKill() const {
  GamePlay& run = *GamePlay::Instance();
  MissionCounters& counters = run.counters;
  if (IsPcoMonster()) {
    counters.picopicoCount += IsGoldenMonster() && run.IsGoldenPicoDoubleCount() ? 2 : 1;
  } else if (!kind->Is(MonsterKind::Family::Ghost)) {
    ++counters.monsterCount_inplay;
    if (IsGoldenMonster()) ++counters.goldmonsterCount_inplay;
  }
  // This stands outside the branches, so a ghost, which adds to no other counter, still counts
  // here during a glide.
  if (run.LocalRunner().IsGlide()) ++counters.glideMonsterCount;
}

void Monster::Fling() {
  const Hit type = state.lastDamageType;
  // These two deaths are not thrown; their body stays under the control of BonusDieProcess.
  if (type == Hit::POWERHEADING || (type == Hit::STAMP && GamePlayData::Get().isBonusPlay)) return;
  struct Throw {
    float shareOfRunnerSpeed;
    float jump;
  };
  // At a runner speed of 20 a crash throws the body at 41, ahead of the runner, while a heading
  // gives 5.6 and the rest 8.4, so the runner leaves those behind.
  const Throw fling = IsCrash(type) ? Throw{2.05f, 51} : type == Hit::HEADING ? Throw{0.28f, 45} : Throw{0.42f, 27};
  SetMoveDx(state.lastHitPlayer->GetNowSpeed() * fling.shareOfRunnerSpeed);
  SetJump(fling.jump);
}

// Moves and spins the body until it is switched off.
Task Monster::DieProcess() {
  const float spinRate = SpinRate(state.lastDamageType, state.isBossObject);
  SetAngle(0);
  co_await NextFrame();
  for (float angle = 0;;) {
    co_await NextFrame();
    // Refresh returns at once for a dead monster, so the body has to be moved and drawn from here.
    RefreshMovingDatas();
    RenderPos();
    angle += spinRate * StageClock::Get().deltaTime;
    SetAngle(angle);
  }
}

// It swells towards the camera, and then shrinks away.
Task Monster::GiantProcess(DAMAGE_TYPE type) {
  const float growth = IsCrash(type) ? 0.25f : 0.3f;
  co_await Swell(1, growth, IsCrash(type) ? 0.3f : 0.1f);
  co_await Seconds(0.25f);
  // The change is the negative of the size reached, which brings it to zero: a crash goes from 1
  // to 1.25 and then to 0, about 2.2 seconds in all with the pause.
  co_await Swell(1 + growth, -(1 + growth), IsCrash(type) ? 1.65f : 1.6f);
}

Task Monster::Swell(float from, float change, float seconds) {
  const float startTime = Time::Now();
  while (true) {
    // Capping the time makes the last pass land exactly on the end size, and it is also what lets
    // the equality test below end the loop.
    const float elapsed = std::min(Time::Now() - startTime, seconds);
    const float size = MathDatas::easeInOut(elapsed, from, change, 1, seconds);
    GetNode().SetLocalScale(Vec3(size));
    SetZ(-size);
    if (elapsed == seconds) co_return;
    co_await NextFrame();
  }
}

void Monster::SoundPlay_MonsterDie() const {
  const bool isHeaded = state.lastDamageType == Hit::HEADING || state.lastDamageType == Hit::POWERHEADING;
  std::string_view sound = isHeaded ? "SFX_KILL_MONSTER_UP" : "SFX_KILL_MONSTER";
  // In a battle these two codes replace the sound chosen by the kind of hit.
  if (state.isBattleObject && monsterCode == "PCO_2") sound = "SFX_GUILD_PICO_POISON";
  if (state.isBattleObject && monsterCode == "PCO_3") sound = "SFX_GUILD_PICO_GOLDEN";
  GamePlay::Instance()->audioManager->PlaySound(sound);
}

}  // namespace tambrel
