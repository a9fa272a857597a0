/*
 * Sets up a warp from its options and later sends the runner who took it through. SetUpWarp stores
 * distance, mode and duration in `warp`, which EnterWarp reads, so it has to run first. The item's
 * own position is the near mouth, from which the exit is measured.
 */
#include <cmath>

#include "core/app/game_options.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"

namespace tambrel {
namespace {

constexpr float kMouthSec = 3600;
// From the far mouth to where the runner's feet come out.
constexpr Vec2 kExitOffset(-4, -5);

Ref<GameGlobalEffect> ShowMouth(Vec2 place) {
  const Ref<GameGlobalEffectManager> pools = GameGlobalEffectManager::Instance();
  const bool isDetailed = GameOptions::GetGamePerformanceLevel() == 2;
  if (!pools) return {};
  return pools->StartEffect(isDetailed ? EffectKind::WARP_START : EffectKind::WARP_START_LOW, place.x, place.y,
                            kMouthSec);
}

}  // namespace

void Item::SetUpWarp() {
  hitbox.SetBoxRange(-2, 2, 3.5f, -3.5f);
  warp.distance = Vec2(FloatOption(options, "DX", 0), FloatOption(options, "DY", 0)) * kTileSize;
  if (OptionIs(options, "WT", "1")) warp.mode = WARP_MODE::FAST;
  // NAN marks an absent TS, so that a given 0 still counts as a time.
  if (const float seconds = FloatOption(options, "TS", NAN); !std::isnan(seconds)) {
    warp.totalSec = seconds;
    // Replaced before SetDatas gets the options, so that it sees the warp's own time under C_SEC.
    options["C_SEC"] = *GetOptionValue("TS");
  }
  warp.cameraOptions.SetDatas(options);
  state.optionIsJustDeco = OptionIs(options, "DECO", "Y");

  const Vec2 entry(GetX(), GetY());
  ShowMouth(entry);
  if (warp.mode != WARP_MODE::FAST || !OptionIs(options, "EE", "Y")) return;
  if (const auto effect = ShowMouth(entry + warp.distance)) effect->GetNode().SetLocalScale(-1, 1);
}

void Item::EnterWarp() {
  // From an entry at (100, 10), a distance of (60, 0) brings the runner out at (156, 5).
  const Vec2 target = Vec2(GetX(), GetY()) + warp.distance + kExitOffset;
  if (warp.mode == WARP_MODE::FAST) {
    aquireTarget->FastWarp(target.x, target.y);
  } else {
    aquireTarget->Warp(target.x, target.y, warp.totalSec);
    warp.cameraOptions.ActiveCameraOptions(GetY());
  }
  item::PlaySound("SFX_RIDE_WARP_IN");
}

}  // namespace tambrel
