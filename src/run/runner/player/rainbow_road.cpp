/*
 * Settles the runner on a rainbow road and takes it off again, with a loop sound that only the
 * controlled runner starts or stops.
 */
#include "core/app/audio/audio_manager.h"
#include "run/objects/game_time_object.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr char kRoadSound[] = "SFX_RIDE_RAINBOWROAD";
constexpr float kSettleSec = 0.5f;

}  // namespace

Task Player::SetLandPosRainbow(float roadY) {
  GameTimeObject settling;
  settling.StartTime(kSettleSec, roadY - GetLastY(), GetLastY());
  while (!settling.IsEndTime()) {
    SetY(settling.GetLinearValue());
    co_await NextFrame();
  }
  // The loop may end between two frames, so the exact height is set once more.
  SetY(roadY);
}

void Player::LeaveRainbowRoad() {
  // Without a rainbow underfoot the call changes nothing, so it may be repeated.
  if (!isLandingRainbow || !landingHurdle || landingHurdle->GetHurdleType() != Hurdle::TYPE::RAINBOWLAND) return;
  StopLoopSound_Rainbow();
  isLandingRainbow = isDash = false;
  RemoveLandingHurdle(false);
  GameObjectManager::Instance()->ClearSkillRainbow();
  DropDown();
  if (IsSocketDataSendable()) SocketManager::Instance()->SendLandRainBowEnd(GetX(), GetY());
}

void Player::PlayRandomSound_Rainbow() const {
  if (isControllPlayer) GamePlay::Instance()->audioManager->PlayLoopSound(kRoadSound);
}

void Player::StopLoopSound_Rainbow() const {
  AudioManager& audio = *GamePlay::Instance()->audioManager;
  // The stop call names no sound; the check keeps it from ending some other loop.
  if (isControllPlayer && audio.IsLoopSoundPlaying(kRoadSound)) audio.StopLoopSound();
}

}  // namespace tambrel
