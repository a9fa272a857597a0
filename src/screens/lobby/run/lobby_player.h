#pragma once

#include <string_view>

#include "screens/lobby/run/lobby_spine.h"

namespace tambrel {

// What a ride lets the lobby's runner do.
struct LobbyRideSkill {
  enum class Move { None, Glide, HardLanding, Rainbow, Fly, ThirdJump };

  std::string_view rideId;
  Move move = Move::None;
  float jumpPower = 55;
  float secondJumpPower = 40;
  // Of a flight: speeds and accelerations, up and down.
  float flyUpSpeed = 0;
  float flyDownSpeed = 0;
  float flyUpAcc = 0;
  float flyDownAcc = 0;
};

// The character that runs behind the lobby, with its leaps and its ride's skill. It meets nothing.
class LobbyPlayer final : public LobbySpine {
  COMPONENT(LobbyPlayer, LobbySpine);

 public:
  enum class STATUS { IDLE, RUN, JUMP_UP, JUMP_UP2, JUMP_DOWN, GLIDE, HARDLAND, RAINBOW_RUN };

  // On foot and on the ground, wherever along it the last character stood.
  void Show(Ref<CharacterAnimation> animation);
  void RideOn(std::string_view rideId, Ref<CharacterAnimation> animation);
  void RideOff();
  bool IsRide() const { return isRide; }
  STATUS GetStatus() const { return aniStatus; }

  void Refresh();
  // A press of the screen, and its release.
  void Jump();
  void SkipNowJump();

  void RainbowDustEffectOn();
  void LeapOffRainbow();
  void StopRotatingAnimationEffect();

  void SetY(float y) override;

 private:
  void SetLand() override;
  void Run();
  void Play(STATUS status, std::string_view animation, bool isLoop, float timeScale = 1);
  void DropDownAnimation();

  void FirstJump();
  void SecondJump();
  void ThirdJump();
  void StartGlide();
  void StartHardLanding();
  void StartRainbow();
  void StopRainbow();
  void StartAutoR007Bullet();

  Task Spin();
  void SetRotate(float angle);
  void RefreshRideTransforms();
  void InitRideTransforms();
  void SetRareTrailEffect();
  void TrailEffectControlActive(bool isShown);

  Ref<Node> aniBody;
  Ref<LobbyRide> ride;
  Ref<Node> trailEffect;

  LobbyRideSkill skill;
  int rideAwakenCount = 0;
  bool isRide = false;
  STATUS aniStatus = STATUS::IDLE;
  // Since the last landing.
  int jumpNum = 0;
  bool isFly = false;
  bool isRainbow = false;
  // A glide or a rainbow is to be had once after each leap from the ground.
  bool hasUsedAirMove = false;
  std::optional<float> glideEndTime;
  TaskSlot spin{this};
};

}  // namespace tambrel
