// An item's frame: its bounce out of a box, its flight, and what it does to the runner it meets.

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_item.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// The point of an item that lands lies this far below its middle.
constexpr float kFootDepth = 1.5f;
// Just inside the left edge of a column.
constexpr float kColumnEdgeInset = 0.001f;
// Each landing takes some of a box's star ball's spin and bounce, until it lies still.
constexpr float kSpinLossPerLanding = 320;
constexpr float kBounceKeep = 0.7f;
constexpr float kBounceLeast = 20;
constexpr float kBossHitEffectSec = 1;
// A time-up bomb goes off below this height wherever the runner is.
constexpr float kTimeUpBombHeight = 18;
// The dash bomb holds this far ahead of the runner before it dives in.
constexpr float kDashBombLead = 40;

void PlaySound(std::string_view name) {
  if (const Ref<GamePlay> gamePlay = GamePlay::Instance()) gamePlay->audioManager->PlaySound(name);
}

}  // namespace

void BossItem::Refresh(Player& player) {
  if (!isAlive) {
    if (isTargeting && targetBoss) {
      SetX(targetBoss->GetBodyBoneWorldX());
      RenderPos();
    }
    return;
  }
  if (isAppearing) {
    RefreshAppearing();
    return;
  }
  if (isAppearJumpLand) {
    RefreshLying(player);
    return;
  }
  RefreshFlying(player);
}

void BossItem::RefreshAppearing() {
  RefreshMovingDatas();
  if (IsFall()) {
    LandingTest();
    if (isAppearJumpLand) {
      const float landY = MapDataManager::Instance()->GetLandingPosY(GetFrontX());
      SetY(landY + kFootDepth);
      rotValue -= kSpinLossPerLanding;
      appearLastJump *= kBounceKeep;
      if (appearLastJump < kBounceLeast) {
        rotValue = 0;
        isRotating = false;
        isAppearing = false;
        ShowShadow(true);
        SetItemEffect(EFFECT_INDEX_STARBALL, true);
      } else {
        SetJump(appearLastJump);
      }
    }
    if (targetBoss) {
      hitbox.RefreshData(GetX(), GetY(), GetDx());
      targetBoss->RefreshHitBox();
      if (hitbox.IsHit(targetBoss->hitbox)) {
        targetBoss->Damage(BossCommon::BOSS_HIT_DAMAGE_STARBALL, 2);
        GameGlobalEffectManager::Instance()->StartEffect(EffectKind::BOSS_HIT, GetX(), GetY(), kBossHitEffectSec);
        isAlive = false;
        SetActive(false);
        return;
      }
    }
  }
  RenderPos();
}

// A point inside the land counts only when the column's own left edge is land too and it is no raised tier; otherwise
// the item keeps what it was.
void BossItem::LandingTest() {
  const MapDataManager& map = *MapDataManager::Instance();
  const float footY = GetY() - kFootDepth;
  const int front = GetFrontIndexX();
  if (map.IsCorrectLanding(GetFrontX(), GetLastFrontX(), footY, GetLastY() - kFootDepth, front)) {
    isAppearJumpLand = true;
  } else if (map.IsInnerLand(GetFrontX(), footY)) {
    if (map.IsInnerLand(static_cast<float>(front) * kTileSize - kColumnEdgeInset, footY) &&
        !map.IsTierUpIndexX(front, true)) {
      isAppearJumpLand = true;
    }
  } else {
    isAppearJumpLand = false;
  }
}

// A box's star ball that lies still is picked up by the runner and flies into the boss.
void BossItem::RefreshLying(Player& player) {
  hitbox.RefreshData(GetX(), GetY(), GetDx());
  player.RefreshHitBox();
  if (!hitbox.IsHit(player.hitbox)) return;
  if (targetBoss && targetBoss->IsRush()) {
    StartStarBallProcess();
  } else {
    StartBossAttackProcess();
  }
  isAlive = false;
}

void BossItem::RefreshFlying(Player& player) {
  if (actionStep == ACTION_STEP::MOVE) {
    SetMoveDx(distanceNormalize.x);
    SetMoveDyWithoutG(distanceNormalize.y);
    RefreshMovingDatas();
  } else if (actionStep == ACTION_STEP::IDLE) {
    AimAtRunner(player);
  }

  if (bombStep == BOMB_STEP::READY) {
    SetX(player.GetX() + kDashBombLead);
    RefreshMovingDatas();
  } else if (bombStep == BOMB_STEP::MAKE) {
    bombMove.Restart(MovingProcess());
    bombStep = BOMB_STEP::MOVE_DOWN;
  }

  if (booster_down) {
    const int booster = bombStep == BOMB_STEP::MOVE_DOWN ? EFFECT_INDEX_IDLE_BOOSTER : EFFECT_INDEX_RUSH_BOOSTER;
    EffectObjsRenderPos(booster, booster_down.WorldX(), booster_down.WorldY(), 0, booster_down.WorldRotation(), 0, 0);
  }

  if (!isHitChecked && !player.IsDying()) TouchRunner(player);
  if (IsActiveSelf()) RenderPos();
}

// Aimed once at the runner; the runner's own speed is added, so that a slow item waits in its path.
void BossItem::AimAtRunner(Player& player) {
  endMovePos.x = player.GetX() + addPlayerX;
  const Vec3 toTarget = endMovePos - Vec3(GetX(), GetY(), 0);
  const float distance = glm::length(toTarget);
  distanceNormalize = distance > 0 ? toTarget / distance * speed : Vec3(0);
  distanceNormalize.x += player.GetNowSpeed();
  actionStep = ACTION_STEP::MOVE;
}

void BossItem::TouchRunner(Player& player) {
  hitbox.RefreshData(GetX(), GetY(), GetDx());
  player.RefreshHitBox();
  tmpHitDir = hitbox.GetHitDir(player.hitbox_Monster, player.GetDx() - GetDx(), player.GetDy() - GetDy());
  const bool isTimeUpBomb = bossItemCode.starts_with("BB1");
  if (tmpHitDir == FieldHitBox::SIDE::NONE && !(isTimeUpBomb && GetY() < kTimeUpBombHeight)) return;
  isHitChecked = true;

  if (bossItemCode == "WA") {
    if (targetBoss) {
      targetBoss->DamagePlayer(BossCommon::BOSS_HIT_WATCH_TIME, 1);
      targetBoss->TutorialText("A_TEXT_TUTORIAL_BOSS_HIT_WATCH");
    }
    player.StartBossPickUpClockEffect();
    SetActive(false);
  } else if (bossItemCode == "SB" || (bossItemCode != "BB2" && player.IsGlide())) {
    // The runner sends star balls back, and by gliding also bullets, boxes and time-up bombs.
    if (targetBoss && targetBoss->IsRush()) {
      StartStarBallProcess();
    } else {
      StartBossAttackProcess();
    }
    PlaySound("SFX_EFFECT_BOSS_STARBALL_ATTACK");
  } else if (bossItemCode == "SBB") {
    boxOpen.Restart(StartBoxOpenProcess());
  } else if (isTimeUpBomb) {
    dropDown.Restart(PlayerDropDownProcess());
  } else if (bossItemCode == "BL1" || bossItemCode == "BL2" || bossItemCode == "BB2") {
    if (targetBoss) {
      targetBoss->DamagePlayer(BossCommon::BOSS_ATTACK_MISSILE, -1);
      if (bossItemCode != "BB2") targetBoss->TutorialText("A_TEXT_TUTORIAL_BOSS_BULLET_DAMAGE");
    }
  }
}

}  // namespace tambrel
