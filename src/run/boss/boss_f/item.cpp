// The starfish's rewards: on its arms, in a mini monster's mouth, and in the bubbles that a shot turns them into.

#include <random>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "engine/animation/animator.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/camera.h"
#include "run/boss/boss_common.h"
#include "run/boss/boss_f_bullet.h"
#include "run/boss/boss_f_item.h"
#include "run/boss/boss_f_monster.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Takes a reward from its arm or mouth into a bubble and on to the runner. While it is attached,
// its holder has it tested against the shots; a hit pays the reward at once, hides the item and
// puts a second, bubbled one in its place. That one flies to a band near the view, drifts there at
// the runner's speed and goes to the runner on StartAquire. Growth, flights and removal share the
// motion slot, so starting one replaces another, and bubbledRefresh tells Refresh when the drift
// may begin.
constexpr float kHitRange = 1.5f;
constexpr int kCoinGold = 100;
constexpr int kGemCount = 10;
constexpr float kSlotAngle = 72;
constexpr float kGrowSec = 0.2f;
// The band the bubbles float in, above and ahead of the view's middle.
constexpr Vec2 kBubbleBand{10, 14};
constexpr Vec2 kBubbleSpread{8, 1};
constexpr float kBubbleFront = 2;

float Now() { return StageClock::Get().time; }

// Seeded once, on the first call; later calls carry on the same sequence.
std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

float RandomRange(float from, float to) { return std::uniform_real_distribution<float>(from, to)(Random()); }

Player& FirstRunner() { return GamePlay::Instance()->LocalRunner(); }

}  // namespace

DEFINE_COMPONENT(BossFItem) { OPTIONAL_FIELDS(bubbleSprite, itemSprite); }

float BossFItem::GetSpriteScale() const {
  const bool coin = itemCode == "coin_calculate";
  // Only a value of 1 gives the small size. The 2 used on arms and the 0 that BubbleHit passes
  // both give 1 for a coin and 2 for a gem.
  if (value == 1) return coin ? 0.5f : 1;
  return coin ? 1 : 2;
}

// Any other code shows nothing.
void BossFItem::PlaySprite(const std::string& code) {
  // Kept even when there is no sprite, since GiveReward and the new bubble go by this code.
  itemCode = code;
  if (!itemSprite) return;
  const bool known = code == "coin_calculate" || code == "ruby" || code == "crystal";
  itemSprite->SetActive(known);
  if (known) itemSprite->Play(code);
  const float scale = GetSpriteScale();
  itemSprite->GetNode().SetLocalScale(scale, scale);
}

void BossFItem::Init(const std::string& spriteName, int itemValue, float x, float y, bool bubbled) {
  FieldObject::Init();
  // A task left from an earlier use would go on moving or scaling the item.
  motion.Stop();
  hitBox.SetBoxRange(-kHitRange, kHitRange, kHitRange, -kHitRange);
  if (bubbleSprite) bubbleSprite->SetActive(false);
  value = itemValue;
  PlaySprite(spriteName);
  isBubbleHit = false;
  isBubbled = bubbled;
  bubbledRefresh = false;
  isBossAttached = false;
  parentMonster = nullptr;
  tmpPlayer = nullptr;
  ani = GetNode().GetComponent<Animator>();
  GetNode().SetLocalScale(kItemScale, kItemScale);
  SetX(x);
  SetY(y);
  RenderPos();
  // Has to come last: the flight starts from the position set above, and the resets would
  // otherwise undo its state.
  if (bubbled) BubbleChange();
}

