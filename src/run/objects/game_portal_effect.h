#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Capsule;
class CharacterAnimation;
class Pet;
class Player;
class Renderer;
class Ride;
class Skeleton;

// A runner leaves: it flashes white with its companions, fades, and is hidden. The template is
// "Object/GamePortalEffect".
class GamePortalEffect final : public Component {
  COMPONENT(GamePortalEffect, Component);

 public:
  // A party member goes through a portal to a start stage of their own.
  static constexpr int kStartPortal = 1;
  // A boss beams the runner away.
  static constexpr int kBossWarp = 2;

  // `labelIndex` picks the waiting panel's label that shows `stage`. The companions may be absent.
  void Init(int labelIndex, int stage, int runnerIndex, Ref<Player> player, Ref<Ride> ride, Ref<Pet> pet,
            Ref<Capsule> capsule);
  void Init(Ref<Player> player, int type);
  void StartPortalEffectProcess();
  Ref<Player> GetTargetPlayer() const { return targetPlayer; }

  Ref<Node> teleportEff;
  Ref<Animator> portalEff;

 private:
  void AddBody(Ref<Skeleton> skeleton);
  void SetBodyValue(std::string_view name, float value);
  void ResetBodyValues();
  void ShowStageLabel() const;
  Task PortalEffectProcess();
  Task PortalEffect2Process();

  std::vector<Ref<Renderer>> charAniRenderers;
  Ref<CharacterAnimation> capsuleCharAni;
  Ref<Player> targetPlayer;
  int index = 0;
  int startStage = 0;
  int playerIndex = 0;
  int effectType = kStartPortal;
  TaskSlot bodies{this};
  TaskSlot portal{this};
};

}  // namespace tambrel
