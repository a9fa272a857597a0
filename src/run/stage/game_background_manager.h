#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Camera;
class GameBackground;
class GameShaderEffect;
class GameStageGrayer;
class ShieldDistortioner;
class UnderGroundCameraEffectHelper;
struct Material;

// Shows one set of scenery behind a stage or the lobby, through a camera of its own that trails the stage's.
class GameBackgroundManager final : public Component {
  COMPONENT(GameBackgroundManager, Component);

 public:
  static constexpr float MIN_SIZE = 15;
  static constexpr float MAX_SIZE = 23;
  static constexpr float kNormalScrollRate = 0.15f;

  static Ref<GameBackgroundManager> Instance() { return InstanceSlot<GameBackgroundManager>(); }
  // 0 at MIN_SIZE and 1 at MAX_SIZE, and on beyond both.
  static constexpr float SizeRateOf(float size) { return (size - MIN_SIZE) / (MAX_SIZE - MIN_SIZE); }

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  // Shows the set of that code, or "BG1_1" when there is none.
  void Init(bool isInGame, std::string mapName);
  bool IsLoadedMap(const std::string& mapName) const { return loadedBackgrounds.contains(mapName); }
  const std::string& GetLoadedMapName() const { return loadedMapName; }

  // The position is the stage camera's, and `scale` that of `bgRoot`.
  void Refresh(bool isInGame, float cameraPosX, float cameraPosY, float scale);
  void SetCameraSize(float sizeRate);
  // The cube boss's camera, which shows it over the background while it arrives.
  void ShowBossDCamera(bool isShown);
  void SetShakeOffSet(float x, float y) { shakeOffset = {x, y}; }
  Vec3 GetCameraPos() const { return {pos, 0}; }
  float GetScrollValueY() const { return pos.y + 0.665f; }

  // --- Looks (background/looks.cpp) ---

  void SetBgEffectNormal(float sec);
  void SetBgEffectCalculatingZone();
  void SetBgEffectWarp();
  void SetBgBikeFade(bool isFade, float sec);
  void OnCameraEffectOff();
  // Fades to the set's variants for a step above 0, and back for one below.
  void StartTransition(int step, float sec);
  void SetTransitionValue(float value);
  float GetTransitionValue() const;
  // Shows the set's overlay; for 2 seconds unless `sec` is above 0.
  void StartUiCameraEffect(float sec);
  // Greys all but the surroundings of the target.
  void SetGrayObjectMode(bool isEnable, Ref<Node> target);
  void SetGrayValues(float value, float weight, bool isReverseColor);

  // The share of the stage camera's speed at which the strip passes.
  float scrollRate = kNormalScrollRate;
  // Empty while no set could be loaded.
  Ref<GameBackground> background;
  std::shared_ptr<Material> bgMat;

  Ref<Node> bgRoot;
  Ref<Camera> bgCamera;
  Ref<ShieldDistortioner> shieldDistortioner;
  Ref<GameStageGrayer> grayer;
  // These may be absent.
  Ref<Camera> stageStartEffectCamera;
  Ref<Camera> bgCamera_BossD;
  Ref<Node> uiRootForEffect;

 private:
  Ref<GameBackground> FindOrLoad(const std::string& mapName);
  void ChangeBgSet(const std::string& mapName);
  void ShowCameraEffect();
  float ViewY(float cameraPosY) const;
  void RefreshStageEffects(float cameraPosY);
  // Puts the marker where the target, a node of the stage, is on the screen.
  void PlaceBehind(Node& marker, const Node& target) const;

  Task FadeInOutProcess(bool isFadeIn, float sec);
  Task TransitionProcess(int step, float sec);
  Task UiCameraEffectProcess(Ref<Node> overlay, float sec);

  Ref<Node> motionBlur;
  Ref<GameShaderEffect> cameraFadeEffector;
  Ref<Node> playerPosObj;
  Ref<Node> grayPosObj;

  std::map<std::string, Ref<GameBackground>> loadedBackgrounds;
  std::string loadedMapName;
  Ref<UnderGroundCameraEffectHelper> underGroundEffectHelper;
  Ref<Node> grayModeTarget;

  Vec2 pos{};
  Vec2 shakeOffset{};
  float cameraSizeRate = 0;
  bool isCalculateEffecting = false;
  GameTimeObject fadeTimeObj;
  TaskSlot transition{this};
  TaskSlot uiCameraEffect{this};
};

}  // namespace tambrel
