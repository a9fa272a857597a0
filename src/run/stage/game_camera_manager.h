#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Camera;
class GameGlobalEffect;
class GameRedZone;
class GameShaderEffect;
class Hurdle;

// The camera of a run. It leads the runner, and follows up and down only when the runner leaves a dead zone. All its
// moves go by the stage clock. Each heading names the file in camera/ that holds its operations.
class GameCameraManager final : public Component {
  COMPONENT(GameCameraManager, Component);

 public:
  static constexpr int EFFECT_ALLKILL = 0;
  static constexpr int EFFECT_LIGHTNING = 1;
  static constexpr int EFFECT_BOMB = 2;
  // The lowest that it goes above ground.
  static constexpr float kFloorY = 14.8f;

  static Ref<GameCameraManager> Instance() { return InstanceSlot<GameCameraManager>(); }

  // --- follow ---

  void OnCreate() override;
  void Init();
  // `scrollDamage` is how much further the camera has run ahead of the runner.
  void Refresh(Vec3 targetPos, float scrollDamage);

  void SetOffset(float x, float y) { offSet = {x, y}; }
  // The offset is taken off the camera's position.
  void SetCameraTechOffset(float x, float y, float totalSec);
  // The dead zone's edges, as shares of the height of a 16:9 screen.
  void SetLimitViewPortY(float max, float min, float totalSec);
  // With `movePosAfter`, the move's end also ends the opening mode.
  void SetMovePosY(float targetY, float totalSec, bool movePosAfter);
  // The framing of a race's start line, which may lie below the floor.
  void ShowMultiOpeningMode(float size, float movePosY, float totalSec);
  // Coasts to a stand, until the next Init.
  void StopCamera(float stopSec);
  // While locked, the camera follows nothing but a focus.
  void SetLimitRangeLock(bool locked) { isLimitRangeLock = locked; }
  // Maps may ask for a fixed height, but it has no bearing on the framing.
  void SetFixPosY(bool isFixed, float dy) { fixPosY = isFixed ? std::optional(dy) : std::nullopt; }

  Ref<Camera> GetMainGameCamera() const { return cam; }
  float GetX() const { return pos.x; }
  float GetY() const { return pos.y; }
  float GetCameraLastPosX() const { return lastPos.x; }
  Vec3 GetCameraWorldPos() const;
  // From 0 to 1 inside the screen.
  Vec3 GetViewPoint(Vec3 worldPos) const;
  float GetCameraTechOffsetX() const { return technicalOffSet.x; }
  float GetCameraTechOffsetY() const { return technicalOffSet.y; }
  float GetMinLimitViewPortY() const { return deadZone.min; }
  float GetMaxLimitViewPortY() const { return deadZone.max; }
  // The oldest hurdle at that x that can be stood on.
  static Ref<Hurdle> GetExistLandingHurdleY(float x);

  // --- focus ---

  // The size is taken without the global zoom.
  void SetSomeTarget(Ref<Node> target, float offsetX, float offsetY, float size, float totalSec);
  void RemoveSomeTarget(float totalSec);
  bool IsSomeTargetMode() const { return focus.step == FocusStep::Approach || focus.step == FocusStep::Follow; }

  // --- size: half the height of the view ---

  void SetCameraSize(float size, float totalSec);
  // The last size already holds the global zoom. Zooming it again would shrink the view a little more after every
  // launcher, until the runner filled the screen.
  void SetCameraSizeToLast(float totalSec) { ChangeSize(lastCameraSize, totalSec); }
  // Multiplies the sizes that are asked for from now on.
  void SetGlobalCameraZoom(float zoom) { globalCameraZoom = zoom; }
  void RefreshCameraSizeRateFromUI();
  void ShowSub3DCam();
  // The camera that draws what is 3-D on the stage, or empty.
  Ref<Camera> GetSub3DCam() const { return sub3dCam; }
  void HideSub3DCam();

  // The size that it has or is changing to.
  float GetCameraSize() const { return cameraSize; }
  float GetCameraSizeRate() const { return cameraSize / kNormalSize; }
  // The size at this moment, as asked for: the screen's share for the HUD is left out, so that an ease ends exactly on
  // the size that it was given. The cube boss waits for its sizes to be reached, and on a narrow screen, where the view
  // is drawn larger, it would wait for ever.
  float GetRealTimeCameraSize() const;

  // --- red_zone: each level shows the runner further to the right ---

