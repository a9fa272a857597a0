#pragma once

#include "engine/scene/component.h"
#include "records/tables/battle_data.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class TweenRotation;
class UIEffect;

// The race's own panel in a speed run or a survivor race: the runner's place, the speed run's clock or the survivor's
// metres, and the survivor's two hearts.
class UIGameBattleInfo final : public Component {
  COMPONENT(UIGameBattleInfo, Component);

 public:
  // A lost heart: white at about 30 %.
  static constexpr char HEART_COLOR[] = "FFFFFF4C";
  // A speed run that has lasted this long counts its last seconds down.
  static constexpr float kSpeedRunLimitSec = 193;
  static constexpr float kFinishCountDownSec = 7;

  void Init();
  void Open();
  void StartTimer();
  // When every runner is ready.
  void Show();
  // With the rest of the run's HUD.
  void Hide();
  void RefreshRank(int rank);
  // Of the hearts left: 1 dims the second, 2 the first.
  void RefreshHeart(int count);
  void StopTimer() { step = 0; }
  void Refresh();
  // The speed run's clock, to hundredths.
  float GetLeftSec() const;

  void OnDestroy() override;

  Ref<Node> objTime;
  Ref<Node> objSpeedRun;
  Ref<Node> objSurvivor;
  Ref<Label> lblRank;
  Ref<Label> lblLeftTimeSec;
  Ref<Label> lblLeftTimeMilliSec;
  Ref<Label> lblMeter;
  Ref<Label> lblPlayerMeter;
  Ref<Image> sprHeart1;
  Ref<Image> sprHeart2;
  Ref<Animator> animator;
  Ref<TweenRotation> tweenRot;
  Ref<UIEffect> effHeart1;
  Ref<UIEffect> effHeart2;

 private:
  BattleData::BattlePlayType playType = BattleData::BattlePlayType::Speedrun;
  // The runner's share of the stage, from 0 to 1.
  float distanceRate = 0;
  // Counts up from 0.
  float leftSec = 0;
  int myRank = -1;
  // 0 stopped, 1 running, 2 past the end of the stage or of the speed run's time.
  int step = 0;
};

}  // namespace tambrel
