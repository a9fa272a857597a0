/*
 * Flies a collected coin, gem or ticket to its counter on the screen. FlyToStorage runs as a task:
 * each frame it asks StoragePos for the goal and FlightPos for the place on the way, shrinks the
 * item, and at the end lets ShowArrival play the pickup effects. StartAquireEffectingProcess
 * awaits it before the item is ended.
 */
#include "core/app/math_datas.h"
#include "engine/render/camera.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_character_info.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/game_camera_manager.h"

namespace tambrel {
namespace {

constexpr float kCoinFlightSec = 0.35f;
constexpr float kTicketFlightSec = 1;
constexpr float kStartScale = 0.85f;
constexpr float kShrink = 0.3f;

Vec2 EaseOutTo(float sec, Vec2 start, Vec2 move, float totalSec) {
  return {MathDatas::easeOut(sec, start.x, move.x, 1, totalSec), MathDatas::easeOut(sec, start.y, move.y, 1, totalSec)};
}

// Shared by StoragePos and ShowArrival so that the effect plays on the counter the coin flew to.
bool IsCubeBossGold(ItemType type) { return type == ItemType::COIN1 || type == ItemType::COIN4; }

}  // namespace

Task Item::FlyToStorage() {
  const float totalSec = itemType == ItemType::GOLDTICKET ? kTicketFlightSec : kCoinFlightSec;
  const float startTime = item::Now();
  const float startY = GetY() + 1;
  Vec2 end(GetX(), GetY());
  while (item::Now() < startTime + totalSec) {
    const float sec = item::Now() - startTime;
    // The counter moves with the camera, so it is found anew each frame.
    if (const std::optional<Vec3> storage = StoragePos()) end = Vec2(item::Run().GetNode().WorldToLocal(*storage));
    MoveTo(FlightPos(sec, totalSec, startY, end));
    // Goes from 0.85 down to 0.55 at the end of the flight; halfway it is 0.7.
    const float scale = kStartScale - kShrink * sec / totalSec;
    itemBody->SetLocalScale(scale, scale);
    co_await NextFrame();
  }
  itemBody->SetLocalScale(Vec3(1));
  ShowArrival();
}

Vec2 Item::FlightPos(float sec, float totalSec, float startY, Vec2 end) const {
  const Vec2 here(GetX(), startY);
  if (appear.mode == APPEAR_MODE::BLOCK) return EaseOutTo(sec, here, end - here, totalSec);
  if (itemType == ItemType::GOLDTICKET) {
    // Starts at 100 and eases to 0, so the ticket first aims 100 below the counter and ends up
    // aiming at it.
    const float dip = MathDatas::easeOut(sec, 100, -100, 2, totalSec);
    return EaseOutTo(sec, here, end - here - Vec2(0, dip), totalSec);
  }
  // Read from the runner each frame, so the start of the path moves along as the runner runs on.
  const float startX = aquireTarget->GetX() - 1.5f;
  return {MathDatas::easeIn(sec, startX, end.x - startX, 0, totalSec),
          MathDatas::easeIn(sec, startY, end.y - startY, 1, totalSec)};
}

std::optional<Vec3> Item::StoragePos() const {
  const Ref<Camera> camera = item::Run().cameraManager->GetMainGameCamera();
  if (const auto info = UIGameBossInfoD::OfHud()) {
    if (IsCubeBossGold(itemType)) return info->GetCoinStoragePos(*camera);
    if (itemType == ItemType::RUBY) return info->GetRubyStoragePos(*camera);
    if (itemType == ItemType::CRYSTAL) return info->GetCrystalStoragePos(*camera);
  }
  // Also reached with the boss display up, by kinds that have no counter of their own there.
  if (const auto info = HudPart(&UIGamePlayCommon::charInfo)) return info->GetCoinStoragePos(*camera);
  return {};
}

void Item::ShowArrival() const {
  if (const auto info = HudPart(&UIGamePlayCommon::charInfo)) info->StartEffectPickupGold();
  const auto info = UIGameBossInfoD::OfHud();
  if (!info) return;
  if (IsCubeBossGold(itemType)) info->StartEffectPickupGold();
  if (itemType == ItemType::RUBY) info->StartEffectPickupRuby();
  if (itemType == ItemType::CRYSTAL) info->StartEffectPickupCrystal();
}

}  // namespace tambrel
