#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tambrel {

class ParallaxLayer;
class Picture;
class Quad;
class Renderer;
class Texture;
struct Material;

// One set of scenery: an endless strip of pictures, made of two copies that leapfrog, and nearer layers before it.
// docs/content/backgrounds.md gives its template.
class GameBackground final : public Component {
  COMPONENT(GameBackground, Component);

 public:
  // In the set's own units.
  static constexpr float kTileWidth = 10.24f;

  void OnFieldsChanged() override;
  void OnDisable() override;

  // Builds the strip the first time, and puts it back at its start.
  void Init(bool isInGame);
  // Keeps the two copies under a view that has come so far, in the set's own units.
  void RefreshBackground(float distance);
  // `height` is how far the stage camera is above its floor.
  void RefreshLayers(float distance, float height);
  // The width of one copy.
  float GetBgDy() const { return bgDy; }

  // A time of 0 tints at once, but leaves a running change to go on.
  void SetColorNormal(float sec) { Tint(Color::White(), sec); }
  void SetColorDark(float sec) { Tint(Color::Black(), sec); }
  void StartChangeColor(Color targetColor, float totalSec);

  // From the set's own pictures at 0 to its variants at 1.
  void SetTransitionValue(float value);
  float GetTransitionValue() const { return transitionValue; }

  void SetMaterial(const std::shared_ptr<Material>& material);
  void HideEffect();
  // Makes this set the one that the shield bends and the grey-out fades.
  void SetSpriteRenderForShieldShader();
  Ref<Node> GetOnCameraEffectObj() const { return onCameraEffect; }
  Ref<Node> GetOnUiCameraEffectObj() const { return onUiCameraEffect; }

  static Color GetMixColor(Color background, Color cover);
  static Color GetMixColorWithHue(Color background, Color cover, Color hue);
  // Lays `sub`, repeated and tinted by `subMixColor`, along the top and the bottom of `main`.
  void MixTexture(Picture& main, const Picture& sub) const;

  // Whoever loads the set gives the layers their textures and fills in the strip's.
  std::vector<Ref<ParallaxLayer>> Layers() const;
  std::vector<std::shared_ptr<Texture>> originalTextures;

  float scaleY = 1;
  // How far the background's camera travels up and down, at the smallest and the largest size.
  float minSizeTopY = 0;
  float minSizeBottomY = 0;
  float maxSizeTopY = 2.4f;
  float maxSizeBottomY = 2.4f;
  bool isUsingTransition = false;
  bool isUnderGround = false;
  // Where the pictures stand when the set is shown outside a stage, in its own units: each set frames its own scene
  // behind a dialogue's speakers.
  Vec2 offStageAt{0};

 private:
  int TileCount() const;
  void BuildStrip(bool isInGame);
  void AddTile(int index, bool isInGame);
  void CreateEffects(bool isInGame);
  void CopyStrip();
  void PlaceStrips();
  std::vector<Ref<Renderer>> Surfaces() const;

  void Tint(Color color, float sec);
  void SetColor(Color color);
  Task ChangeColorProcess(Color targetColor, float totalSec);

  int pictureCount = 1;
  Color subMixColor;
  // Template paths.
  std::vector<std::string> effectObjs;
  std::string onCameraEffectObjs;
  std::string onUiCameraEffectObjs;
  std::vector<Vec3> effectPositions;
  std::vector<Vec3> effectScales;

  Ref<Node> strip;
  Ref<Node> stripCopy;
  Ref<Node> layerRoot;
  std::vector<Ref<Quad>> bgSprites;
  std::vector<Ref<ParallaxLayer>> layers;
  std::vector<Ref<Node>> instanceEffectObjs;
  Ref<Node> onCameraEffect;
  Ref<Node> onUiCameraEffect;

  float bgDy = 0;
  float stripStartX = 0;
  std::optional<Vec3> layerHome;
  // Where the first copy begins.
  float nowMin = 0;
  float transitionValue = 0;
  Color nowColor;
  TaskSlot colorChange{this};
};

}  // namespace tambrel