void BossFItem::BubbleChange() {
  SetActive(true);
  if (bubbleSprite) bubbleSprite->SetActive(true);
  startAquireEffectPos = GetPosVec();
  startAquireEffectTime = Now();
  endAquireEffectTime = startAquireEffectTime + totalAquireEffectSec;
  const Ref<Camera> camera = GameCameraManager::Instance()->GetMainGameCamera();
  const Vec3 view = camera ? camera->GetNode().WorldPosition() : Vec3(0);
  // With the camera at 100, 5 the bubble ends between x 102 and 118 and between y 18 and 20. The
  // point is fixed here and does not follow the camera during the flight.
  endAquireEffectPos = Vec3(view.x + kBubbleBand.x + RandomRange(-kBubbleSpread.x, kBubbleSpread.x),
                            view.y + kBubbleBand.y + RandomRange(-kBubbleSpread.y, kBubbleSpread.y), GetZ());
  // Has no effect during the flight, where the task writes the position; Refresh applies it once
  // the bubble drifts.
  SetMoveDx(FirstRunner().GetNowSpeed());
  motion.Restart(BubbleAquiringProcess());
}

Task BossFItem::BubbleAquiringProcess() {
  while (Now() < endAquireEffectTime) {
    const float elapsed = Now() - startAquireEffectTime;
    SetX(MathDatas::easeOut(elapsed, startAquireEffectPos.x, endAquireEffectPos.x - startAquireEffectPos.x, 0,
                            totalAquireEffectSec));
    SetY(MathDatas::easeIn(elapsed, startAquireEffectPos.y, endAquireEffectPos.y - startAquireEffectPos.y, 1,
                           totalAquireEffectSec));
    RenderPos();
    co_await NextFrame();
  }
  SetZ(GetZ() + kBubbleFront);
  if (ani) ani->Play(RandomRange(0, 1) < 0.5f ? "M_Boss_F_Bubble_01" : "M_Boss_F_Bubble_02");
  bubbledRefresh = true;
}

void BossFItem::Refresh() {
  // Drifting goes on while AquireProcess waits. Once that flight begins, it writes absolute
  // positions over the drift.
  if (bubbledRefresh) {
    RefreshMovingDatas();
    RenderPos();
  }
  // Set only by StartAquire, so a bubble that merely drifts is not tested. A touch may hide the
  // item before AquireProcess has run its time.
  if (tmpPlayer) {
    tmpPlayer->RefreshHitBox();
    hitBox.RefreshData(GetX(), GetY(), 0);
    if (tmpPlayer->hitbox.IsHit(hitBox)) SetActive(false);
  }
}

void BossFItem::SetBossSlot(int phase, int slot) {
  value = 2;
  GetNode().SetLocalScale(0, 0);
  isBossAttached = true;
  std::string code;
  switch (phase) {
    case 3:
      code = "ruby";
      // Slots lie 72 degrees apart, five to a full turn. Slot 1 stands at 72 here, while a crystal
      // in slot 1 stands at (1 + 2) * 72 = 216.
      GetNode().SetLocalAngle(slot * kSlotAngle);
      break;
    case 2:
      code = "crystal";
      GetNode().SetLocalAngle((slot + 2) * kSlotAngle);
      break;
    case 1: code = "coin_calculate"; break;
    default: break;
  }
  PlaySprite(code);
  isBubbled = false;
  isBubbleHit = false;
  SetActive(true);
  motion.Restart(SetBossSlotProcess());
}

Task BossFItem::SetBossSlotProcess() {
  // Duration, change and start: the scale grows from 0 to 0.75.
  timeObject.StartTime(kGrowSec, kItemScale, 0);
  while (!timeObject.IsEndTime()) {
    const float scale = timeObject.GetLinearValue();
    GetNode().SetLocalScale(scale, scale);
    co_await NextFrame();
  }
  // The last frame of the loop can fall short of the full size, so it is set exactly.
  GetNode().SetLocalScale(kItemScale, kItemScale);
}

void BossFItem::RefreshBossAttached() {
  // Keeps a reward from being paid twice.
  if (isBubbleHit) return;
  hitBox.RefreshData(GetX(), GetY(), 0);
  const Ref<BossFBullet> shot = GameObjectManager::Instance()->GetHitPlayerBossFBullet(hitBox);
  if (!shot) return;
  hitBossFBullet = shot;
  BubbleHit();
  shot->SetActive(false);
}

