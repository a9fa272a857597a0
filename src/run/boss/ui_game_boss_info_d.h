#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

class BossD;
class Camera;
class GameEffect;
class Image;
class Label;
class Slider;
class UIContinuityLabel;

// The cube boss's panel: the cube's colour and shape, its fill bar and value, and the gold, rubies and crystals that
// the runner has collected, each with its pick-up effects.
class UIGameBossInfoD final : public Component {
  COMPONENT(UIGameBossInfoD, Component);

 public:
  // The HUD's, in that boss's stage; empty in any other.
  static Ref<UIGameBossInfoD> OfHud();

  void OnDestroy() override;

  void Init();
  void Show();
  void Hide();
  // Each frame, from the HUD, once it has been initialised, shown or not.
  void Refresh();
  void RefreshBossHpBar();
  // The icon of the cube's colour and shape, and the bar of its colour.
  void SetCubeColorUI();

  // Where collected gold, rubies and crystals fly to, in the world that the camera sees.
  Vec3 GetCoinStoragePos(const Camera& camera) const;
  Vec3 GetRubyStoragePos(const Camera& camera) const;
  Vec3 GetCrystalStoragePos(const Camera& camera) const;
  void StartEffectPickupGold();
  void StartEffectPickupRuby();
  void StartEffectPickupCrystal();
  // These two roll lblRuby and lblCrystal.
  void CountRubiesTo(int count);
  void CountCrystalsTo(int count);
  void CountGoldTo(double gold);
  // At most every 0.1 s and every 0.5 s.
  void StartGaugeEffect();
  void StartThunderEffect();

  Ref<Image> sprBossIcon;
  Ref<Image> sprGoldIcon;
  Ref<Image> sprRubyIcon;
  Ref<Image> sprCrystalIcon;
  Ref<UIContinuityLabel> lblGold;
  Ref<UIContinuityLabel> lblRuby;
  Ref<UIContinuityLabel> lblCrystal;
  std::vector<Ref<GameEffect>> effPickupGolds;
  std::vector<Ref<GameEffect>> effPickupRubys;
  std::vector<Ref<GameEffect>> effPickupCrystals;
  Ref<Slider> barBossHp;
  Ref<Image> sprBossHp;
  Ref<Label> lblBossHp;
  Ref<Node> bossGaugeEffect;
  Ref<Node> bossThunderEffect;

 private:
  static void Replay(std::vector<Ref<GameEffect>>& ring, int& index);
  static bool ReplayAtMostEvery(const Ref<Node>& effect, float& timer, float seconds);

  int effPickupGold_Index = 0;
  int effPickupRuby_Index = 0;
  int effPickupCrystal_Index = 0;
  Vec3 coinViewPortVecGold{};
  Vec3 coinViewPortVecRuby{};
  Vec3 coinViewPortVecCrystal{};
  Ref<BossD> targetBoss;
  float gagueEffectTimer = 0;
  float thunderEffectTimer = 0;
  bool isInit = false;
};

}  // namespace tambrel
