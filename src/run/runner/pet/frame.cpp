// A pet's frame, and a companion's place on the screen.

#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/stage_clock.h"
#include "run/stage/stage_screen.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {
namespace {

// In shares of a 16:9 screen.
constexpr Vec2 kAnchor{0.52f, 0.65f};
constexpr Vec2 kWobbleReach{0.05625f * 1.25f, 0.1f * 1.25f};
// In degrees a second.
constexpr Vec2 kWobbleSpeed{30, 45};

}  // namespace

void Pet::Refresh(Ref<Player> player) {
  // A pet that is switched off stands still in every respect: its rescue, its flight and its
  // animation timers are not looked at until it is active again.
  if (!IsActiveSelf()) return;
  RenderPosEffect();
  if (!IsOpeningMode()) {
    // Wobble only sets relativePosRate. RenderPosWithCameraMoving is what turns that into X and Y,
    // whereas RefreshInField moves a pet without an owner directly.
    owner ? Wobble() : RefreshInField(player);
    RenderPos();
  }
  CheckIdleAnimation();
}

void Pet::RenderPosEffect() {
  // The bone is posed only for an effect that follows it: the pose is worked out again for drawing anyway.
  if (!effectBone) return;
  const bool isAquiring = effAquiring->IsAvtivated();
  if (!isAquiring && !costumeEffect) return;
  const Vec3 place(effectBone.WorldPosition(), 0);
  if (isAquiring) effAquiring->GetNode().SetLocalPosition(place);
  if (costumeEffect) costumeEffect->GetNode().SetLocalPosition(place);
}

void Pet::Wobble() {
  const Vec2 angle = kWobbleSpeed * StageClock::Get().time;
  relativePosRate = kWobbleReach * Vec2(MathDatas::Sin(angle.x), MathDatas::Sin(angle.y));
}

void Pet::RenderPosWithCameraMoving() {
  const StageScreen& screen = StageScreen::Get();
  const Vec2 stretch(screen.screenWidthRateFromDefault, screen.screenHeightRateFromDefault);
  // The offset from the middle of the screen is divided by the stretch, so that a wider screen
  // does not push the pet outwards. With a width rate of 1.25, the anchor's 0.52 becomes 0.02 /
  // 1.25 + 0.5 = 0.516.
  const Vec2 viewPoint = (kAnchor + relativePosRate - 0.5f) / stretch + 0.5f;
  const Vec3 place = GameCameraManager::Instance()->GetMainGameCamera()->ViewportToWorld(Vec3(viewPoint, 0));
  SetX(place.x * screen.screenReverse);
  SetY(place.y);
  RenderPos();
}

// The order decides: a gift bringer is tested by its appearance first, then a captive that still
// waits, then one under rescue. The last branch is for a pet whose flight out of the capsule is
// over, and it runs each frame.
void Pet::RefreshInField(Ref<Player> player) {
  if (appearance.step == Appearance::Step::Leave) {
    LeaveCapsule();
  } else if (appearance.step == Appearance::Step::Fly) {
    FlyOut();
  } else if (isHitable) {
    WaitInHouse(player);
  } else if (rescue.step != Rescue::Step::None) {
    StepRescue();
  } else {
    OfferVideoGuide("G_CALCULATE");
  }
}

void Pet::OfferVideoGuide(const char* guideId) const {
  const Ref<VideoGuideManager> guides = VideoGuideManager::Instance();
  if (!guides || !guides->IsVideoGuideObjectsCheck(guideId) || !IsVideoGuideCheckInCamera()) return;
  if (const auto pause = HudPart(&UIGamePlayCommon::uiPause)) pause->GuidePauseOpen(guideId, GetNode());
}

void Pet::CheckIdleAnimation() {
  const Ref<Skeleton> skeleton = charAni ? charAni->GetNowSkelAni() : nullptr;
  if (!skeleton) return;
  if (skeleton->CurrentAnimation() != "idle") {
    const float endTime = charAni->GetAniEndTime();
    // An animation with an end time of 0 or less is left running. Any other gives way to idle once
    // its time has passed the end, even if it was started as a loop.
    if (endTime > 0 && charAni->GetAniTime() > endTime) StartAnimation("idle", true);
  } else if (owner && !IsOpeningMode() && idleTimeObject.IsEndTime()) {
    StartAnimation("idle_reaction", true);
    // The next wait is counted from the start of the reaction, so the reaction's own length is
    // part of it.
    idleTimeObject.StartTime(GetReactionSec());
  }
}

float Pet::GetReactionSec() { return Random::Range(3.1f, 7.5f); }

}  // namespace tambrel
