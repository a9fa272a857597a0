#pragma once

#include <string_view>
#include <vector>

#include "screens/lobby/run/lobby_object.h"

namespace tambrel {

class CharacterAnimation;

// A member of the team in the lobby's run: an object that carries a character animation.
class LobbySpine : public LobbyObject {
  COMPONENT(LobbySpine, LobbyObject);

 public:
  // Shows it, without its effects.
  void Init();
  void Disable();
  // Takes the animation as its own and destroys the one before.
  void ChangeCharAniObject(Ref<CharacterAnimation> animation);
  void StartAnimation(std::string_view name, bool isLoop, float timeScale = 1);

  // The spin of the whole body, and the tilt of the animation within it.
  float GetAngle() const { return rotationBody->LocalEuler().z; }
  void SetAngle(float angle) { rotationBody->SetLocalAngle(angle); }
  float GetAngleResourcePivotBody() const { return resourcePivotBody->LocalEuler().z; }
  void SetAngleResourcePivotBody(float angle) { resourcePivotBody->SetLocalAngle(angle); }

 protected:
  void StopAllEffects();

  Ref<Node> rotationBody;
  Ref<Node> resourcePivotBody;
  std::vector<Ref<Node>> effectObjs;
  Ref<CharacterAnimation> charAni;
};

// What the character rides on.
class LobbyRide final : public LobbySpine {
  COMPONENT(LobbyRide, LobbySpine);

 public:
  // With the effect that goes with the move.
  void StartAnimation(std::string_view name, bool isLoop, float timeScale);
  // Where the rider sits, in the world, and how the seat leans.
  Vec3 GetSeatPosition() const;
  float GetSeatAngle() const;
};

// A pet or a capsule, which bobs along beside the character.
class LobbyCompanion final : public LobbySpine {
  COMPONENT(LobbyCompanion, LobbySpine);

 public:
  void Show(Ref<CharacterAnimation> animation);
  void Refresh(const LobbyObject& owner);

 private:
  float offsetX = 0;
  float targetY = 0;
  float bobHeight = 0;
  // Radians a second.
  float bobRate = 0;
  // A capsule's animation brings effects of its own, which follow its bones; a pet's stay unmade.
  bool showsNormalEffects = false;
};

}  // namespace tambrel
