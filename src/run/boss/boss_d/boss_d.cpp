// The cube's set-up, steps, frame, clips and its camera-size moves.

#include "run/boss/boss_d.h"

#include "core/resources/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/render/block_renderer.h"
#include "engine/render/camera.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The blocks of each shape, by the number in their names "Dummy0NN".
constexpr int kModels22[] = {11, 12, 15, 16, 27, 28, 31, 32};
// None of these numbers is in kModels22, so the list holds only what the larger shape adds: 8 + 19
// = 27 blocks, a full 3×3×3.
constexpr int kModels33[] = {6, 7, 8, 10, 14, 22, 23, 24, 26, 30, 38, 39, 40, 42, 43, 44, 46, 47, 48};
constexpr int kModels44[] = {1,  2,  3,  4,  5,  9,  13, 17, 18, 19, 20, 21, 25, 29, 33, 34, 35, 36,
                             37, 41, 45, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 64};
// Hidden for the final count, so that the blocks left spell it.
constexpr int kCountModels[] = {18, 19, 20, 21, 23, 24, 25, 26, 27, 29, 30, 31, 34, 35, 37, 38,
                                39, 40, 41, 42, 43, 45, 46, 47, 49, 50, 51, 53, 54, 55, 56};
// The home, from the common one: 34 ahead and 19.9 high, taken once however often it is set up.
constexpr float kHomeDx = BossCommon::kBaseDx - 6;
constexpr float kHomeDy = BossCommon::kBaseDy + 6.5f;
// It moves further ahead as the stage's camera widens to each of these sizes.
constexpr float kMoveSizes[] = {14, 18, 20, 22};
// Paired with kMoveSizes by index. Each lead is added to baseDx, not to the lead before it: 34 + 4
// = 38 at size 14, 34 + 20 = 54 at size 22.
constexpr float kMoveLeads[] = {4, 13, 16, 20};

// The edge pictures, and the files whose right halves they are.
struct EdgePicture {
  std::string_view name;
  std::string_view file;
};
constexpr EdgePicture kEdgePictures[] = {{"boss_04_nem_parts", "boss_04_nem"},
                                         {"boss_04_nem_parts_green", "boss_04_nem_green"}};

// A picture without an entry is its own file: "boss_04_nem_parts" gives "boss_04_nem", and
// "boss_04_nem" comes back unchanged. In that case the result views the argument, which must
// outlive it.
std::string_view FileOf(std::string_view picture) {
  for (const EdgePicture& edge : kEdgePictures) {
    if (edge.name == picture) return edge.file;
  }
  return picture;
}

}  // namespace

DEFINE_COMPONENT(BossD) { FIELDS(orange_base, orange_out, green_base, green_out, supportcamera); }

UIGamePlayBossD* BossD::Hud() const {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiBossD.get() : nullptr;
}

void BossD::Init(const std::string& code, int level) {
  // The search comes first because it fetches mBase and mOut, which are given their textures next.
  // The orange materials likewise get theirs before they are copied onto the cube.
  FindModels();
  ResourceManager& resources = *ResourceManager::Instance();
  resources.SetTexture(mBase.get(), FileOf(mBaseTexName));
  resources.SetTexture(mOut.get(), FileOf(mOutTexName));
  resources.SetTexture(orange_base.get(), FileOf(orange_baseTexName));
  resources.SetTexture(orange_out.get(), FileOf(orange_outTexName));
  resources.SetTexture(green_base.get(), FileOf(green_baseTexName));
  resources.SetTexture(green_out.get(), FileOf(green_outTexName));
  Shared().cubeColor = "O";
  if (mBase && orange_base) mBase->CopyPropertiesFrom(*orange_base);
  if (mOut && orange_out) mOut->CopyPropertiesFrom(*orange_out);
  // A task left from an earlier set-up could otherwise still write to the fields reset below, as
  // AnimationEndProcess does to isAnimationPlayEnd.
  StopAllTasks();
  movingStep = 0;
  berserkStep = 0;
  aniStep = 2;
  cubeHealthPercent = 0;
  isWaitChange = false;
  isWaitSkill = false;
  isAnimationPlayEnd = true;
  lastHpChargeTime = 0;

  BossCommon::Init(code, level);
  // The cube's own values follow BossCommon::Init, so that they are the ones that last.
  bossType = BossType::Cube;
  for (const auto* list : {&models_22, &models_33, &models_44}) {
    for (const Ref<Node>& block : *list) block->SetActive(false);
  }
  hitbox.SetBoxRange(-6, 7, 10, 0.1f);
  baseDx = kHomeDx;
  baseDy = kHomeDy;
  maxHealth = BOSS_HP_MAX;
  InitBossResultObjects(2);
  SetHealth(0);
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->backgroundManager) {
    play->backgroundManager->ShowBossDCamera(true);
  }
  ShowSupportCamera(true);
  lastcubeHealthPercent = 0;
}

