#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/runner/field_character.h"

namespace tambrel {

class GameEffect;
class Player;

// The effects that a ride carries with it, in the order of its template.
enum class RideEffect {
  GLIDE,
  FIELD_READY,
  POISON,
  GLIDE_HIT,
  HARDLANDING,
  DRAGON_FIRE,
  DRAGON_CHARGING,
  FIELD_READY_OFF,
  BROOM_MAGNET01,
  BROOM_MAGNET02,
  BROOM_MAGNET03,
  SEAHORSETAIL,
};

// A mount. It lies in the field until the runner touches it, and then carries the runner; or it only stands beside a
// start line. Its template is "Stage/Ride".
class Ride final : public FieldCharacter {
  COMPONENT(Ride, FieldCharacter);

 public:
  enum class RideType { None, R001, R002, R003, R004, R005, R006, R007, R008 };

  // How long a ride that was left takes to vanish.
  static constexpr float kVanishSec = 0.3f;

  void CheckContent() override;

  // For each use, once it is active. It keeps its first animation, so a pool reuses it for the same costume only.
  void Init(const std::string& costumeCode);
  // Each frame, with the local runner.
  void Refresh(Player& player);
  void RenderPos();
  void RefreshWithOwner();

  void SetOwner(Ref<Player> player);
  void RemoveOwner();
  // Hides it once it has vanished.
  void RemoveRide();
  // The local runner can no longer take it.
  void RefreshLock();
  void SetDecoRide();

  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1);

  // Such as "R004_C2".
  const std::string& GetRideCode() const { return rideCode; }
  int GetRideNumber() const { return rideNumber; }
  RideType GetRideType() const { return rideType; }
  bool IsRide() const { return isRide; }

  // The seat, in the skeleton's space.
  Vec2 GetCharBonePosition() const;
  float GetCharBoneWorldRotation() const;

  // --- effects: the lowest performance level has only the glide's and the magnet's ---

  void StartGameEffect(RideEffect effect);
  void StopGameEffect(RideEffect effect);
  bool IsActiveGameEffect(RideEffect effect) const;
  // From its beginning, for so many seconds.
  void StartRideEffect(RideEffect effect, float duringSec, float scale = 1);
  void StopRideEffect(RideEffect effect) { StopGameEffect(effect); }
  void ShowPoison();
  void HidePosion();
  // Follows the screen's direction.
  void SetReverseEffect(bool isScreenReverse);

  // By RideEffect.
  std::vector<Ref<GameEffect>> gameEffects;
  // It refuses the runner.
  bool haveNotRide = false;

 private:
  // An effect that belongs to one kind of ride, and the bone that it follows.
  struct SpecialEffect {
    RideEffect effect;
    std::string_view bone;
  };

  void LoadAnimation();
  Task CheckLoadCompleted();
  Task RemoveRideProcess();
  bool CarriesControlledRunner() const;

  // --- pickup ---
  void OfferVideoGuide();
  void RefreeshCheckRideInCamera();
  void CheckTouch(Player& player);

  // --- effects ---
  // Empty for one that the performance level leaves out.
  Ref<GameEffect> EffectSlot(RideEffect effect) const;
  void InitEffects();
  void StopAllEffects();
  std::optional<SpecialEffect> ChooseSpecialEffect() const;
  void RenderPosEffect();

  std::string rideCode;
  int rideNumber = 0;
  RideType rideType = RideType::None;
  Ref<Player> owner;
  bool isRide = false;
  bool isRefreshLock = false;
  bool isDecoRide = false;
  std::optional<SpecialEffect> specialEffect;
  TaskSlot loading{this};
};

}  // namespace tambrel
