// The dragon's attacks as field objects: their set-up and frame, and the balls, whose power meets the runner's shots.

#include "core/app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_e_bullet.h"
#include "run/boss/boss_e_item.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kEffectSec = 1;
constexpr float kFrontDepth = 21;
// A delayed attack waits beside its bone by so much.
constexpr float kBoneFollowDx = 3;
constexpr float kBoneFollowDy = 8;
constexpr float kSpearActivateSec = 0.433f;
// What a broken attack drops, and how.
constexpr float kImpactScale = 1.2f;
constexpr float kImpactSpeed = 5;

// Does nothing when the manager or the effect is not to be had, so callers need no check. With
// both speeds at 0 no movement is set.
void StartModeEffect(ModeEffectKind kind, float x, float y, float z, float scale, float angle, float speedX,
                     float speedY) {
  const Ref<GameGlobalEffectManager> effects = GameGlobalEffectManager::Instance();
  if (!effects) return;
  const Ref<GameGlobalEffect> effect = effects->StartModeEffect(kind, x, y, kEffectSec);
  if (!effect) return;
  effect->SetZ(z);
  effect->GetNode().SetLocalScale(Vec3(scale));
  effect->SetAngle(angle);
  if (speedX != 0 || speedY != 0) effect->SetMoving(speedX, speedY);
  effect->RenderPos();
}

}  // namespace

DEFINE_COMPONENT(BossEItem) { OPTIONAL_FIELDS(itemEffects, spineAnims, animators); }

// Sets the item up afresh, whatever it was before: effects, spines, scale, boxes and delay state
// are all reset before the type switches its own parts on. The boxes are sized in the switch and
// placed by RefreshBoxes at the end, so a new type must set its box before that call.
void BossEItem::Init(Type type, float itemPower, float x, float y, float dx, float dy, float angle, float itemDelay,
                     Bone followBone) {
  FieldObject::Init();
  for (int i = 0; i < static_cast<int>(itemEffects.size()); ++i) ShowItemEffect(i, false);
  for (const Ref<Skeleton>& spine : spineAnims) {
    if (spine) spine->SetActive(false);
  }
  itemType = type;
  power = itemPower;
  scaleDelta = delayScaleDelta = 0;
  targetScale = curScale = 1;
  GetNode().SetLocalScale(Vec3(1));
  isHitPlayer = false;
  chaseIndex = -1;
  SetX(x);
  SetY(y);
  delayFollowBone = {};
  hitbox = hitboxTop = hitboxBottom = FieldHitBox();
  SetLand();
  // A delayed item keeps its speeds in delayedDx and delayedDy and stands still; Refresh hands
  // them back when the delay is over.
  if (itemDelay > 0) {
    isDelay = true;
    delayedDx = dx;
    delayedDy = dy;
    delay = itemDelay;
    delayFollowBone = followBone;
    startTime = StageClock::Get().time;
    SetMoveDx(0);
    SetMoveDyWithoutG(0);
  } else {
    isDelay = false;
    SetMoveDx(dx);
    SetMoveDyWithoutG(dy);
  }
  isActivateDelay = false;
  SetAngle(angle);
  switch (type) {
    case Type::WaterBall:
    case Type::IceBall:
      ShowItemEffect(type == Type::WaterBall ? ITEM_INDEX_EFFECT_WATERBALL : ITEM_INDEX_EFFECT_ICEBALL, true);
      curScale = BossE::BALL_TARGET_MIN_SCALE;
      ChangeScaleByPower(false);
      // Twice the difference per second means the ball is full grown in half a second. Power 75
      // gives a target of 1.69, so it grows by 0.54 at 1.08 a second. At power 7.5 or less the
      // target equals the start and no growth is needed.
      if (targetScale != BossE::BALL_TARGET_MIN_SCALE) scaleDelta = 2 * (targetScale - BossE::BALL_TARGET_MIN_SCALE);
      break;
    case Type::WaterMirror:
    case Type::IceMirror: {
      const bool isIce = type == Type::IceMirror;
      ShowItemEffect(isIce ? ITEM_INDEX_EFFECT_ICEMIRROR : ITEM_INDEX_EFFECT_WATERMIRROR, true);
      StartMirrorSpine(isIce ? ITEM_INDEX_SPINE_ICEMIRROR : ITEM_INDEX_SPINE_WATERMIRROR, "init", false);
      // Three boxes stacked from 9.5 down to -9.5. The middle one overlaps each of the others by
      // half a unit, so there is no gap between them.
      hitbox.SetBoxRange(-3, 3, 6, -6);
      hitboxTop.SetBoxRange(-4, 4, 9.5f, 5.5f);
      hitboxBottom.SetBoxRange(-4, 4, -5.5f, -9.5f);
      break;
    }
    case Type::IceSpear:
      GetNode().SetLocalScale(Vec3(1));
      ShowItemEffect(ITEM_INDEX_EFFECT_ICESPEAR, true);
      // The spear has an empty box at first. Refresh widens it once the clock passes
      // activateDelay, which is a point in time counted from this Init and not from the end of
      // itemDelay.
      hitbox.SetBoxRange(0, 0, 0, 0);
      isActivateDelay = true;
      activateDelay = StageClock::Get().time + kSpearActivateSec;
      break;
    default: break;
  }
  RefreshBoxes();
}

