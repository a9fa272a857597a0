// The clouds that the runner touches, the auras that they release, and the lightning bolt of the berserk cloud boss.

#include "run/boss/boss_c_item.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_c.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A cloud's and an aura's box spans this far each way from its middle.
constexpr float kCloudReach = 2;
// The bolt's box: wide enough that only heights decide a strike.
constexpr float kBoltHalfWidth = 25;
constexpr float kBoltHalfHeight = 2;
// Within this the bolt keeps its height.
constexpr float kBoltFollowDeadZone = 0.5f;

// The seconds of each step of the bolt's cycle.
constexpr float kBoltAppearSec = 0.5f;
constexpr float kBoltThrowSec = 0.6f;
constexpr float kBoltInitSec = 0.3f;
constexpr float kBoltChargeSec = 2;
// Appear, throw, init, charge, cast and boom add up to 6.4 seconds before the first strike. Later
// cycles repeat only charge, cast and boom, which is 5 seconds. Changing one of these three
// changes the rhythm of the strikes.
constexpr float kBoltCastSec = 2.6f;
constexpr float kBoltBoomSec = 0.4f;
constexpr float kBoltAfterStrikeSec = 5;

// The boss's result counters that the items add to.
constexpr int kCountRainbowClouds = 0;
constexpr int kCountDarkClouds = 1;
constexpr int kCountLightningHits = 2;

void PlaySound(std::string_view name) {
  if (const Ref<GamePlay> gamePlay = GamePlay::Instance()) gamePlay->audioManager->PlaySound(name);
}

// Null when there is no object manager or no boss. It is looked up at each use, so items hold no
// reference to a boss that may go.
Ref<BossCommon> StageBoss() {
  const Ref<GameObjectManager> field = GameObjectManager::Instance();
  return field ? field->GetBoss() : nullptr;
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  // Past the end of the time the result stays at the target; an aura's time can run beyond 1 if it
  // has not hit by then.
  t = std::clamp(t, 0.0f, 1.0f);
  return from + (to - from) * t;
}

}  // namespace

DEFINE_COMPONENT(BossCItem) { OPTIONAL_FIELDS(itemEffects, spineAnims); }

void BossCItem::Init(Type type, float x, float y, float dx) {
  FieldObject::Init();
  // All looks are hidden before the type's own are shown, so an item initialised again as another
  // type shows nothing of the old one.
  for (int i = 0; i < std::ssize(itemEffects); ++i) SwitchEffect(i, false);
  for (int i = 0; i < std::ssize(spineAnims); ++i) ShowSpine(i, false);
  itemType = type;
  SetX(x);
  SetY(y);
  SetMoveDx(dx);
  SetFlipX(false);
  GetNode().SetLocalEuler({0, 0, 0});
  // None makes the next refresh of a bolt begin its cycle at Appear.
  lightningState = LightningState::None;
  needFollowPlayer = false;
  switch (type) {
    case Type::RainbowCloud:
    case Type::DarkCloud: {
      const int spine = type == Type::RainbowCloud ? SPINE_INDEX_RAINBOW_CLOUD : SPINE_INDEX_DARK_CLOUD;
      ShowSpine(spine, true);
      PlaySpine(spine, "idle", true);
      hitbox.SetBoxRange(-kCloudReach, kCloudReach, kCloudReach, -kCloudReach);
      break;
    }
    case Type::RainbowAura:
    case Type::DarkAura:
      SwitchEffect(type == Type::RainbowAura ? EFFECT_INDEX_RAINBOW_AURA : EFFECT_INDEX_DARK_AURA, true);
      hitbox.SetBoxRange(-kCloudReach, kCloudReach, kCloudReach, -kCloudReach);
      break;
    case Type::Lightning:
      ShowSpine(SPINE_INDEX_LIGHTNING_LEFT, true);
      ShowSpine(SPINE_INDEX_LIGHTNING_RIGHT, true);
      // The arguments run left, right, top, bottom. A bolt at height 10 covers heights 8 to 12.
      hitbox.SetBoxRange(-kBoltHalfWidth, kBoltHalfWidth, kBoltHalfHeight, -kBoltHalfHeight);
      break;
    case Type::None: break;
  }
}

void BossCItem::SetFlipX(bool isFlip) {
  isFlipped = isFlip;
  const Vec3 euler = GetNode().LocalEuler();
  // Sets the angle outright instead of adding a turn, so repeating a call changes nothing. The x
  // and z angles are kept.
  GetNode().SetLocalEuler({euler.x, isFlip ? 180.0f : 0.0f, euler.z});
}

void BossCItem::Disable() {
  SetActive(false);
  waitTimer.EndTime();
}

void BossCItem::Refresh(Player& player) {
  // An item that has been used up is inactive, so it cannot hit a second time.
  if (!IsActiveSelf()) return;
  switch (itemType) {
    case Type::RainbowCloud:
    case Type::DarkCloud: RefreshCloud(player); break;
    case Type::RainbowAura:
    case Type::DarkAura: RefreshAura(); break;
    case Type::Lightning: RefreshLightning(player); break;
    case Type::None: break;
  }
}

