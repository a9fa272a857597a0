#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Anything in the run behind the lobby: a position, and a motion that is a light copy of the stage's.
class LobbyObject : public Component {
  COMPONENT(LobbyObject, Component);

 public:
  static constexpr float PLAYER_LAND_Y = 3.8f;
  static constexpr float TILE_WIDTH = 6.4f;

  // Takes its position from its node.
  void Init();

  float GetX() const { return pos.x; }
  float GetY() const { return pos.y; }
  // The ground tile that it is over.
  int GetIndexX() const { return std::max(0, FloorToInt(pos.x / TILE_WIDTH)); }
  void SetX(float x) { pos.x = x; }
  virtual void SetY(float y) { pos.y = y; }
  void SetZ(float z) { pos.z = z; }
  void SetMoveDx(float speed) { moveDx = speed; }

  // Shows it at that place.
  void ShowAt(float x, float y);
  void RefreshMovingDatas();
  void RenderPos() { GetNode().SetLocalPosition(pos); }

 protected:
  bool IsAir() const { return isAir; }
  bool IsJustFall() const { return lastDy >= 0 && dy < 0 && isAir; }
  // Begins a new arc where it is.
  void SetAir();
  void SetJump(float speed);
  virtual void SetLand();

  // In place of the arc: a steady sinking, or a flight whose speed tends to `speed`. Unlocking begins a new arc.
  void LockDropSpeed(float speed) { lockedDropSpeed = speed; }
  void UnlockDropSpeed();
  void LockFlySpeed(float speed, float acceleration);

 private:
  struct Flight {
    float targetSpeed = 0;
    float acceleration = 0;
    float speed = 0;
  };

  void Fly();

  Vec3 pos;
  float moveDx = 0;
  float dy = 0;
  float lastDy = 0;
  bool isAir = false;
  float airStartY = 0;
  float airStartDY = 0;
  float airStartTime = 0;
  std::optional<float> lockedDropSpeed;
  std::optional<Flight> flight;
};

}  // namespace tambrel
