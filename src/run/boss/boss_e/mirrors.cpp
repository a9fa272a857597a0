// The dragon's mirrors, broken only at their two weak points and turning shots at their middle, and its spears, which
// no shot breaks.

#include "core/app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_e_bullet.h"
#include "run/boss/boss_e_item.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kEffectSec = 1;
constexpr float kFrontDepth = 21;
// A turned shot flies back with its tail to the runner.
constexpr float kReflectAngle = -180;

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

GameObjectManager& Objects() { return *GameObjectManager::Instance(); }

// Returns null when there is no effect manager or it gives no effect, so callers test the result
// before they add movement or an angle. The position is rendered last, after depth and scale are
// set.
Ref<GameGlobalEffect> StartModeEffect(ModeEffectKind kind, float x, float y, float z, float scale) {
  const Ref<GameGlobalEffectManager> effects = GameGlobalEffectManager::Instance();
  const Ref<GameGlobalEffect> effect = effects ? effects->StartModeEffect(kind, x, y, kEffectSec) : nullptr;
  if (!effect) return nullptr;
  effect->SetZ(z);
  effect->GetNode().SetLocalScale(Vec3(scale));
  effect->RenderPos();
  return effect;
}

}  // namespace

// An index past the list or an empty slot is passed over. Advance(0) applies the new animation's
// first pose at once, so the skeleton is not seen in its old pose.
void BossEItem::StartMirrorSpine(int spine, std::string_view name, bool loop) {
  if (spine >= static_cast<int>(spineAnims.size()) || !spineAnims[spine]) return;
  Skeleton& skeleton = *spineAnims[spine];
  skeleton.SetActive(true);
  skeleton.Play(name, loop);
  skeleton.Advance(0);
  // Attached once: the last one goes first.
  skeleton.onComplete.Remove(spineListeners[spine]);
  // Only one-shot animations get the listener that leads back to idle. A looping one completes on
  // every round, and would keep restarting idle.
  if (!loop) {
    spineListeners[spine] =
        skeleton.onComplete.Add({this, [this, spine](std::string_view) { OnSpineUpdateComplete(spine); }});
  }
}

void BossEItem::OnSpineUpdateComplete(int spine) {
  // The completion can arrive after the item has taken another type; then no mirror animation is
  // started.
  if (itemType != Type::WaterMirror && itemType != Type::IceMirror) return;
  StartMirrorSpine(spine, "idle", true);
}

// The weak points are tried first, top before bottom, and a hit there returns at once. A shot that
// touches both a weak point and the middle therefore wears the mirror down and is not turned, and
// one call deals with one shot at most.
void BossEItem::RefreshMirror(Player& player, bool isIce) {
  RefreshBoxes();
  const int animator = isIce ? ITEM_INDEX_ANIMATOR_ICEMIRROR : ITEM_INDEX_ANIMATOR_WATERMIRROR;
  for (const FieldHitBox* point : {&hitboxTop, &hitboxBottom}) {
    if (const Ref<BossEBullet> shot = Objects().GetHitPlayerBossEBullet(*point)) {
      ExchangeDamageWithBullet(*shot, *point, false);
      CheckMirrorDied();
      if (animator < static_cast<int>(animators.size()) && animators[animator]) {
        animators[animator]->SetTrigger("damaged");
      }
      return;
    }
  }
  const Ref<BossEBullet> shot = Objects().GetHitPlayerBossEBullet(hitbox);
  if (!shot) return;
  if (isIce) {
    // The same shot object is turned round in place, keeping its position and power. Its new speed
    // is the runner's minus its own: with the runner at 10 and the shot at 30, it becomes -20.
    shot->Init(BossEBulletType::BossEReflect, shot->GetX(), shot->GetY(), player.GetNowSpeed() - shot->GetMoveDx(),
               shot->GetPower());
    // Must follow Init, which sets the angle back to 0.
    shot->SetAngle(kReflectAngle);
    StartMirrorSpine(ITEM_INDEX_SPINE_ICEMIRROR, "skill_2", false);
    RestartItemEffect(ITEM_INDEX_EFFECT_ICEMIRROR_ACTIVATE);
  } else {
    // The water mirror swallows the shot: taking away all its power leaves 0, at which AddPower
    // switches it off.
    shot->AddPower(-shot->GetPower());
    StartMirrorSpine(ITEM_INDEX_SPINE_WATERMIRROR, "skill_2", false);
    RestartItemEffect(ITEM_INDEX_EFFECT_WATERMIRROR_ACTIVATE);
  }
  Audio().PlaySound("SFX_EFFECT_BOSS_MIRROR_DEFENSE");
}

// A mirror with a negative chaseIndex is passed over, as is one with power left. The index also
// names the monster to kill: 2 gives "M2".
void BossEItem::CheckMirrorDied() {
  if (chaseIndex < 0 || power > 0) return;
  Audio().PlaySound("SFX_EFFECT_BOSS_MIRROR_CRASH");
  if (const Ref<BossCommon> boss = Objects().GetBoss()) {
    boss->KillMonster("M" + std::to_string(chaseIndex));
    boss->SetBossItemCount(3, 1);
  }
  const Ref<GameGlobalEffect> effect =
      StartModeEffect(itemType == Type::IceMirror ? ModeEffectKind::ICEMIRROR_BREAK : ModeEffectKind::WATERMIRROR_BREAK,
                      GetX(), GetY(), 0, 1);
  if (effect) effect->SetMoving(GetMoveDx(), GetMoveDyWithOutG());
}

// A spear strikes the runner once: isHitPlayer then ends every later call at its first line, which
// also stops it from catching shots. In the frame of the strike itself, shots are still tested.
void BossEItem::RefreshIceSpear(Player& player) {
  if (isHitPlayer) return;
  // Both sides' boxes are brought up to date before the test, so it compares this frame's
  // positions.
  player.RefreshHitBox();
  RefreshBoxes();
  if (hitbox.IsHit(player.hitbox)) {
    if (const Ref<BossCommon> boss = Objects().GetBoss()) boss->DamagePlayer(-power, -1);
    if (const Ref<GameGlobalEffect> effect =
            StartModeEffect(ModeEffectKind::DRAGON_ICE_HIT, GetX(), GetY(), 0, GetNode().LocalScale().x)) {
      effect->SetMoving(player.GetNowSpeed(), 0);
    }
    isHitPlayer = true;
  }
  if (const Ref<BossEBullet> shot = Objects().GetHitPlayerBossEBullet(hitbox)) {
    // The effect must be started before the shot loses its power, because AddPower also resets the
    // scale that is read here. The effect sits at the left edge of the spear's box.
    if (const Ref<GameGlobalEffect> effect =
            StartModeEffect(ModeEffectKind::DRAGON_FIRE_DESTROY_FIRE, GetX() + hitbox.GetLeftBase(), GetY(),
                            kFrontDepth, shot->GetChangeScale())) {
      effect->SetAngle(GetAngle());
    }
    // The shot is emptied whatever its power, while the spear's own power is left alone.
    shot->AddPower(-shot->GetPower());
    if (!shot->IsActiveSelf()) Audio().PlaySound("SFX_EFFECT_BOSS_DRAGON_ATTAK");
  }
}

}  // namespace tambrel
