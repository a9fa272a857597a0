// The shots of the dragon's stage: the runner's, which damage the dragon, and those an ice mirror turned back.

#include <fmt/format.h>
#include <cmath>

#include "run/boss/boss_common.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_e_bullet.h"
#include "run/hud/ui_game_etc_text.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kHitEffectSec = 1;
constexpr float kFrontDepth = 21;
// The least power that a worn shot keeps.
constexpr float kLeastPower = 5;

// Returns null when no manager or effect is at hand; callers check before they add movement or an
// angle.
Ref<GameGlobalEffect> StartFireEffect(float x, float y, float z, float scale) {
  const Ref<GameGlobalEffectManager> effects = GameGlobalEffectManager::Instance();
  const Ref<GameGlobalEffect> effect =
      effects ? effects->StartModeEffect(ModeEffectKind::DRAGON_FIRE_DESTROY_FIRE, x, y, kHitEffectSec) : nullptr;
  if (!effect) return nullptr;
  effect->SetZ(z);
  effect->GetNode().SetLocalScale(Vec3(scale));
  effect->RenderPos();
  return effect;
}

}  // namespace

DEFINE_COMPONENT(BossEBullet) { OPTIONAL_FIELDS(effects); }

// Four pieces that meet at their borders: 0.5 at power 5, 1 at 10 and 2.53 at 100. Power 7 gives
// 0.7, 50 gives 1.68 and 200 gives 3.33. Growth slows as power rises. A changed slope needs the
// next piece's starting value changed too, or the size jumps at the border.
float BossEBullet::ScaleOfPower(float power) {
  if (power <= 5) return 0.5f;
  if (power <= 10) return 0.5f + 0.1f * (power - 5);
  if (power <= 100) return 1 + 0.017f * (power - 10);
  return 2.53f + 0.008f * (power - 100);
}

// Makes a pooled shot ready again, and also turns a flying one into a reflected one. The type is
// stored before the scale is worked out, because ChangeScaleByPower reads it to decide whether to
// set the box. Callers that want an angle set it afterwards.
void BossEBullet::Init(Type type, float x, float y, float dx, float shotPower) {
  FieldObject::Init();
  bulletType = type;
  power = shotPower;
  if (power > 0) ChangeScaleByPower();
  for (const Ref<Node>& effect : effects) {
    if (effect) effect->SetActive(false);
  }
  // The runner's shots start at an offset from the given point; others stand exactly on it, so a
  // shot turned by an ice mirror does not jump.
  if (type == Type::BossESkill || type == Type::BossEFightPhase) {
    SetX(x + startPosX);
    SetY(y + startPosY);
  } else {
    SetX(x);
    SetY(y);
  }
  if (type != Type::None && !effects.empty() && effects[BULLET_EFFECT_INDEX_FIREBALL]) {
    effects[BULLET_EFFECT_INDEX_FIREBALL]->SetActive(true);
  }
  SetMoveDx(dx);
  SetLand();
  SetMoveDyWithoutG(0);
  SetAngle(0);
  // Where it is now: a pooled shot's box would otherwise still stand where its last life ended until its first frame.
  hitbox.RefreshData(GetX(), GetY(), 0);
}

// Movement comes first and the box follows it, so the hit tests below use this frame's place.
void BossEBullet::Refresh(Player& player) {
  if (!IsActiveSelf()) return;
  RefreshMovingDatas();
  RenderPos();
  hitbox.RefreshData(GetX(), GetY(), GetDx());
  if (IsHavePlayer()) {
    RefreshESkill();
  } else if (bulletType == Type::BossEReflect) {
    RefreshRefelctSkill(player);
  }
}

void BossEBullet::RefreshESkill() {
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  if (!boss) return;
  boss->RefreshHitBox();
  if (!hitbox.IsHit(boss->hitbox)) return;
  // Each shot damages the dragon once, since OnHitAndFollow below switches it off.
  boss->Damage(power, BossE::DAMAGETYPE_FIREBALL);
  if (bulletType == Type::BossEFightPhase) {
    if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon) {
      root->uiCommon->SetEtcText(UIGameEtcText::TextType::BOSS_E_BULLET, BossEFightPhaseDamagePos,
                                 fmt::format("+{0}", static_cast<int>(std::lround(power))), "");
    }
  }
  OnHitAndFollow(23);
}

