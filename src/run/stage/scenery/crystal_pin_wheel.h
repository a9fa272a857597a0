#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class GameEffect;
class Renderer;

// The crystal portal of a stage: its crystals, its effects, and the sequence that it plays when a boss is beaten.
class CrystalPinWheel final : public Component {
  COMPONENT(CrystalPinWheel, Component);

 public:
  enum class Ani { None = -1, Idle, Start, End, Open, SmallOpen, SmallEnd, OpenIdle };

  void OnEnable() override { appearWatch.Restart(AppearWatchProcess()); }
  void OnDisable() override { appearWatch.Stop(); }

  // --- The crystal: a state machine with the parameters "isout", "istrans" and "step", from 0 to 4 ---

  void InitCrystal();
  Ref<Animator> GetNowProtal() const { return crystalAnimators.at(nowCrystalIndex); }
  void SetCrystalStep(int step);
  void NextStepCrystal();
  void AppearCrystal(int startStep);
  void DisappearCrystal();
  // Leaves, and comes back as another step.
  void TransformCrystal(int transStep);
  void StartCrystalAnimation(std::string_view aniName);
  // Gives the meshes one set of four among `crystalMaterials`.
  void ChangeMaterial(int index);

  // --- The portal. Each step begins by stopping all effects ---

  void Init();
  void StopAllEffects();
  void SetAni(Ani ani);
  void SetAni_Idle() { SetAni(Ani::Idle); }
  void SetAni_Start();
  void SetAni_End(bool isEndEffect);
  void SetAni_Open(bool isGotoOpenIdle);
  void SetAni_SmallOpen() { SetAni(Ani::SmallOpen); }
  void SetAni_SmallEnd() { SetAni(Ani::SmallEnd); }
  void SetAni_OpenIdle();

  // Opens, stays open for the delay, closes and hides.
  void StartBossResultAnimation();
  void SetDelay(float delay) { delayTime = delay; }
  void StartSummonBossAnimation(Callback<> onComplete);

  // --- The ten pieces ---

  void SetUnlock(int crystalIndex, bool isUnlock);
  bool GetUnlock(int crystalIndex) const;
  // Unlocks those from one index to the other, and locks the rest.
  void SetUnlocksAndRefresh(int startIndex, int lastIndex);
  int GetEndIndex() const { return endIndex; }

  Ani nowAniIndex = Ani::None;

 private:
  static constexpr int kPieceCount = 10;

  void SetLeaving(bool isOut, bool isTrans);
  Task AppearWatchProcess();
  Task EndEffectProcess();
  Task OpenIdleProcess();
  Task BossResultProcess();

  std::vector<Ref<Animator>> crystalAnimators;
  std::vector<Ref<Renderer>> crystalMeshRenderers;
  // A material of a crystal is its tint.
  std::vector<Color> crystalMaterials;
  Ref<GameEffect> startEffect;
  Ref<GameEffect> openEffect;
  Ref<GameEffect> openEffect2;
  Ref<GameEffect> endEffect;
  Ref<GameEffect> storyEffect;
  Ref<GameEffect> storyEffect2;

  std::bitset<kPieceCount> isUnlocks;
  int endIndex = 0;
  int nowCrystalIndex = 0;
  int crystalStep = 0;
  float delayTime = 0;
  Callback<> onCompleteOpenPortal;
  TaskSlot appearWatch{this};
  TaskSlot ending{this};
  TaskSlot opening{this};
  TaskSlot bossResult{this};
};

// Names the renderers and the animation of one piece of the portal.
class CrystalPinWheel_Piece final : public Component {
  COMPONENT(CrystalPinWheel_Piece, Component);

 public:
  std::vector<Ref<Renderer>> pieces;
  Ref<Animator> ani;
};

}  // namespace tambrel
