#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"
#include "engine/scene/world_state.h"
#include "run/boss/boss_common.h"

namespace tambrel {

class Camera;
class UIGamePlayBossD;

// The cube, the second bonus boss. Nobody fights it down: its health starts at 0 and fills, by 1 a second on its own,
// by half a point for each heal item that a block of its colour sends it, and by 5 for each death of the runner. It
// grows from 2×2 blocks to 3×3 at 40 % and 4×4 at 80 %, changes its colour between orange and green every few
// seconds, and ends the stage as a success when it is full. Each heading below names the file in boss_d/ that holds
// its operations.
class BossD final : public BossCommon {
  COMPONENT(BossD, BossCommon);

 public:
  static constexpr float BOSS_HP_MAX = 100;
  // The result counters, which the stage's rubies and crystals count into.
  static constexpr int kCountRuby = 0;
  static constexpr int kCountCrystal = 1;

  // What every cube boss shares with the stage's blocks.
  struct SharedState {
    // The body that last played an animation.
    int currentAnimationIndex = 0;
    // "O" or "G". Blocks of this colour heal it.
    std::string cubeColor;
  };
  static SharedState& Shared() { return WorldState<SharedState>(); }

  // --- state (boss_d.cpp) ---

  void Init(const std::string& bossCode, int bossLevel) override;
  void SetAction(ACTION_STEP step) override;
  // Plays a clip of the cube's body; once the stage is over, only "count".
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1) override;
  void Refresh(Player& player) override;
  // 0 for 2×2, 1 for 3×3, 2 for 4×4.
  int GetBerserkStep() const { return berserkStep; }
  int GetMovingStep() const { return movingStep; }
  bool IsWaitChange() const { return isWaitChange; }
  bool IsWaitSkill() const { return isWaitSkill; }
  Ref<Node> GetFxPos01() const { return fx_pos_01; }
  Ref<Node> GetFxPos02() const { return fx_pos_02; }
  // The blocks of one shape step (0 to 2), and those that the final count hides.
  const std::vector<Ref<Node>>& GetShapeModels(int step) const;
  const std::vector<Ref<Node>>& GetCountModels() const { return count_models; }
  // Starts the wait for the end of that clip of the first body; several may overlap, and the first to end counts.
  void CheckWaitingCurrentAnimationEnd(std::string_view aniName);
  bool IsAnimationPlayEnd() const { return isAnimationPlayEnd; }
  void StartCheckTime();

  // --- fill (fill.cpp) ---

  void Recovery(float amount) override;
  float GetCubeHealthPercent() const { return cubeHealthPercent; }

  // --- shapes (shapes.cpp) ---

  void StartBerserk();

  // --- colour (colour.cpp) ---

  void StartSkill(SKILL_TYPE type) override;
  void SkillEnd() override;
  void StartSkillBlockColorChange();
  // One frame later every block in view switches its colour.
  void SkillBlockColorChange();

  // --- opening (opening.cpp) ---

  void MovingProcessOpening() override;

  // --- ending (ending.cpp) ---

  void GameOver(bool isTimeOut) override;
  // One frame later every block of the stage breaks as glass.
  void SkillCubeFinish();

  // --- What the template supplies ---

  MaterialPtr orange_base;
  MaterialPtr orange_out;
  MaterialPtr green_base;
  MaterialPtr green_out;
  Ref<Camera> supportcamera;

 private:
  // --- state ---
  UIGamePlayBossD* Hud() const;
  void FindModels();
  void ShowSupportCamera(bool isShown);
  void RefreshCameraMoves();
  float HeightTarget() const;
  Task AnimationEndProcess(float seconds);
  // Waits for the clip that was started last to end.
  Task WaitAnimationEnd(std::string aniName);
  std::string ShapeClip(std::string_view suffix) const;

  // --- fill ---
  Task ChargeProcess();
  Task AbsorbProcess();
  void RefreshFill();
  void RefreshGaugeEffect();

  // --- shapes ---
  Task BerserkProcess();
  Task SoundLoopProcess();

  // --- colour ---
  Task BlockColorChangeProcess();
  Task BlockColorSwitchProcess();
  void SwitchCubeColor();

  // --- opening ---
  Task OpeningProcess();

  // --- ending ---
  Task GameOverProcess();
  Task CubeFinishProcess();

  MaterialPtr mBase;
  MaterialPtr mOut;
  // The pictures of the faces and the edges. Each colour's edge picture is the right half of its face picture's
  // file (the block renderer's areas pick the halves), so that the cube is one batch.
  std::string mBaseTexName = "boss_04_nem";
  std::string mOutTexName = "boss_04_nem_parts";
  std::string orange_baseTexName = "boss_04_nem";
  std::string orange_outTexName = "boss_04_nem_parts";
  std::string green_baseTexName = "boss_04_nem_green";
  std::string green_outTexName = "boss_04_nem_parts_green";
  Ref<Node> fx_pos_01;
  Ref<Node> fx_pos_02;
  int movingStep = 0;
  int berserkStep = 0;
  int aniStep = 2;
  float cubeHealthPercent = 0;
  float lastcubeHealthPercent = 0;
  float skillWaitingTime = 0;
  bool isWaitChange = false;
  bool isWaitSkill = false;
  float lastHpChargeTime = 0;
  bool isAnimationPlayEnd = true;
  ACTION_STEP lastActionStep = ACTION_STEP::NONE;
  std::vector<Ref<Node>> models_22;
  std::vector<Ref<Node>> models_33;
  std::vector<Ref<Node>> models_44;
  std::vector<Ref<Node>> count_models;

  // The skill's handle: the colour change, or the shape change, which takes it over without stopping a colour change
  // under way; that one runs on to its own SKILL_END.
  TaskHandle coSkill;
  TaskSlot colourSwitch{this};
  TaskSlot charge{this};
  TaskSlot absorb{this};
  TaskSlot soundLoop{this};
  TaskSlot opening{this};
  TaskSlot ending{this};
  TaskSlot cubeFinish{this};
};

}  // namespace tambrel