void BossEBullet::RefreshRefelctSkill(Player& player) {
  player.RefreshHitBox();
  if (hitbox.IsHit(player.hitbox)) {
    if (const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss()) {
      boss->DamagePlayer(BossE::PLAYER_DAMAGE_FIREBALL, -1);
    }
    OnHitAndFollow(0);
  }
  // Still in this frame, as a ball that struck the runner: a runner's shot that meets it wears it down.
  if (const Ref<BossEBullet> shot = GameObjectManager::Instance()->GetHitPlayerBossEBullet(hitbox)) {
    // A ball already switched off by striking the runner stays off, as AddPower never switches a
    // shot on.
    ExchangeDamageWithBullet(*shot, hitbox);
  }
}

// Each shot loses the other's power: 30 against 12 leaves 18 and removes the weaker, equal powers
// remove both, and 30 against 28 leaves 2, which AddPower raises to 5. The burst has the weaker
// shot's scale and is started first, because AddPower changes the scales.
void BossEBullet::ExchangeDamageWithBullet(BossEBullet& other, const FieldHitBox& causeHitbox) {
  const float centerX = causeHitbox.GetBaseCenterX();
  const float centerY = causeHitbox.GetBaseCenterY();
  if (power == other.power) {
    StartFireEffect((other.GetX() + GetX() + centerX) / 2, (other.GetY() + GetY() + centerY) / 2, kFrontDepth,
                    other.changeScale);
  } else if (power < other.power) {
    if (const Ref<GameGlobalEffect> effect = StartFireEffect(other.GetX(), other.GetY(), kFrontDepth, changeScale)) {
      effect->SetMoving(other.GetMoveDx(), other.GetMoveDyWithOutG());
    }
  } else if (const Ref<GameGlobalEffect> effect =
                 StartFireEffect(GetX() + centerX, GetY() + centerY, kFrontDepth, other.changeScale)) {
    effect->SetAngle(GetAngle());
  }
  // The power from before the exchange is kept, since the next line alters it. For 12 against 30,
  // this shot drops to -18; subtracting that from the other would raise it to 48 instead of
  // lowering it to 18.
  lastPower = power;
  AddPower(-other.power);
  other.AddPower(-lastPower);
}

// At 0 or below the shot is switched off; a remainder between 0 and 5 is lifted to 5, so a
// surviving shot keeps a visible size and some damage.
void BossEBullet::AddPower(float value) {
  power += value;
  if (power <= 0) {
    SetActive(false);
  } else if (power < kLeastPower) {
    power = kLeastPower;
  }
  ChangeScaleByPower();
}

void BossEBullet::ChangeScaleByPower() {
  changeScale = ScaleOfPower(power);
  GetNode().SetLocalScale(Vec3(changeScale));
  // The box is a square reaching one scale from the centre on each side: power 10 gives scale 1
  // and a box from -1 to 1.
  if (bulletType != Type::None) hitbox.SetBoxRange(-changeScale, changeScale, changeScale, -changeScale);
}

// Leaves a burst at the shot's place and scale, moving at the runner's speed so that it keeps pace
// with the runner. The shot is switched off even when no effect could be started.
void BossEBullet::OnHitAndFollow(float z) {
  if (const Ref<GameGlobalEffectManager> manager = GameGlobalEffectManager::Instance()) {
    if (const Ref<GameGlobalEffect> effect =
            manager->StartEffect(EffectKind::DRAGON_FIRE_HIT, GetX(), GetY(), kHitEffectSec)) {
      effect->SetZ(z);
      effect->GetNode().SetLocalScale(Vec3(changeScale));
      effect->SetMoving(GamePlay::Instance()->LocalRunner().GetNowSpeed(), 0);
      effect->RenderPos();
    }
  }
  SetActive(false);
}

}  // namespace tambrel
