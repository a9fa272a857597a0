// A boomerang flies out, turns and is caught again, and knocks prizes out of monsters and stones on its way.

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/objects/bullet.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/item_draws.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// These two count from the stage's speed.
constexpr float kOutwardSpeed = 120;
// Negative against the stage's speed, not in itself: at a stage speed of 300 the boomerang comes
// back at 225, still moving forward but losing 75 to the stage.
constexpr float kReturnSpeed = -75;
// Ahead of the runner.
constexpr float kTurningDistance = 35;
constexpr float kFastestRise = 30;
constexpr float kSpinSpeed = 1620;
// Of the skill gauge.
constexpr int kCatchPerCent = 15;

// The box centre is an offset from the object's own position, so the two are added.
Vec2 MiddleOf(const FieldObject& object, const FieldHitBox& box) {
  return {object.GetX() + box.GetBaseCenterX(), object.GetY() + box.GetBaseCenterY()};
}

// A draw of NONE leaves no prize, and the two modes tested first skip the draw.
void MakeHitMonsterReward(Vec2 place, bool isStone) {
  if (GamePlay::Instance()->IsNoRewardBoomerang() || GamePlay::IsHuntingBoomerangMode()) return;
  const ItemType prize = isStone ? GameData::GetRandomItemType(HIT_STONE_ITEMS_PRECENT, HIT_STONE_ITEMS)
                                 : GameData::GetRandomItemType(HIT_MONSTER_ITEMS_PRECENT, HIT_MONSTER_ITEMS);
  if (prize != ItemType::NONE) GameObjectManager::Instance()->SetNewItem(prize, place.x, place.y);
}

// Hunting mode pays points in place of skill gauge. Otherwise a gauge maximum of 2000 gives 300.
void RewardCatch(Player& runner, Vec3 worldPos) {
  if (GamePlay::IsHuntingBoomerangMode()) {
    if (const auto battle = BattleHud()) battle->AddHuntingPoint("BOOMERANG", false, false, false, false, worldPos);
    return;
  }
  runner.AddSkillPoint(runner.GetMaxSkillPoint() * kCatchPerCent * 0.01f, true);
  if (const auto hud = CommonHud()) {
    hud->SetEtcText(UIGameEtcText::TextType::DEFAULT, worldPos,
                    TextDataManager::GetText("TEXT_GETTING_ITEM_SKILLGAUGE", kCatchPerCent), "");
  }
}

}  // namespace

// Each call handles one step and then strikes what the hitbox meets, even in the call that catches
// the boomerang. With the runner at x = 100 the turn is chosen once it is past 135, and made on
// the next call. An AutoR007Bullet skips Throw and stays in FlyingOut.
void Bullet::RefreshAutoBoomerang(Player& runner) {
  const bool comesBack = bulletType != Type::AutoR007Bullet;
  switch (bulletStep) {
    case Step::Thrown:
      if (comesBack) Throw(runner);
      bulletStep = Step::FlyingOut;
      StartRotation(-kSpinSpeed);
      break;
    case Step::FlyingOut:
      if (comesBack && GetX() > runner.GetX() + kTurningDistance) bulletStep = Step::Turning;
      break;
    case Step::Turning: Turn(); break;
    case Step::ComingBack: CheckCatch(runner); break;
  }
  StrikeSurroundings(runner);
}

void Bullet::Throw(Player& runner) {
  SetMoveDx(MapDataManager::Instance()->GetNowSpeed() + kOutwardSpeed);
  GamePlay::Instance()->audioManager->PlaySound("SFX_BOOMERANG_1");
  if (const float seconds = runner.abilityData.GetRandomItemUseBoomerangSec(); seconds > 0) {
    runner.StartRandomSkill(seconds, "P014");
  }
}

// Reverses the spin and draws a random rise from 0 to 30, so returns differ in height.
void Bullet::Turn() {
  StartRotation(kSpinSpeed);
  SetMoveDx(MapDataManager::Instance()->GetNowSpeed() + kReturnSpeed);
  SetMoveDyWithoutG(Random::Range(0.0f, kFastestRise));
  bulletStep = Step::ComingBack;
}

void Bullet::CheckCatch(Player& runner) {
  // The runner's box is brought up to date before the test, or the catch would be judged on an
  // older position.
  runner.RefreshHitBox();
  if (!hitbox.IsHit(runner.hitbox)) return;
  RewardCatch(runner, GetNode().WorldPosition());
  GamePlay::Instance()->audioManager->PlaySound("SFX_BOOMERANG_2");
  SetActive(false);
}

// Takes at most one object of each kind per call. Of these only monsters and stones can drop a
// prize, and a wing star is collected only once it has changed into a bubble.
void Bullet::StrikeSurroundings(Player& runner) const {
  const GameObjectManager& field = *GameObjectManager::Instance();
  if (const Ref<Monster> monster = field.GetHitUsingMonster(hitbox)) StrikeMonster(*monster);
  if (const Ref<Hurdle> ball = field.GetHitBallHurdle(hitbox)) ball->Die();
  if (const Ref<Hurdle> stake = field.GetHitStakeHurdle(hitbox)) stake->Die();
  if (const Ref<Hurdle> stone = field.GetHitStoneHurdle(hitbox)) {
    stone->Die();
    MakeHitMonsterReward(MiddleOf(*stone, stone->GetHitBox()), true);
  }
  if (const Ref<Item> bubble = field.GetHitBubble(hitbox)) bubble->StartAquire(runner, false);
  if (const Ref<Item> star = field.GetHitWingStar(hitbox); star && star->IsBubbleChanged()) {
    star->StartAquire(runner, false);
  }
}

// A GHOST is passed without sound, damage or effect. Bubbles and RINGCANDY die but drop no prize.
// The hit effect appears at the boomerang's middle, not the monster's.
void Bullet::StrikeMonster(Monster& monster) const {
  if (monster.GetMonsterCode() == "GHOST") return;
  monster.SoundPlay_MonsterDie();
  monster.SetLastDamageTypeBooMerang();
  monster.DieWithWingStar(true);
  if (!monster.IsBubble() && monster.GetMonsterCode() != "RINGCANDY") {
    MakeHitMonsterReward({monster.GetX(), monster.GetY() + 2.5f}, false);
  }
  const Vec2 middle = MiddleOf(*this, hitbox);
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::MONSTER_HIT_1, middle.x, middle.y, 1);
}

// Restarting the slot replaces the earlier spin, so two tasks never write the angle at once.
void Bullet::StartRotation(float speed) { rotation.Restart(RotationProcess(speed)); }

// Runs until its slot is restarted or stopped, and begins again from angle 0 each time. At a speed
// of 1620 a stage step of 0.02 seconds turns it by 32.4 degrees.
Task Bullet::RotationProcess(float speed) {
  for (float angle = 0;;) {
    angle -= speed * StageClock::Get().deltaTime;
    SetAngle(angle);
    co_await NextFrame();
  }
}

}  // namespace tambrel