void BossFItem::RefreshMonsterAttached() { RefreshBossAttached(); }

void BossFItem::BubbleHit() {
  isBubbleHit = true;
  // StartCloseAnimation marks the mouth as closed, so the monster's Refresh does not close it
  // again. DropItem clears the monster's hold, so its later LetGoOfItem finds nothing to release.
  if (parentMonster) {
    parentMonster->StartCloseAnimation();
    parentMonster->DropItem();
    parentMonster = nullptr;
  }
  // The reward is paid here, at the hit; the bubble's flight to the runner adds nothing to it.
  GiveReward();
  GameObjectManager::Instance()->SetNewBossFItem(itemCode, 0, GetX(), GetY(), true);
  GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_SKILL_BUBBLE");
  SetActive(false);
}

void BossFItem::GiveReward() {
  if (itemCode == "coin_calculate") {
    GamePlay::Instance()->AddGold(kCoinGold);
    return;
  }
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  // Gems are counted by the boss, so without one they are not paid; coins do not need it.
  if (!boss) return;
  if (itemCode == "ruby") boss->SetBossItemCount(0, kGemCount);
  if (itemCode == "crystal") boss->SetBossItemCount(1, kGemCount);
}

void BossFItem::SetParentMonster(Ref<BossFMonster> monster) {
  parentMonster = monster;
  if (monster) SetZ(monster->GetZ() - 1);
}

void BossFItem::ReleaseFromMonster() {
  parentMonster = nullptr;
  SetActive(false);
}

void BossFItem::RemoveItem() {
  // An item that was hit has already hidden itself in BubbleHit.
  if (isBubbleHit) return;
  motion.Restart(RemoveItemProcess());
}

Task BossFItem::RemoveItemProcess() {
  // Hides by scale alone and leaves the item active; SetBossSlot can grow it again from 0.
  GetNode().SetLocalScale(0, 0);
  isBubbleHit = false;
  co_await NextFrame();
}

void BossFItem::StartAquire() {
  // Must be set before the task starts, which dereferences it without a test.
  tmpPlayer = Ref<Player>(&FirstRunner());
  motion.Restart(AquireProcess());
}

Task BossFItem::AquireProcess() {
  Player& runner = *tmpPlayer;
  const float ahead = GetX() - runner.GetX();
  // Bubbles farther ahead leave later, so they arrive one after another: 10 units ahead waits half
  // a second.
  if (ahead > 0) co_await timeObject.StartTimeCoroutine(ahead * 0.05f);
  // At distance 10 and speed 20 this gives 0.2 + 0.1 + 0.025 = 0.325 seconds. Speeds above 25
  // shorten the flight, and the floor of 0.1 keeps the duration from reaching zero or below.
  magnetTotalSec =
      std::max(0.1f, 0.2f + std::abs(runner.GetX() - GetX()) * 0.01f + (25 - runner.GetNowSpeed()) * 0.005f);
  magnetStartTime = Now();
  magnetEndTime = magnetStartTime + magnetTotalSec;
  // Taken after the delay, during which the bubble may have drifted on.
  magnetStartPos = GetPosVec();
  while (Now() < magnetEndTime) {
    const float elapsed = Now() - magnetStartTime;
    // The runner's centre is read again each frame, so the flight closes on the runner even as it
    // moves.
    SetX(MathDatas::easeIn(elapsed, magnetStartPos.x, runner.GetCenterX() - magnetStartPos.x, 1, magnetTotalSec));
    SetY(MathDatas::easeIn(elapsed, magnetStartPos.y, runner.GetCenterY() - magnetStartPos.y, 2, magnetTotalSec));
    RenderPos();
    co_await NextFrame();
  }
  GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_SKILL_BUBBLE_PANG");
  SetActive(false);
}

}  // namespace tambrel