// --- clouds ---

void BossCItem::RefreshCloud(Player& player) {
  // The speed is per second, so the distance does not depend on the frame rate.
  SetX(GetX() + GetMoveDx() * StageClock::Get().deltaTime);
  RenderPos();
  // Both boxes must be brought to the current positions before the test, or it would compare
  // places from an earlier refresh.
  player.RefreshHitBox();
  hitbox.RefreshData(GetX(), GetY(), 0);
  if (!hitbox.IsHit(player.hitbox_Monster)) return;
  const bool isRainbow = itemType == Type::RainbowCloud;
  PlaySound(isRainbow ? "SFX_EFFECT_BOSS_WHITE" : "SFX_EFFECT_BOSS_BLACK");
  const Ref<BossCommon> boss = StageBoss();
  if (boss) {
    // The action gets the cloud's own position, so the auras can start where it was touched.
    // Without a boss the cloud still sounds and disappears, but releases and counts nothing.
    boss->ActivateBossAction(isRainbow ? BossC::BOSS_ACTION_RAINBOWAURA_SPREAD : BossC::BOSS_ACTION_DARKAURA_SPREAD,
                             GetX(), GetY());
  }
  Disable();
  if (boss) boss->SetBossItemCount(isRainbow ? kCountRainbowClouds : kCountDarkClouds, 1);
}

// --- auras ---

void BossCItem::SetHoming(float power) {
  homingPower = power;
  startTime = StageClock::Get().time;
  // The start is the item's present position, so Init must have placed the aura before this is
  // called.
  startPos = {GetX(), GetY()};
  const Ref<BossCommon> boss = StageBoss();
  // Without a boss the start serves as the centre, which makes the first point of the curve zero.
  const Vec2 centre = boss ? Vec2{boss->GetCenterX(), boss->GetCenterY()} : startPos;
  aPos = startPos - centre;
  cPos = {0, 0};
  // The curve is held relative to the boss's centre, with its end at zero and its bend straight
  // above or below. An aura at (10, 4), a centre at (2, 1) and a power of 6 give the points (8,
  // 3), (0, 6) and (0, 0).
  bPos = {cPos.x / 2, cPos.y / 2 + power};
  startAngle = -2 * power;
}

void BossCItem::RefreshAura() {
  const Ref<BossCommon> boss = StageBoss();
  if (!boss) return;
  lastPos = {GetX(), GetY()};
  // Seconds since SetHoming serve directly as the curve's parameter, so the flight is laid out
  // over one second.
  const float t = passTime = StageClock::Get().time - startTime;
  abPos = Lerp(aPos, bPos, t);
  bcPos = Lerp(bPos, cPos, t);
  // Mixing the two mixed points gives a quadratic Bezier curve. For points (8, 3), (0, 6) and (0,
  // 0), half a second in, the two are (4, 4.5) and (0, 3), and the result is (2, 3.75).
  bezierPos = Lerp(abPos, bcPos, t);
  // The boss's current centre is used, so the curve moves along with the boss.
  const float bx = boss->GetCenterX();
  const float by = boss->GetCenterY();
  // Blends the world x of the start with the curve's x. With a start of 10, a boss at 2 and a
  // curve x of 2 at half time, the result is 4 + 0.5 * 6 = 7. Height has no such blend and follows
  // the curve alone.
  SetX(bx + bezierPos.x + (1 - t) * (startPos.x - bx - bezierPos.x));
  SetY(by + bezierPos.y);
  RenderPos();
  curPos = {GetX(), GetY()};
  // The tilt turns over during the flight: for a power of 6 it goes from -12 through 0 at half
  // time to 12.
  GetNode().SetLocalEuler({0, 0, startAngle * (1 - 2 * t)});

  boss->RefreshHitBox();
  hitbox.RefreshData(GetX(), GetY(), 0);
  if (!hitbox.IsHit(boss->hitbox)) return;
  const bool isRainbow = itemType == Type::RainbowAura;
  // Switched off before the damage, so whatever the blow sets off, even the end of the fight,
  // finds this aura already spent.
  Disable();
  boss->Damage(isRainbow ? BossC::DAMAGE_RAINBOW_AURA : BossC::DAMAGE_DARK_AURA, static_cast<int>(itemType));
}

// --- the bolt ---

