#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class GameEffect;
class ParticleEmitter;

// Shows and animates anything that lives: runners, rides, pets, monsters, bosses and their previews. It holds a side
// view, a front view for the animations that begin with "front_", or both. Its owner calls Init before each use.
class CharacterAnimation final : public Component {
  COMPONENT(CharacterAnimation, Component);

 public:
  // The length of one red flash, and the shortest pause between two.
  static constexpr float MINIMAL_ALERT_EFFECT_SEC = 0.045f;

  // A skeleton dissolves by its shader value "_DissolveAmount", and needs no preparing for that.
  enum class DISSOLVE_DIR { APPEAR, DISAPPEAR };

  // Shows the side view and switches the effects off.
  void Init();
  void OnDisable() override;

  // --- Animation ---

  // The view that is shown.
  Ref<Skeleton> GetNowSkelAni() const;
  bool IsExistAnimation(std::string_view aniName) const;
  // An unknown name is ignored. The name that is playing goes on as it is, but takes the new time scale.
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1);
  // For a boss made of bodies: plays the clip on those that are shown.
  void StartAnimation_NoSkeleton(std::string_view aniName);
  // The name last asked for, known or not.
  const std::string& GetLastAnimationName() const { return lastAnimationName; }
  Bone GetBone(std::string_view boneName) const;
  float GetAniTime() const;
  float GetAniEndTime() const;
  // A loop has ended from its first cycle on. The argument is the answer while nothing plays.
  bool IsAniEndTime(bool defaultReturnValue) const;

  // --- Colour ---

  Color GetBaseColor() const { return baseColor; }
  void SetBaseColor(Color color);
  void InitColorData() { SetBaseColor(Color()); }
  // Shows the base colour; an effect that is running will tint again.
  void RemoveColor() { Tint(baseColor); }
  // Ends the alert, the disappearing and the ghosting.
  void ResetColorEffects();
  // Of the side view. The value that was last given is skipped unless `ignoreBaseColor` is set.
  void SetAlphaColor(float alphaValue, bool ignoreBaseColor);
  // Whether there is a renderer to flash and to ghost.
  bool CheckShaderRenderer();
  // From 0 to 1, which is all white.
  void SetShaderRenderer_White(float rate);

  // These two count frames. The fade out holds the skeleton unseen until the node is hidden.
  void FadeOutColor();
  void FadeInColor();
  // These three run on the stage clock, one at a time. The alert flashes red, ever faster.
  void StartAlertEffect(float totalSec);
  // The base colour returns at the end, so the owner hides the node by then.
  void StartDisappear(float totalSec);
  void StartGhosting(float totalSec, bool isFlash, float flashTurmSec);
  // Readies the skeleton that is shown for a dissolve: its "_DissolveAmount" then runs over the body as it stands now.
  void StartDissolveMove();

  // --- Effects, by their index among `normalEffects`; any other index is ignored ---

  void StartEffect(int gameEffectIndex, float durationSec);
  void StopEffect(int gameEffectIndex);
  // Shows the effect at its bone, if it has one. To be called every frame.
  void RefreshEffectFollowingBone(int gameEffectIndex);
  // Shows an effect at a place in the skeleton's space. A `scaleX` of 0 leaves its scale alone.
  void EffectObjsRenderPos(Ref<GameEffect> gameEffect, float x, float y, float z, float rot, float scaleX,
                           float scaleY);
  // These reach only the emitters that are shown.
  void StartNoramlEffectParticle(int effectIndex);
  void PauseNoramlEffectParticle(int effectIndex);
  void ClearNoramlEffectParticle(int effectIndex);
  void SetNormalEffectSortingOrder(int effectIndex, int value);

  // Of the view that was shown at the first call. The parts of a split rig keep their distances.
  void SetSortingOrder(int value);

  Ref<Skeleton> skelAni;
  Ref<Skeleton> skelAni_Front;
  std::vector<Ref<Node>> bossBodys;
  std::vector<Ref<Animator>> bossBodysAni;
  // A template that is put below `baseEffectBody` once, and is always on.
  std::string baseEffectSource;
  Ref<Node> baseEffectBody;
  Ref<Node> baseEffect;
  Ref<Renderer> rendererForShader;
  std::vector<Ref<GameEffect>> normalEffects;
  // For each effect, the bone that it follows. A name that is no bone, such as "-", is none.
  std::vector<std::string> normalEffectsFollowBoneName;

 private:
  void ShowView(bool front);
  // The view that ShowView(front) would leave is the one shown.
  bool IsViewShown(bool front) const;
  void InitEffects();
  Ref<GameEffect> NormalEffect(int index) const;
  std::vector<Ref<ParticleEmitter>> ShownEmitters(int effectIndex) const;

  void Tint(Color color);
  void SetShaderValue(std::string_view name, float value);
  void EndGhosting();
  Task FadeOutColorProcess();
  Task FadeInColorProcess();
  Task AlertEffectProcess(float totalSec);
  Task DisappearProcess(float totalSec);
  Task GhostingProcess(float totalSec, bool isFlash, float flashTurmSec);

  std::string lastAnimationName;
  std::vector<Bone> normalEffectFollowBone;
  Ref<Skeleton> sortedSkeleton;
  // Found by the first dissolve.
  Ref<Skeleton> skeletonRenderer;

  Color baseColor;
  float baseAlphaColor = 1;
  // What is to be undone if the node is hidden in the middle of an effect.
  bool isTinting = false;
  bool isGhosting = false;
  TaskSlot fadeOut{this};
  TaskSlot fadeIn{this};
  TaskSlot colorEffect{this};
};

}  // namespace tambrel