void BossEItem::Refresh(Player& player) {
  if (!IsActiveSelf()) return;
  const float now = StageClock::Get().time;
  if (isDelay) {
    const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
    // The bone's coordinates are relative to the boss, so the boss's position is added. Without a
    // bone the item waits where Init placed it.
    if (delayFollowBone && boss) {
      SetX(boss->GetX() + delayFollowBone.WorldX() + kBoneFollowDx);
      SetY(boss->GetY() + delayFollowBone.WorldY() + kBoneFollowDy);
    }
    if (now > startTime + delay) {
      isDelay = false;
      if (itemType == Type::IceSpear) GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_ICESPEAR");
      SetMoveDx(delayedDx);
      SetMoveDyWithoutG(delayedDy);
      RefreshMovingDatas();
    }
  } else {
    RefreshMovingDatas();
  }
  if (isActivateDelay && now > activateDelay) {
    isActivateDelay = false;
    hitbox.SetBoxRange(-10, 10, 2.5f, -2.5f);
  }
  RenderPos();
  if (curScale != targetScale) {
    // While the item is delayed the rate is delayScaleDelta, which Init sets to 0, so a ball
    // starts to grow only after its release. The cap on the next lines applies to growth alone.
    const float rate = isDelay ? delayScaleDelta : scaleDelta;
    curScale += rate * StageClock::Get().deltaTime;
    if (rate > 0 && curScale > targetScale) curScale = targetScale;
    GetNode().SetLocalScale(Vec3(curScale));
  }
  switch (itemType) {
    case Type::WaterBall: RefreshBall(player, false); break;
    case Type::IceBall: RefreshBall(player, true); break;
    case Type::WaterMirror: RefreshMirror(player, false); break;
    case Type::IceMirror: RefreshMirror(player, true); break;
    case Type::IceSpear: RefreshIceSpear(player); break;
    default: break;
  }
}

void BossEItem::RefreshBoxes() {
  hitbox.RefreshData(GetX(), GetY(), GetDx());
  hitboxTop.RefreshData(GetX(), GetY(), GetDx());
  hitboxBottom.RefreshData(GetX(), GetY(), GetDx());
}

void BossEItem::RefreshBall(Player& player, bool isIce) {
  // Both sides may have moved since the last test, so both sets of boxes are brought up to date
  // before they are compared.
  player.RefreshHitBox();
  RefreshBoxes();
  if (hitbox.IsHit(player.hitbox)) {
    if (const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss()) {
      boss->DamagePlayer(isIce ? BossE::PLAYER_DAMAGE_ICEBALL : BossE::PLAYER_DAMAGE_WATERBALL, -1);
    }
    StartModeEffect(isIce ? ModeEffectKind::DRAGON_ICE_HIT : ModeEffectKind::DRAGON_WATER_HIT, GetX(), GetY(), 0,
                    curScale, 0, player.GetNowSpeed(), 0);
    SetActive(false);
  }
  if (const Ref<BossEBullet> shot = GameObjectManager::Instance()->GetHitPlayerBossEBullet(hitbox)) {
    ExchangeDamageWithBullet(*shot, hitbox, true);
  }
}