void BossCItem::RefreshLightning(Player& player) {
  // The state is stepped before the bolt is placed, so a state entered now decides the position in
  // this same frame.
  StepLightningState(player);
  switch (lightningState) {
    case LightningState::None: break;
    case LightningState::Appear:
      SetX(player.GetX() + appearStartPos.x);
      SetY(player.GetY() + appearStartPos.y);
      break;
    case LightningState::Throw: {
      // The offsets are relative to the runner, so the throw keeps up with the run. Halfway the
      // bolt is at (-23, 17.5) from the runner.
      const Vec2 at = Lerp(appearStartPos, appearEndPos, waitTimer.GetTimeRate());
      SetX(player.GetX() + at.x);
      SetY(player.GetY() + at.y);
      break;
    }
    default: {
      // The bolt stays level with the runner along the track, which leaves height as the only way
      // to dodge it.
      SetX(player.GetX());
      if (needFollowPlayer) {
        const float step = LIGHTNING_FOLLOW_SPEED * StageClock::Get().deltaTime;
        // Both tests use the gap from before the move, so at most one of them acts. At a frame of
        // 0.02 seconds the step is 0.3, and a gap of 2 shrinks to 1.7. The dead zone keeps the
        // bolt from trembling around the runner's height.
        const float gap = player.GetCenterY() - GetY();
        if (gap > kBoltFollowDeadZone) SetY(GetY() + step);
        if (gap < -kBoltFollowDeadZone) SetY(GetY() - step);
      }
      break;
    }
  }
  RenderPos();
}

// One step a frame at most, except that the step reached from None and from Init is placed at once.
void BossCItem::StepLightningState(Player& player) {
  const auto playBoth = [this](std::string_view name, bool loop) {
    PlaySpine(SPINE_INDEX_LIGHTNING_LEFT, name, loop);
    PlaySpine(SPINE_INDEX_LIGHTNING_RIGHT, name, loop);
  };
  // Shared by Init and Start: the first cycle goes from Init straight to PreCast1, and Start
  // itself is only held for the one frame after a strike.
  const auto enterStart = [&] {
    needFollowPlayer = true;
    playBoth("charge", true);
    waitTimer.StartTime(kBoltChargeSec);
    lightningState = LightningState::PreCast1;
  };
  switch (lightningState) {
    case LightningState::None:
      needFollowPlayer = false;
      playBoth("rotation", true);
      appearStartPos = {-46, 22};
      appearEndPos = {0, 13};
      waitTimer.StartTime(kBoltAppearSec);
      lightningState = LightningState::Appear;
      break;
    case LightningState::Appear:
      if (!waitTimer.IsEndTime()) break;
      waitTimer.StartTime(kBoltThrowSec);
      lightningState = LightningState::Throw;
      break;
    case LightningState::Throw:
      if (!waitTimer.IsEndTime()) break;
      playBoth("init", false);
      waitTimer.StartTime(kBoltInitSec);
      lightningState = LightningState::Init;
      break;
    case LightningState::Init:
      if (waitTimer.IsEndTime()) enterStart();
      break;
    case LightningState::Start: enterStart(); break;
    case LightningState::PreCast1:
      if (!waitTimer.IsEndTime()) break;
      // Off and on again, so that the cast effect is activated anew in each cycle.
      SwitchEffect(EFFECT_INDEX_LIGHTNING_CAST, false);
      SwitchEffect(EFFECT_INDEX_LIGHTNING_CAST, true);
      waitTimer.StartTime(kBoltCastSec);
      lightningState = LightningState::PreCast2;
      break;
    case LightningState::PreCast2:
      if (!waitTimer.IsEndTime()) break;
      playBoth("boom", false);
      waitTimer.StartTime(kBoltBoomSec);
      lightningState = LightningState::Boom;
      break;
    case LightningState::Boom:
      if (!waitTimer.IsEndTime()) break;
      needFollowPlayer = false;
      // The state is stepped before the placing, so the strike uses the bolt's height from the
      // previous frame against the runner's fresh box. Following is already off, and the bolt
      // keeps this height until the next charge.
      Strike(player);
      playBoth("charge", true);
      // Replaced at the next frame by the charge of Start.
      waitTimer.StartTime(kBoltAfterStrikeSec);
      lightningState = LightningState::Start;
      break;
  }
}

// The line effect and the sound come with every strike, hit or miss; damage and count need both a
// hit and a boss.
void BossCItem::Strike(Player& player) {
  SwitchEffect(EFFECT_INDEX_LIGHTNING_LINE, false);
  SwitchEffect(EFFECT_INDEX_LIGHTNING_LINE, true);
  hitbox.RefreshData(GetX(), GetY(), 0);
  player.RefreshHitBox();
  if (hitbox.IsHit(player.hitbox_Monster)) {
    if (const Ref<BossCommon> boss = StageBoss()) {
      boss->DamagePlayer(BossC::DAMAGE_PLAYER_LIGHTNING, -1);
      boss->SetBossItemCount(kCountLightningHits, 1);
    }
  }
  PlaySound("SFX_EFFECT_BOSS_LIGHTNING");
}

// --- looks ---

void BossCItem::SwitchEffect(int index, bool on) {
  // Both lists are optional in the template, so a missing entry is skipped here and in the two
  // helpers below.
  if (index < std::ssize(itemEffects) && itemEffects[index]) itemEffects[index]->SetActive(on);
}

void BossCItem::ShowSpine(int index, bool shown) {
  if (index < std::ssize(spineAnims) && spineAnims[index]) spineAnims[index]->GetNode().SetActive(shown);
}

void BossCItem::PlaySpine(int index, std::string_view name, bool loop) {
  if (index < std::ssize(spineAnims) && spineAnims[index]) spineAnims[index]->StartAnimation(name, loop, 1);
}

}  // namespace tambrel