  void SetCameraRedZone(int step, float totalSec);
  void RemoveRedZone();
  // Lets the alert show again.
  void RedZoneReset() { zone.wasAlertShown = false; }
  bool IsRedZoneActivated() const { return zone.step > 0; }
  float GetRedZoneDistanceRate() const { return zone.distanceRate; }
  Vec3 GetRedZoneOffset() const;
  float GetCameraTotalOffSetX() const { return technicalOffSet.x + GetRedZoneOffset().x; }

  // --- effects ---

  void ShakeCamera(float powX, float powY, float duration, float waveHz);
  Ref<GameGlobalEffect> StartEffect(int effectIndex, float durationSec);
  void StopEffect(int effectIndex);
  void SetAllKillEffectPosX(float x);
  void ShowDieEffect();
  void HideDieEffect();
  void ShowGameStartEffect();
  // Zooms in and back out.
  void StartWarpEffect(float totalSec);

  // --- What the template supplies ---

  Ref<Camera> cam;
  // These two may be absent.
  Ref<Camera> stageStartEffectCam;
  Ref<Camera> sub3dCam;
  Ref<GameRedZone> redZone;

 private:
  static constexpr float kNormalSize = 15;
  // How far the middle of the view is ahead of the runner, at the normal size.
  static constexpr float kNormalLead = 14.2f;

  struct DeadZone {
    float min = 0;
    float max = 1;
  };
  struct DeadZoneChange {
    DeadZone from;
    DeadZone to;
    GameTimeObject time;
  };
  struct VerticalMove {
    float fromY = 0;
    float toY = 0;
    bool endsOpeningMode = false;
    GameTimeObject time;
  };
  enum class FocusStep { None, Approach, Follow, Return };
  struct Focus {
    FocusStep step = FocusStep::None;
    Ref<Node> target;
    Vec2 offset{};
    // Where the move to or from the target began.
    Vec2 startPos{};
    float size = 0;
    GameTimeObject time;
  };
  struct Shake {
    bool isOn = false;
    Vec2 power{};
    float direction = 1;
    float flipSec = 0;
    float nextFlipTime = 0;
    GameTimeObject decay;
  };
  struct RedZoneLevel {
    int step = 0;
    float fullOffset = 0;
    float distanceRate = 1;
    // Above 0, the offset grows over this share of what was left of the stage at `startDistanceRate`.
    float valueRate = 0;
    float startDistanceRate = 0;
    bool wasAlertShown = false;
    bool isChanging = false;
    GameTimeObject time;
  };

  // --- follow ---
  void FollowRunner(Vec3 targetPos, float scrollDamage);
  void StepDeadZoneChange();
  void StepVerticalMove();
  void KeepInDeadZone(float targetY);
  Task ChangeTechOffsetProcess(Vec2 to, float totalSec);

  Vec2 pos{};
  Vec2 lastPos{};
  Vec2 offSet{kNormalLead, 12.8f};
  Vec2 technicalOffSet{};
  DeadZone deadZone;
  std::optional<DeadZoneChange> deadZoneChange;
  std::optional<VerticalMove> verticalMove;
  // Its value is the speed.
  std::optional<GameTimeObject> coasting;
  std::optional<float> fixPosY;
  bool isLimitRangeLock = true;
  bool isMultiOpeningMode = false;
  TaskSlot techOffsetChange{this};

  // --- focus ---
  void FollowFocus();
  void ReturnFromFocus();

  Focus focus;

  // --- size ---
  void ChangeSize(float size, float totalSec);
  Task ChangeCameraSizePorcess(float totalSec);
  // Sends it to every camera, the background's included.
  void SetSize(float size);

  float cameraSize = kNormalSize;
  float lastCameraSize = kNormalSize;
  float globalCameraZoom = 1;
  float cameraSizeRateFromUI = 1;
  float realTimeSize = kNormalSize;
  TaskSlot sizeChange{this};

  // --- red_zone ---
  void AnnounceRedZone();
  Task ChangeRedZonePosProcess(float fromOffset, float toOffset);

  RedZoneLevel zone;
  TaskSlot redZoneChange{this};

  // --- effects ---
  void StepShake();
  void HideFinishedEffects();
  Task GameStartEffectProcess();
  Task StartWarpEffectProcess(float totalSec);

  std::vector<Ref<GameGlobalEffect>> effects;
  // One bit for each of the first 64 effects, set when it starts and cleared once it is found hidden, so that a frame
  // looks only at the effects that may still be shown.
  static constexpr int kEffectBits = 64;
  uint64_t startedEffects = 0;
  Ref<GameShaderEffect> shderEffColorRevert;
  Ref<GameShaderEffect> shderEffWave;
  Shake shake;
  bool isWarping = false;
  TaskSlot wave{this};
};

}  // namespace tambrel
