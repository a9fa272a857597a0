/*
 * Moves the boss each frame, tests its contact with the runner and settles damage on both sides.
 * Refresh first decides the position, then runs the shared refresh, and only then looks for
 * contact, so the hit test sees this frame's place. CheckHit leads to Damage when the runner comes
 * from above or below and to DamagePlayer otherwise; Damage starts the defeat once health is used
 * up. isBerserked doubles the amounts in both directions.
 */
#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_a.h"
#include "run/boss/ui_boss_hp_gauge.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A runner set back on the boss's top or below its bottom stands this far clear of it.
constexpr float kContactClearance = 0.2f;
constexpr float kHitEffectSec = 1;
// The first move of the opening brings it home from far ahead.
constexpr float kHomeFlightSec = 2.5f;

// The HUD, its info panel and the gauge may each be absent; then nothing is drawn.
void RefreshHpGauge(const BossA& boss, bool withHit) {
  UIGamePlayBossA* hud = BossA::Hud();
  if (hud && hud->bossInfo && hud->bossInfo->bossHpGauge)
    hud->bossInfo->bossHpGauge->Refresh(boss.GetHealth(), withHit);
}

}  // namespace

void BossA::Refresh(Player& player) {
  const bool isRushSkill = actionStep == ACTION_STEP::SKILL && curSkillType == SKILL_TYPE::RUSH;
  if (isRushSkill && rushStep == RUSH_STEP::MOVE) {
    // Despite its name, distanceNormalize is used as a speed per second: an x of 12 over a frame
    // of 0.02 seconds moves the boss by 0.24.
    SetX(GetX() + distanceNormalize.x * StageClock::Get().deltaTime);
    SetY(GetY() + distanceNormalize.y * StageClock::Get().deltaTime);
  } else if (isRushSkill && rushStep != RUSH_STEP::READY) {
    // Where the last pass left it.
  } else if (bossStatus == BOSS_STATUS::OPENING && openingStep == OPENING_STEP::START) {
    // Moving on to READY makes this happen once, and it is the step MovingProcessOpening expects
    // when the flight ends.
    openingStep = OPENING_STEP::READY;
    StartMoving(ACTION_STEP::NONE, baseDx, baseDy, kHomeFlightSec, 0);
  } else if (!(bossStatus == BOSS_STATUS::OPENING && openingStep == OPENING_STEP::NONE)) {
    // Across, the boss keeps its distance from the runner; its height is absolute, so the runner's
    // jumps do not lift it. A rush in its READY step is placed this way too.
    SetX(player.GetX() + moveX);
    SetY(moveY);
  }
  BossCommon::Refresh(player);
  if (!isHitChecked) CheckHit(player);
}

void BossA::CheckHit(Player& player) {
  // Both boxes are brought up to date first, since the boss has just moved.
  RefreshHitBox();
  player.RefreshHitBox();
  const auto side = hitbox.GetHitDir(player.hitbox_Monster, player.GetDx(), player.GetDy());
  // A miss leaves the flag clear, so the test is repeated next frame. A hit sets it, and no
  // further contact counts until it is cleared again.
  if (side == FieldHitBox::SIDE::NONE) return;
  isHitChecked = true;
  switch (side) {
    case FieldHitBox::SIDE::TOP:
      distanceHitGap = player.hitbox_Monster.bottom - player.GetY();
      player.SetY(hitbox.top + distanceHitGap - kContactClearance);
      player.JumpByMonster(false, false);
      // Type -1 marks body contact, which is not counted as an item.
      Damage(BOSS_HIT_DAMAGE_TOP, -1);
      GameGlobalEffectManager::Instance()->StartEffect(EffectKind::MONSTER_HIT_1, player.GetX(), player.GetY(),
                                                       kHitEffectSec);
      break;
    case FieldHitBox::SIDE::BOTTOM:
      distanceHitGap = player.hitbox_Monster.top - player.GetY();
      player.SetY(hitbox.bottom - distanceHitGap + kContactClearance);
      player.HeadingByMonster();
      Damage(BOSS_HIT_DAMAGE_BOTTOM, -1);
      GameGlobalEffectManager::Instance()->StartEffect(EffectKind::MONSTER_HIT_2, GetCenterX(), GetCenterY(),
                                                       kHitEffectSec);
      break;
    // Meeting the boss from any other side hurts the runner and leaves the boss unharmed.
    default: DamagePlayer(BOSS_ATTACK_CRASH, -1); break;
  }
}