void BossD::FindModels() {
  // Init runs at stage load and again at the boss trigger, and a second search would put the
  // blocks into the lists twice. While no body is found the lists stay empty, and the next Init
  // searches again.
  if (!charAni || !models_22.empty()) return;
  const Ref<Node> body = charAni->bossBodys.empty() ? Ref<Node>() : charAni->bossBodys.front();
  if (!body) return;
  const auto find = [&](std::span<const int> numbers, std::vector<Ref<Node>>& into) {
    for (const int number : numbers) {
      // The number is padded to two digits: 6 looks for "Dummy006", 11 for "Dummy011". A block
      // that the body lacks is left out, so a list may be shorter than its table.
      if (const Ref<Node> block = body->FindChild(Format("Dummy0{0:D2}", number))) into.push_back(block);
    }
  };
  find(kModels22, models_22);
  find(kModels33, models_33);
  find(kModels44, models_44);
  find(kCountModels, count_models);
  if (const Ref<Node> holder = body->FindChild("Dummy065")) {
    fx_pos_01 = holder->FindChild("fx_01");
    fx_pos_02 = holder->FindChild("fx_02");
  }
  if (const Ref<BlockRenderer> blocks = body->GetComponent<BlockRenderer>()) {
    mBase = blocks->faceMaterial;
    mOut = blocks->edgeMaterial;
  }
}

// It stands where the stage's 3-D camera stands, so that the cube is drawn in one place by either.
void BossD::ShowSupportCamera(bool isShown) {
  const Ref<GameCameraManager> cameras = GameCameraManager::Instance();
  const Ref<Camera> sub = cameras ? cameras->GetSub3DCam() : nullptr;
  if (!supportcamera || !sub) return;
  if (isShown) {
    // The parent is set before the local position, so that both cameras measure the same offset
    // from the same node.
    supportcamera->GetNode().SetParent(sub->GetNode().Parent());
    supportcamera->GetNode().SetLocalPosition(sub->GetNode().LocalPosition());
    supportcamera->fieldOfView = sub->fieldOfView;
  }
  supportcamera->SetActive(isShown);
}

const std::vector<Ref<Node>>& BossD::GetShapeModels(int step) const {
  return step <= 0 ? models_22 : step == 1 ? models_33 : models_44;
}

// Keeps the skill cycle going: IDLE and SKILL_END both call StartSkill, which comes back here with
// SKILL, and the colour change closes with SKILL_END. The previous step has to be saved before
// BossCommon::SetAction overwrites it.
void BossD::SetAction(ACTION_STEP step) {
  lastActionStep = actionStep;
  BossCommon::SetAction(step);
  switch (step) {
    case ACTION_STEP::OPENING: openingStep = OPENING_STEP::START; break;
    case ACTION_STEP::OPENING_END: StartMoving(ACTION_STEP::IDLE, baseDx, baseDy, 0.5f, 0); break;
    case ACTION_STEP::IDLE:
      // IDLE also follows each camera move, so only the one that comes straight after OPENING_END
      // starts the charge and the play.
      if (bossStatus == BOSS_STATUS::OPENING && lastActionStep == ACTION_STEP::OPENING_END) {
        charge.Restart(ChargeProcess());
        openingStep = OPENING_STEP::NONE;
        bossStatus = BOSS_STATUS::PLAY;
      }
      // After a camera move this restarts the colour change from its first wait, since StartSkill
      // stops the one held in coSkill.
      StartSkill(SKILL_TYPE::NONE);
      break;
    case ACTION_STEP::SKILL_END: StartSkill(SKILL_TYPE::NONE); break;
    default: break;
  }
}

