// The mini monsters of the bonus phases and the rewards they carry.

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "run/boss/boss_f_item.h"
#include "run/boss/boss_f_monster.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kRiseSpeed = 10;
// The mouth opens between these heights about the camera's, and closes above the last.
constexpr float kOpenFromBelow = 8;
constexpr float kOpenUntilAbove = 20;
constexpr float kCloseAbove = 6;
constexpr float kItemDelay = 0.1f;
constexpr float kParkedX = -100;
constexpr int kRisingSortingOrder = 1;

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

}  // namespace

DEFINE_COMPONENT(BossFMonster) { OPTIONAL_FIELDS(mouthOpenEffect); }

std::string BossFMonster::SetRandomItem() {
  const int roll = Random::Range(0, 100);
  return roll < 70 ? "coin_calculate" : roll < 85 ? "ruby" : "crystal";
}

// The place it is handed out at is not its own: the boss starts it from where it rises.
void BossFMonster::Init(const std::string& spineType, float /*posX*/, float /*posY*/) {
  if (mouthOpenEffect) mouthOpenEffect->SetActive(false);
  if (!charAni) {
    charAni = ResourceManager::Instance()->CreateCharacterAnimation(spineType == "1" ? "BFMONS_01" : "BFMONS_02");
  }
  if (charAni) {
    Node& node = charAni->GetNode();
    node.SetParent(rotationBody ? rotationBody : Ref<Node>(&GetNode()));
    node.SetLocalPosition(0, 0);
    node.SetLocalScale(Vec3(1));
    charAni->SetActive(true);
    charAni->Init();
    // It rises through the ground from below the view, so it is drawn over the ground's edge as well as its fill.
    charAni->SetSortingOrder(kRisingSortingOrder);
    itemBone = charAni->GetBone("item");
  }
  FieldCharacter::Init();
  // Handed out beside the common monsters, it stands with the boss items while it is in play.
  Node& node = GetNode();
  node.SetParent(GameObjectManager::Instance()->GetBossItemRoot());
  node.SetLocalPosition(0, 0);
  node.SetLocalScale(Vec3(1));
  mouth.Stop();
  carried.Stop();
  bossFItem = nullptr;
  itemSetTimer = 0;
  isMouthOpen = isRefresh = isMouthClose = false;
}

void BossFMonster::StartBossFMonsterMoving(float posX, float posY) {
  SetX(posX);
  SetY(posY);
  RenderPos();
  const Ref<BossFItem> item = GameObjectManager::Instance()->SetNewBossFItem(SetRandomItem(), 2, kParkedX, 0, false);
  if (item) {
    bossFItem = item;
    item->SetParentMonster(Ref<BossFMonster>(this));
    item->SetActive(false);
  }
  const float speed = GamePlay::Instance()->LocalRunner().GetNowSpeed();
  SetMoveDx(speed);
  SetMoveDyWithoutG(kRiseSpeed);
  StartAnimation("idle", true);
  RenderPos();
  isRefresh = true;
}

void BossFMonster::Refresh() {
  if (!isRefresh) return;
  const float cameraY = GameCameraManager::Instance()->GetY();
  if (!isMouthOpen && GetY() > cameraY - kOpenFromBelow && GetY() < cameraY + kOpenUntilAbove) {
    StartAnimation("open", false);
    isMouthOpen = true;
    carried.Restart(ShowItemProcess());
    Audio().PlaySound("SFX_6BOSS_MINI_OPEN");
    if (mouthOpenEffect) mouthOpenEffect->SetActive(true);
  }
  if (isMouthOpen && !isMouthClose && GetY() > cameraY + kCloseAbove) {
    isMouthClose = true;
    StartAnimation("close", false);
    carried.Restart(HideItemProcess());
    Audio().PlaySound("SFX_6BOSS_MINI_CLOSE");
  }
  RefreshMovingDatas();
  RenderPos();
  if (isMouthOpen && bossFItem) {
    const Vec2 bone = itemBone ? itemBone.WorldPosition() : Vec2(0);
    bossFItem->SetX(GetX() + bone.x);
    bossFItem->SetY(GetY() + bone.y);
    bossFItem->RenderPos();
    if (!isMouthClose) bossFItem->RefreshMonsterAttached();
  }
}

Task BossFMonster::ShowItemProcess() {
  co_await StageSeconds(kItemDelay);
  if (bossFItem && !bossFItem->IsBubbleHit()) bossFItem->SetActive(true);
}

Task BossFMonster::HideItemProcess() {
  co_await StageSeconds(kItemDelay);
  LetGoOfItem();
}

void BossFMonster::LetGoOfItem() {
  if (bossFItem) bossFItem->ReleaseFromMonster();
  bossFItem = nullptr;
}

void BossFMonster::StartCloseAnimation() {
  isMouthClose = true;
  StartAnimation("close", false);
  mouth.Restart(CloseProcess());
}

Task BossFMonster::CloseProcess() {
  co_await NextFrame();
  co_await Until([this] { return !charAni || charAni->IsAniEndTime(false); });
  StartAnimation("idle", true);
}

}  // namespace tambrel
