/*
 * Steps an item through one frame. Refresh picks a branch by the state flags, in the order
 * appearing, playing out its collection, kept, or still free. A free item drifts and then goes to
 * Interact, which checks for the runner's touch, the magnet and the pet, and after that for the
 * runner's skills. A touch leads to StartAquire, whose flags decide the branch of later frames.
 */
#include <algorithm>
#include <array>

#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/runner/pet.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/video_guide_manager.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {
namespace {

// Where kept items hang, from a point above the runner. Any beyond the last share its place.
constexpr std::array<Vec2, 10> keepPositions = {
    {{0, 0}, {-2, 0}, {2, 0}, {-3, 2}, {-1, 2}, {1, 2}, {3, 2}, {-2, 4}, {0, 4}, {2, 4}}};
constexpr float kKeepHeight = 8;
constexpr float kMagnetReach = 36;
constexpr float kScaleStepPerFrame = 0.023f;

// Empty for a kind that has no guide.
std::string_view VideoGuideOf(ItemType type) {
  using enum ItemType;
  if (type == POWER1 || type == POWER2) return "G_SHIELD";
  if (type == ENERGY1 || type == ENERGY2) return "G_ENERGYITEM";
  if (type == WARP) return "G_WARP";
  return type == MISSIONITEM ? "G_SCROLL" : "";
}

}  // namespace

void Item::Refresh(Player& runner) {
  // Decoration takes no part in anything, not even in drawing its position; a used arrow ends up
  // here.
  if (state.optionIsJustDeco) return;
  VideoGuideItems();
  if (state.isAppearing) {
    StepAppearance();
  } else if (state.isAquireEffecting) {
    // Coins and gems are moved by FlyToStorage in its own task, whereas a balloon has to be kept
    // near the runner from here.
    if (itemType == ItemType::WING_BALLOON) DragBalloon();
  } else if (state.isKeeping) {
    FollowKeeper();
  } else if (!state.isAquiring) {
    StepDrift(runner);
    // Returns before Interact, so the item cannot be collected by touch while either flag is set.
    if (state.isJumpingObject || state.isjackpotItem) return StayOnScreen(runner);
    if (state.isHovering) RefreshHoveringPosY();
    if (!runner.IsWarp()) Interact(runner);
    if (state.isPositionRenderablePerFrame) RefreshMovingDatas();
  }
  RenderPos();
  if (isWing) FlapWings();
  if (shieldDistortioner && (IsStar() || IsCoin())) shieldDistortioner->RefreshShader();
}

float Item::GetJumpItemDealy() const { return FloatOption(options, "JUMPITEMDEALY", 0.3f); }

void Item::VideoGuideItems() {
  const std::string_view guide = VideoGuideOf(itemType);
  if (guide.empty()) return;
  const Ref<VideoGuideManager> guides = VideoGuideManager::Instance();
  if (!guides || !guides->IsVideoGuideObjectsCheck(std::string(guide)) || !IsVideoGuideCheckInCamera()) return;
  if (const auto pause = HudPart(&UIGamePlayCommon::uiPause)) pause->GuidePauseOpen(std::string(guide), GetNode());
}

void Item::StepDrift(Player& runner) {
  if (appear.mode == APPEAR_MODE::FLYING) Turn(5.4f);
  if (appear.mode == APPEAR_MODE::WING) {
    // It must not get away from a runner who has slowed down.
    const float runnerSpeed = runner.GetNowSpeed();
    // With the runner at 10 and the item at 12, the item drops to 4.5.
    if (runnerSpeed < GetMoveDx()) SetMoveDx(runnerSpeed * 0.45f);
  }
  if (state.scaleChangeValue != 0) StepScaleChange();
}

void Item::StepScaleChange() {
  const float target = state.scaleChangeValue;
  float& scale = state.calculateScaleValue;
  // Limits the step to 0.023 but lands exactly on the target, so the equality test below holds: 1
  // to 1.05 goes 1.023, 1.046, 1.05.
  scale = std::clamp(target, scale - kScaleStepPerFrame, scale + kScaleStepPerFrame);
  if (scale == target) state.scaleChangeValue = 0;
  itemBody->SetLocalScale(Vec3(scale));
}

void Item::StayOnScreen(const Player& runner) {
  if (state.isJumpingObject) {
    MoveTo({runner.GetX(), runner.GetY() + (runner.IsGiant() ? 15.0f : 10.0f)});
  } else {
    const GameCameraManager& camera = *item::Run().cameraManager;
    MoveTo({camera.GetX(), camera.GetY()});
  }
}

void Item::FollowKeeper() {
  // Index 4 hangs 1 left of the runner and 8 + 2 = 10 above; index 12 is cut to 9. Keep sets
  // isKeeping just for an index of 0 or more, so none is negative here.
  const Vec2 slot = keepPositions[std::min<size_t>(state.keepIndex, keepPositions.size() - 1)];
  MoveTo(Vec2(aquireTarget->GetX(), aquireTarget->GetY() + kKeepHeight) + slot);
}

void Item::MoveTo(Vec2 place) {
  SetX(place.x);
  SetY(place.y);
  RenderPos();
}

void Item::Interact(Player& runner) {
  // Both hitboxes must be brought up to date before CheckCollection compares them.
  hitbox.RefreshData(GetX(), GetY(), 0);
  runner.RefreshHitBox();
  if (IsBouncing() && state.isPositionRenderablePerFrame) Bounce();
  if (IsGuideObject()) CheckGuideTrigger(runner);
  CheckCollection(runner);
  // What has just been taken is paid as it was: raised or bubbled now, it would fly to the counter in a look it was not
  // paid for, or play a bubble's sound where nothing is left. A magnet's flight is still open to both.
  const bool isTaken = !IsActivated() || state.isKeeping || (state.isAquiring && !state.isMagneting);
  if (isTaken) return;
  CheckGradeChances(runner);
  if (isWing) CheckBubbleSkills(runner);
}

void Item::CheckCollection(Player& runner) {
  // A touch wins over the magnet, and the pet's touch is tried just when neither applies. The
  // magnet's reach is limited ahead of the runner but not behind.
  if (hitbox.IsHit(runner.hitbox, runner.IsDying())) {
    StartAquire(runner, false);
  } else if (state.isAttractedToMagnet && runner.IsMagnet() && GetX() < runner.GetX() + kMagnetReach) {
    PullByMagnet(runner);
  } else if (isWing) {
    CheckPetTouch(runner);
  }
}

void Item::CheckPetTouch(Player& runner) {
  const Ref<Pet> pet = runner.GetPet();
  // A freshly made bubble is out of the pet's reach until appear.endTime.
  if (!pet || (state.isBubbleChanged && item::Now() < appear.endTime)) return;
  pet->RefreshHitBox();
  if (!pet->hitbox.IsHit(hitbox, runner.IsDying())) return;
  // A rate of 0.5 gives 1.5, and a negative one is held at 1. It is set before StartAquire,
  // because that call goes straight on to the rewards.
  state.scorePointMultiple = 1 + std::max(0.0f, item::Abilities().GetWingStarScoreBonusByPetRate());
  state.isAquireWingStarByPet = true;
  StartAquire(runner, false);
}

}  // namespace tambrel
