/*
 * Moves the diamond after the crow has lost it: it is thrown, falls, bounces ever lower and at
 * last floats along with the runner. DiamondMovingProcess creates the effect and switches the
 * stages, and RefreshDiamond carries them out; they share `isAppearing` and `appearLastJump`.
 * Until the effect exists, the refresh returns at once.
 */
#include <utility>

#include "run/objects/npc.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// From its centre down to where it touches the ground.
constexpr float kRadius = 1.5f;
constexpr float kFloatY = 12;
constexpr float kFirstBounce = 45;
constexpr float kLeastBounce = 7;

}  // namespace

Task Npc::DiamondMovingProcess() {
  co_await StageSeconds(0.12f);
  // Hides the diamond that the crow carried, as the effect started below takes its place.
  StopAllEffects();
  isPickDiamond = false;
  isAppearing = false;
  diamondTrailEffect =
      GameGlobalEffectManager::Instance()->StartEffect(EffectKind::DIAMOND_TRAIL, GetX() + 3, GetY() + 7, 3600);
  diamondTrailEffect->SetMoving(70, 0.5f);
  co_await StageSeconds(0.3f);

  owner->StartMoveAx(15);
  // `isAppearing` stays false during this wait, so the bouncing cannot begin before the first
  // touch of land.
  co_await Until([this] { return HasDiamondFallenOnLand(); });
  diamondTrailEffect->StopMvoing();
  isPickDiamond = false;
  isAppearing = true;
  appearLastJump = kFirstBounce;
  diamondTrailEffect->SetJumpMoveDx(25, kFirstBounce);
}

void Npc::RefreshDiamond(const Player& runner) {
  if (!diamondTrailEffect || !diamondTrailEffect->IsActivated()) return;
  GameGlobalEffect& diamond = *diamondTrailEffect;
  // Tested before the bounce, so a runner who overtakes the diamond takes it along even in
  // mid-bounce.
  if (diamond.GetX() < runner.GetX()) {
    diamond.SetX(runner.GetX());
    // Each call closes an eighth of the gap: from y = 4 it rises by 1 to 5, plus the wave.
    diamond.SetY(diamond.GetY() + (kFloatY - diamond.GetY()) / 8 + Wave());
    // The exchange makes the camera call happen only on the first pass.
    if (!std::exchange(isPickDiamond, true)) GameCameraManager::Instance()->StopCamera(0.75f);
  } else if (isAppearing) {
    BounceDiamond();
  }
  diamond.RenderPos();
}

void Npc::BounceDiamond() {
  GameGlobalEffect& diamond = *diamondTrailEffect;
  diamond.RefreshMovingDatas();
  // Without the test for falling, a diamond that has just been sent up could count as landed
  // again.
  if (diamond.IsFall() && HasDiamondLanded()) {
    diamond.SetY(MapDataManager::Instance()->GetLandingPosY(diamond.GetFrontX()) + kRadius);
    // From 45 the power goes to 33.75, 25.3 and so on; the seventh landing leaves about 6, below
    // the least bounce, and ends it.
    appearLastJump *= 0.75f;
    isAppearing = appearLastJump >= kLeastBounce;
    if (isAppearing) {
      diamond.SetJumpMoveDx(0, appearLastJump);
    } else {
      diamond.StopMvoing();
    }
  }
  // The spin follows the bounce power, 405 per second at first and less after each landing.
  dyingAngle -= 9 * appearLastJump * StageClock::Get().deltaTime;
  diamond.SetAngle(dyingAngle);
}

bool Npc::HasDiamondFallenOnLand() const {
  const GameGlobalEffect& diamond = *diamondTrailEffect;
  return MapDataManager::Instance()->IsCorrectLanding(diamond.GetFrontX(), diamond.GetLastFrontX(),
                                                      diamond.GetY() - kRadius, diamond.GetLastY() - kRadius,
                                                      diamond.GetFrontIndexX());
}

bool Npc::HasDiamondLanded() const {
  if (HasDiamondFallenOnLand()) return true;
  const MapDataManager& map = *MapDataManager::Instance();
  const int column = diamondTrailEffect->GetFrontIndexX();
  const float bottom = diamondTrailEffect->GetY() - kRadius;
  // Also accepts a diamond that is already inside the land, unless its column is a step up. The
  // 0.001 keeps the second point just short of the column's edge.
  return map.IsInnerLand(diamondTrailEffect->GetFrontX(), bottom) &&
         map.IsInnerLand(static_cast<float>(column) * kTileSize - 0.001f, bottom) && !map.IsTierUpIndexX(column);
}

}  // namespace tambrel