void BossEItem::ExchangeDamageWithBullet(BossEBullet& bullet, const FieldHitBox& causeHitbox, bool isNeedEffect) {
  // Kept because AddPower changes power before the shot is charged. A ball of 75 against a shot of
  // 100 falls to -25 and breaks, and the shot is charged the full 75, not the remainder.
  lastPower = power;
  const bool isBall = itemType == Type::WaterBall || itemType == Type::IceBall;
  if (isNeedEffect && isBall) {
    const bool isIce = itemType == Type::IceBall;
    const float centerX = causeHitbox.GetBaseCenterX();
    const float centerY = causeHitbox.GetBaseCenterY();
    // The effect is chosen while both powers are still untouched: equal powers burst midway
    // between the two, a weaker ball bursts at the shot and moves on with it, and a stronger ball
    // shows the shot's burst at its own centre.
    if (power == bullet.GetPower()) {
      StartModeEffect(
          isIce ? ModeEffectKind::DRAGON_FIRE_DESTROY_ICE_MEDIAN : ModeEffectKind::DRAGON_FIRE_DESTROY_WATER_MEDIAN,
          (bullet.GetX() + GetX() + centerX) / 2, (bullet.GetY() + GetY() + centerY) / 2, kFrontDepth,
          bullet.GetChangeScale(), 0, 0, 0);
    } else if (power < bullet.GetPower()) {
      StartModeEffect(isIce ? ModeEffectKind::DRAGON_FIRE_DESTROY_ICE : ModeEffectKind::DRAGON_FIRE_DESTROY_WATER,
                      bullet.GetX(), bullet.GetY(), kFrontDepth, curScale, 0, bullet.GetMoveDx(),
                      bullet.GetMoveDyWithOutG());
    } else {
      StartModeEffect(ModeEffectKind::DRAGON_FIRE_DESTROY_FIRE, GetX() + centerX, GetY() + centerY, kFrontDepth,
                      bullet.GetChangeScale(), GetAngle(), 0, 0);
    }
  }
  AddPower(-bullet.GetPower());
  bullet.AddPower(-lastPower);
}

void BossEItem::AddPower(float value) {
  power += value;
  // Exactly 0 counts as broken. The drop is made first, at the item's current position.
  if (power <= 0) {
    MakeImpactItem();
    SetActive(false);
  }
  ChangeScaleByPower(true);
}

void BossEItem::ChangeScaleByPower(bool isChangeScale) {
  if (itemType != Type::WaterBall && itemType != Type::IceBall) return;
  targetScale = BossE::GetScaleByPower(power);
  // Called with false, as Init does, this only sets the target and leaves the growth to Refresh.
  // After a loss of power the scale jumps at once.
  if (isChangeScale || targetScale == curScale) {
    curScale = targetScale;
    GetNode().SetLocalScale(Vec3(targetScale));
  }
  // The box follows the target and not the drawn scale, so a ball hits at full size while it is
  // still growing. At power 75 it reaches 1.69 to each side.
  hitbox.SetBoxRange(-targetScale, targetScale, targetScale, -targetScale);
}

const char* BossEItem::ImpactItemOfDraw(int r) {
  int sum = 0;
  for (int i = 0; i < static_cast<int>(impactItemMakeProb.size()); ++i) {
    // The first entry whose running sum exceeds the draw wins: with a first weight of w, draws 0
    // to w - 1 give "SB". A draw beyond the whole sum gives "SB" too.
    sum += impactItemMakeProb[i];
    if (sum > r) return i == 0 ? "SB" : "WA";
  }
  return "SB";
}

void BossEItem::MakeImpactItem() {
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_STARBALL_CHANGE");
  // 99 draws over weights that add up to 100, as the stage has always drawn them: 9 in 99 drop a watch.
  GameObjectManager::Instance()->SetNewBossItem(ImpactItemOfDraw(Random::Range(0, 99)), GetX(), GetY(), kImpactScale,
                                                GetY(), kImpactSpeed, false, 1);
}

void BossEItem::ShowItemEffect(int index, bool on) {
  // An index past the end or an empty slot is passed over, so an item need not carry every effect.
  if (index < static_cast<int>(itemEffects.size()) && itemEffects[index]) itemEffects[index]->SetActive(on);
}

void BossEItem::RestartItemEffect(int index) {
  // Switched off first, because switching on an effect that is already on would not start it over.
  ShowItemEffect(index, false);
  ShowItemEffect(index, true);
}

}  // namespace tambrel