// The loop flag and the time scale are ignored here. The name is remembered even when there is no
// charAni to play it.
void BossD::StartAnimation(std::string_view aniName, bool /*isLoop*/, float /*timeScale*/) {
  if (bossStatus == BOSS_STATUS::OVER && aniName != "count") return;
  lastAnimationName = aniName;
  if (charAni) charAni->StartAnimation_NoSkeleton(aniName);
}

// aniStep is the prefix of the clip's name: 2 with "_idle" gives "2_idle".
std::string BossD::ShapeClip(std::string_view suffix) const { return Format("{0}{1}", aniStep, suffix); }

// A quarter of the camera's size above the camera: at y 4 and size 20 the cube flies at 4 + 5 = 9.
float BossD::HeightTarget() const {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  return camera.GetY() + camera.GetRealTimeCameraSize() * 0.25f;
}

void BossD::Refresh(Player& player) {
  const float height = HeightTarget();
  switch (bossStatus) {
    case BOSS_STATUS::PLAY:
      // Only the distance ahead comes from the eased move. The height is taken afresh from the
      // camera, so moveY has no say in it during play.
      SetX(player.GetX() + moveX + player.GetScrollDamage());
      SetY(height);
      RefreshCameraMoves();
      break;
    case BOSS_STATUS::OPENING:
      if (openingStep == OPENING_STEP::MOVE_1) {
        SetX(player.GetX() + moveX);
        SetY(height);
      } else if (openingStep == OPENING_STEP::START) {
        // Leaving START first makes this happen once. The move of no length then puts the cube at
        // its home offset, and its NONE lets the opening go on from there.
        openingStep = OPENING_STEP::READY;
        StartMoving(ACTION_STEP::NONE, baseDx, height, 0, 0);
      }
      break;
    default: break;
  }
  // The field of view is copied each frame, so that the two cameras still agree when the stage's
  // one zooms.
  if (supportcamera && supportcamera->IsActiveSelf()) {
    if (const Ref<Camera> sub = GameCameraManager::Instance()->GetSub3DCam())
      supportcamera->fieldOfView = sub->fieldOfView;
  }
  RenderPos();
  RefreshEffectObjs();
  RefreshTime();
  if (bossStatus != BOSS_STATUS::OVER) RefreshFill();
  RefreshGaugeEffect();
}

// The sizes are awaited in order and matched exactly: 18 counts only once 14 has been met. After
// the fourth, movingStep is past the table and nothing more happens until Init resets it.
void BossD::RefreshCameraMoves() {
  if (movingStep >= std::ssize(kMoveSizes)) return;
  if (GameCameraManager::Instance()->GetRealTimeCameraSize() != kMoveSizes[movingStep]) return;
  StartMoving(ACTION_STEP::IDLE, baseDx + kMoveLeads[movingStep], HeightTarget(), 1, 0);
  ++movingStep;
}

// --- clips ---

void BossD::CheckWaitingCurrentAnimationEnd(std::string_view aniName) {
  isAnimationPlayEnd = false;
  const Ref<Animator> body = charAni && !charAni->bossBodysAni.empty() ? charAni->bossBodysAni.front() : nullptr;
  // Without a body the wait is 0 seconds, so that WaitAnimationEnd still comes to its end.
  StartTask(AnimationEndProcess(body ? body->ClipLength(aniName) : 0));
}

Task BossD::AnimationEndProcess(float seconds) {
  co_await Seconds(seconds);
  isAnimationPlayEnd = true;
}

// The name is taken by value because the task may outlive the caller's string.
Task BossD::WaitAnimationEnd(std::string aniName) {
  CheckWaitingCurrentAnimationEnd(aniName);
  co_await Until([this] { return isAnimationPlayEnd; });
}

void BossD::StartCheckTime() { bossStartTime = StageClock::Get().time; }

}  // namespace tambrel
