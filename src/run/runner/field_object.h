#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "run/stage/stage_constants.h"

namespace tambrel {

// The position and motion of anything on a stage. It does not move by itself: once a frame its owner calls
// RefreshMovingDatas, makes its own checks, and calls RenderPos. Nothing here is virtual; a derived class's Init hides
// this one and calls it first.
class FieldObject : public Component {
  COMPONENT(FieldObject, Component);

 public:
  static constexpr float kTileSize = 1.6f;

  // The tile that a coordinate lies in.
  static int TileOf(float coordinate);

  // For each new use. Takes the position from the node.
  void Init();

  // --- Position ---

  float GetX() const { return pos.x; }
  float GetY() const { return pos.y; }
  float GetZ() const { return pos.z; }
  const Vec3& GetPosVec() const { return pos; }
  void SetX(float x);
  void SetY(float y);
  void SetZ(float z) { pos.z = z; }

  int GetIndexX() const { return tiles.x; }
  int GetIndexY() const { return tiles.y; }
  int GetFrontIndexX() const { return tiles.front; }
  int GetBackIndexX() const { return tiles.back; }
  void SetIndexX(int index);
  void SetIndexY(int index);

  float GetFrontX() const { return pos.x + direction * marginFront; }
  float GetBackX() const { return pos.x - direction * marginBack; }
  // Takes the front and back tiles anew.
  void SetMarginDatas();
  // Puts the body `leftMarginX` short of a column's left edge.
  void SetPosXToWallLeftSide(int wallTileIndex, float leftMarginX);

  void SetLimitMaxY(float y) { limitMaxY = y; }
  void SetLimitMinY(float y) { limitMinY = y; }
  void RemoveLimitMaxY() { limitMaxY.reset(); }
  void RemoveLimitMinY() { limitMinY.reset(); }

  // --- Motion, in units a second ---

  float GetMoveDx() const { return moveDx; }
  void SetMoveDx(float speed) { moveDx = speed; }
  // Builds up an extra horizontal speed, from 0.
  void StartMoveAx(float acceleration);
  void StopMoveAx() { StartMoveAx(0); }
  float GetMoveAxNow() const { return moveAxNow; }
  // The vertical speed while not in the air.
  float GetMoveDyWithOutG() const { return moveDyWithoutG; }
  void SetMoveDyWithoutG(float speed) { moveDyWithoutG = speed; }
  void AddMoveDyWithOutG(float speed) { moveDyWithoutG += speed; }
  float GetSpeed() const;
  // Turns the speed to so many degrees, keeping the signs of its parts.
  void ChangeAngle(float angle);

  // --- The air ---

  void SetJump(float startDy);
  // Starts an arc here, with the start speed of the last one.
  void SetAir();
  void SetLand();
  void SetLandWithY(float y);
  // How far the arc is above its start.
  float GetMoveDy() const { return moveDy; }
  // Caps the fall at a (negative) speed.
  void LockDropSpeed(float speed) { lockedDropSpeed = speed; }
  void UnlockDropSpeed();
  // Replaces the arc by a vertical speed, which an acceleration other than 0 ramps up to.
  void LockFlySpeed(float speed, float acceleration);
  void UnlockFlySpeed(bool isCheckAir);
  void ResetGravity() { gravity = GRAVITY; }

  // --- Each frame ---

  void RefreshMovingDatas();
  void SetLastDatas();
  // The only way by which the position reaches the node.
  void RenderPos();

  // --- The last step ---

  float GetDx() const { return dx; }
  float GetDy() const { return dy; }
  float GetLastX() const { return last.x; }
  float GetLastY() const { return last.y; }
  float GetLastFrontX() const { return last.x + direction * marginFront; }
  float GetLastBackX() const { return last.x - direction * marginBack; }
  int GetLastIndexX() const { return last.tiles.x; }
  int GetLastIndexY() const { return last.tiles.y; }

  bool IsAir() const { return isAir; }
  bool IsFall() const { return isAir && dy < 0; }
  bool IsJustLand() const { return last.isAir && !isAir; }
  bool IsJustAir() const { return !last.isAir && isAir; }
  bool IsJustJump() const { return !last.isJump && isJump && isAir; }
  // The top of an arc has been passed.
  bool IsJustFall() const { return last.dy >= 0 && dy < 0 && isAir; }
  bool IsJustGoDown() const { return last.dy >= 0 && dy < 0 && !isAir; }
  bool IsUpHill() const { return !isAir && pos.y > last.y; }
  bool IsChangedTileX() const { return tiles.x != last.tiles.x; }
  bool IsChangedFrontTileX() const { return tiles.front != last.tiles.front; }
  bool IsChangedBackTileX() const { return tiles.back != last.tiles.back; }

  // --- The node ---

  bool IsActivated() const { return IsActiveSelf(); }
  // Of `rotationBody`, in degrees.
  void SetAngle(float angle);
  float GetAngle() const;
  void SetAngleResourcePivotBody(float angle);
  float GetAngleResourcePivotBody() const;
  // Far enough inside the screen for its video guide to be shown.
  bool IsVideoGuideCheckInCamera() const;

  float gravity = GRAVITY;
  // 1 faces forward and -1 back.
  float direction = 1;
  // From the position to the body's edges. The tiles follow at the next SetX.
  float marginFront = 0;
  float marginBack = 0;
  bool isJump = false;
  // The node that spins, and below it the one that holds the art and is tilted or flipped. Either may be absent.
  Ref<Node> rotationBody;
  Ref<Node> resourcePivotBody;

 private:
  struct Tiles {
    int x = 0;
    int y = 0;
    int front = 0;
    int back = 0;
  };
  struct Snapshot {
    float x = 0;
    float y = 0;
    float dy = 0;
    Tiles tiles;
    bool isJump = false;
    bool isAir = false;
  };
  struct Arc {
    float startY = 0;
    float startDy = 0;
    float startTime = 0;
  };
  struct FlyLock {
    bool isOn = false;
    float targetSpeed = 0;
    // 0 is no ramp.
    float acceleration = 0;
    float rampSpeed = 0;
  };

  void Fly(float step);
  void FollowArc(float step);

  Vec3 pos{};
  Tiles tiles;
  Snapshot last;
  float dx = 0;
  float dy = 0;

  float moveDx = 0;
  float moveDy = 0;
  float moveDyWithoutG = 0;
  float moveAx = 0;
  float moveAxNow = 0;

  bool isAir = false;
  Arc arc;
  FlyLock fly;
  std::optional<float> lockedDropSpeed;
  std::optional<float> limitMaxY;
  std::optional<float> limitMinY;
  std::optional<Vec3> lastRenderedPos;
};

}  // namespace tambrel
