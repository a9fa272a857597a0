/*
 * Flies an item from where it was placed into the cube, heals the cube on arrival and then
 * switches the item off. Init looks up the runner and the boss and picks the sprite;
 * StartBossAttackProcess must come after it, since the flight works from those references and from
 * the position set there. The flight aims anew each frame, then lands: healing, sound, hit effect,
 * HUD thunder and a short stay. The cube's berserk step selects both the aim offset and the hit
 * point.
 */
#include "run/boss/boss_d_item.h"

#include "core/app/audio/audio_manager.h"
#include "engine/effects/trail.h"
#include "engine/render/animated_sprite.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The aim's offset by the cube's shape step, and the cube's hit point for each.
constexpr float kAimX[] = {3, 2.5f, 2};
constexpr Vec2 kHitOffsets[] = {{-5, -2}, {-5.5f, -2}, {-3, -2}};
constexpr float kHitEffectSec = 1;

float Now() { return StageClock::Get().time; }

}  // namespace

DEFINE_COMPONENT(BossDItem) { FIELDS(trailRenderer, itemObj, itemSprite); }

void BossDItem::Init(float x, float y, float /*dx*/, ItemType itemType) {
  FieldObject::Init();
  SetX(x);
  SetY(y);
  const Ref<GamePlay> play = GamePlay::Instance();
  targetPlayer = play && !play->players.empty() ? play->players.front() : Ref<Player>();
  const Ref<GameObjectManager> field = GameObjectManager::Instance();
  targetBoss = field ? field->GetBoss() : nullptr;
  bossD = targetBoss ? targetBoss->GetComponent<BossD>() : nullptr;
  itemObj->SetActive(itemType != ItemType::NONE);
  if (itemType != ItemType::NONE) SetItemSprite(itemType);
}

void BossDItem::SetItemSprite(ItemType itemType) {
  switch (itemType) {
    case ItemType::COIN1: itemSprite->Play("coin1"); break;
    case ItemType::COIN4: itemSprite->Play("coin4"); break;
    case ItemType::RUBY: itemSprite->Play("ruby"); break;
    case ItemType::CRYSTAL: itemSprite->Play("crystal"); break;
    default: itemSprite->Play(""); break;
  }
}

void BossDItem::StartBossAttackProcess() {
  // Trail points left from an earlier place would otherwise be joined to the new one by a streak.
  trailRenderer->Clear();
  flight.Restart(BossAttackProcess());
}

Task BossDItem::BossAttackProcess() {
  co_await NextFrame();
  startBossAttackTime = Now();
  endBossAttackTime = startBossAttackTime + totalBossAttackSec;
  startBossAttackPos = {GetX(), GetY(), 0};
  // The clamp keeps the step inside the three-entry tables. The aim offset is fixed here, so a
  // change of shape in mid-flight does not alter it.
  const int shape = bossD ? std::clamp(bossD->GetBerserkStep(), 0, 2) : 0;
  calculatePos_x = kAimX[shape];
  while (Now() <= endBossAttackTime) {
    // The cube moves on while the item flies: the end point follows it.
    if (targetBoss) endBossAttackPos = {targetBoss->GetX() - 5 + calculatePos_x, targetBoss->GetY() - 2, 0};
    // A straight flight at even speed: 0.135 s into the 0.27 s the rate is 0.5, halfway between
    // the start and the cube's current aim point.
    const float rate = std::min((Now() - startBossAttackTime) / totalBossAttackSec, 1.0f);
    const Vec3 at = startBossAttackPos + (endBossAttackPos - startBossAttackPos) * rate;
    SetX(at.x);
    SetY(at.y);
    RenderPos();
    co_await NextFrame();
  }

  if (targetBoss) targetBoss->Recovery(kRecovery);
  const Ref<GamePlay> play = GamePlay::Instance();
  if (play && play->audioManager) play->audioManager->PlaySound("SFX_EFFECT_BOSS_NEM_ATTACK");
  const Vec3 hit = HitPoint();
  if (const Ref<GameGlobalEffect> effect = GameGlobalEffectManager::Instance()->StartModeEffect(
          ModeEffectKind::BOSS_D_RECOVERY, hit.x, hit.y, kHitEffectSec);
      effect && targetPlayer) {
    // Moving at the runner's speed, the effect keeps pace with the runner instead of dropping
    // behind.
    effect->SetMoving(targetPlayer->GetNowSpeed(), 0);
  }
  if (const Ref<UIGameBossInfoD> info = UIGameBossInfoD::OfHud()) info->StartThunderEffect();
  waitingStartTime = Now();
  waitingEndTime = waitingStartTime + kStaySec;
  co_await StageSeconds(kStaySec);
  SetActive(false);
}

Vec3 BossDItem::HitPoint() const {
  if (!targetBoss) return {GetX(), GetY(), 0};
  const int shape = bossD ? std::clamp(bossD->GetBerserkStep(), 0, 2) : 2;
  Vec3 from{targetBoss->GetX(), targetBoss->GetY(), 0};
  // Steps 0 and 1 have a marker node to measure from; step 2, or a boss without BossD, uses the
  // boss's own position. For step 2 with the boss at (100, 10) the result is (97, 8).
  const Ref<Node> marker = !bossD       ? nullptr
                           : shape == 0 ? bossD->GetFxPos01()
                           : shape == 1 ? bossD->GetFxPos02()
                                        : nullptr;
  if (marker) from = marker->WorldPosition();
  return from + Vec3(kHitOffsets[shape], 0);
}

}  // namespace tambrel
