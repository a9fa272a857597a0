#pragma once

#include <array>
#include <bitset>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"

namespace tambrel {

class GameEffect;
class Grid;
class Image;
class Label;
class TextureImage;

// The road at the foot of the screen, which shows how far each runner is through the stage. Slot 0 is the local runner.
// Each heading below names the file in mini_map/ that holds its operations.
class UIGameMiniMap final : public Component {
  COMPONENT(UIGameMiniMap, Component);

 public:
  // --- road ---

  void Init();
  void RefreshPos(int slot, float rate);
  // Only for a runner that started at the local one's level.
  void RefreshMultiPos(int slot, float rate);
  // A value beyond either end stacks the icon there, as a runner in another stage.
  void SetIconPos(int slot, float value);
  // A character's or costume's code, "DIE", or nothing.
  void SetFace(int slot, const std::string& code);
  void SetSameLevelPlayer(int slot, bool isSameLevel);
  void SetStop(bool stop) { isStop = stop; }

  // --- gauge: a shrinking bar in the road's place ---

  // Until the local runner reaches that column.
  void StartCalculate(int lastColumn);
  void StartCandyWorld(float seconds);
  void AddCandyWorldTime(float seconds);
  void EndCandyWorld();

  // --- stage_intro ---

  void StartNormal() { intro.Restart(NormalProcess()); }

 private:
  static constexpr size_t kSlotCount = 4;
  static constexpr float kFullWidth = 604;
  static constexpr float kStepSec = 0.35f;
  static constexpr float kFlashSec = 1;

  // --- road ---
  void SetRoadPast(float rate);
  void SetRoadRemain(float rate);
  void StackIcon(int slot, Grid& grid);

  Ref<Node> objNormal;
  // Holds the icons that are on the road. It stands as high as the grids.
  Ref<Node> objCommon;
  Ref<Image> sprRoad_Past;
  Ref<Image> sprRoad_Remain;
  Ref<Image> sprArrow_Left;
  Ref<Image> sprArrow_Right;
  // By slot.
  std::vector<Ref<Image>> sprRoadPositions;
  std::vector<Ref<Image>> sprIcons;
  std::vector<Ref<TextureImage>> textureFaces;
  // For those who are ahead, and behind.
  Ref<Grid> gridUp;
  Ref<Grid> gridDown;

  std::bitset<kSlotCount> isSameChampionShipLevel;
  bool isChampionShip = false;
  bool isStop = false;
  // By slot, the value whose place its marker and icon were last given on the road, both shown and the icon on
  // objCommon; NaN until then and once either is hidden or stacked. Only Init and StackIcon do that.
  static constexpr float kNoPlace = std::numeric_limits<float>::quiet_NaN();
  std::array<float, kSlotCount> placedOnRoad{kNoPlace, kNoPlace, kNoPlace, kNoPlace};
  void ForgetPlaces() { placedOnRoad.fill(kNoPlace); }

  // --- gauge ---
  Task CalculateProcess(bool forCandyWorld);
  Task OpenGauge();
  Task CountDownZone();
  Task CountDownCandyWorld();
  Task CloseGauge();
  void PlaceGauge(Pivot pivot, float x);
  void SetGaugeWidth(float width);
  void ShowGauge(float rate);
  void MakeRoomForGauge(float progress);

  Ref<Node> objCalculate;
  Ref<Label> lblCalculating;
  Ref<Image> sprCalGauge;
  Ref<Image> sprCalGaugeBack;
  Ref<Image> sprCalGoal;
  Ref<GameEffect> effRightRectangle;
  Ref<GameEffect> effFaceRectangle;

  bool isCalculating = false;
  int endCalculateIndex = 0;
  bool isCandyWorld = false;
  bool isCandyStopped = false;
  float candyWorldTime = 0;
  float candyWorldEndTime = 0;
  // When the caption began to blink.
  float textAlphaTime = 0;
  TaskSlot gauge{this};

  // --- stage_intro ---
  void RefreshStageNumText();
  Task NormalProcess();
  Task ShowStageBanner();
  void ShowGoal(bool isShown);

  Ref<Image> sprGoal;
  Ref<Image> sprGoalBlank;
  Ref<Image> sprStartStageBg;
  Ref<Label> lblStageNum;

  // How much of the road ahead has grown out of the runner's place.
  float roadGrowth = 1;
  TaskSlot intro{this};
};

}  // namespace tambrel