void BossA::RefreshEffectObjs() {
  // Must agree with the boosters that are switched on: the rush pair is lit in the rush skill and
  // in the first two opening moves.
  const bool isRushLook = (actionStep == ACTION_STEP::SKILL && curSkillType == SKILL_TYPE::RUSH) ||
                          openingStep == OPENING_STEP::MOVE_1 || openingStep == OPENING_STEP::MOVE_2;
  if (isRushLook) {
    PlaceEffectAt(EFFECT_INDEX_RUSH_BOOSTER_1, booster_top, 0, 0, true, false);
    PlaceEffectAt(EFFECT_INDEX_RUSH_BOOSTER_2, booster_down, 0, 0, true, false);
    if (head_front && booster_down) {
      // The two bodies need different offsets: with the head at (30, 12) the effect goes to (25,
      // 3), or to (28, 3) when berserk.
      const Vec2 front = head_front.WorldPosition() + (isBerserked ? Vec2{-2, -9} : Vec2{-5, -9});
      EffectObjsRenderPos(EFFECT_INDEX_RUSH_FRONT, front.x, front.y, 0, booster_down.WorldRotation(), 0, 0);
    }
  } else {
    PlaceEffectAt(EFFECT_INDEX_IDLE_BOOSTER_1, booster_top, 0, 0, true, true);
    PlaceEffectAt(EFFECT_INDEX_IDLE_BOOSTER_2, booster_down, 0, 0, true, true);
  }
  if (actionStep == ACTION_STEP::SKILL && (curSkillType == SKILL_TYPE::PICO || curSkillType == SKILL_TYPE::AIRPICO)) {
    PlaceEffectAt(EFFECT_INDEX_BELL_PIG, bell_center, -23.6f, 6.9f, true, false);
  }
  if (isBerserked) {
    PlaceEffectAt(EFFECT_INDEX_AURORA, head_back, -1, 0, false, true);
    PlaceEffectAt(EFFECT_INDEX_FIRE_EYE, head_eye, 0, 0, true, false);
  }
}

// Without the bone or the effect nothing is moved. The offset is added in world units and does not
// turn with the bone.
void BossA::PlaceEffectAt(int index, const Bone& bone, float dx, float dy, bool withRotation, bool withScale) {
  if (!bone || index >= static_cast<int>(effectObjs.size())) return;
  const Vec2 at = bone.WorldPosition();
  const Vec2 scale = withScale ? bone.WorldScale() : Vec2{0, 0};
  EffectObjsRenderPos(index, at.x + dx, at.y + dy, 0, withRotation ? bone.WorldRotation() : 0, scale.x, scale.y);
}

void BossA::Damage(float damage, int type) {
  // Health is taken off first, so the gauge and the test for death below see the new value. A blow
  // of 5 counts 10 while berserk.
  BossCommon::Damage(isBerserked ? 2 * damage : damage, type);
  if (type != -1) SetBossItemCount(type, 1);
  RefreshHpGauge(*this, true);
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_STARBALL_ATTACK");
  // Later hits are still counted and heard, but bring no flash and no second defeat.
  if (bossStatus == BOSS_STATUS::CLEAR) return;
  if (charAni) charAni->StartAlertEffect(0.5f);
  if (GetHealth() <= 0) StartBossDie();
}

void BossA::Recovery(float recovery) {
  BossCommon::Recovery(recovery);
  // Healing is counted as type 0, the count that BossHiddenMissionCheck reports as STA_POISONPICO.
  SetBossItemCount(0, 1);
  RefreshHpGauge(*this, false);
}

void BossA::DamagePlayer(float damage, int type) {
  // A ghost is passed over entirely: no damage, no shake, no count.
  if (targetPlayer && targetPlayer->IsGhost()) return;
  const float value = isBerserked ? 2 * damage : damage;
  BossCommon::DamagePlayer(value, type);
  // Harm is a negative amount, so -10 becomes -20 while berserk; zero or more brings no shake.
  // After the time is up the base call still runs, but without shake or hurt animation.
  if (value < 0 && bossStatus != BOSS_STATUS::OVER) {
    GameCameraManager::Instance()->ShakeCamera(0.7f, 0.25f, 0.5f, 80);
    // The amount has already gone to the base call, so 0 is passed here.
    if (targetPlayer) targetPlayer->DamageWithAnimation(0);
  }
  if (type >= 0) SetBossItemCount(type, 1);
}

}  // namespace tambrel
