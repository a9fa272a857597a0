#pragma once

#include <string>
#include <vector>

#include "run/boss/boss_common.h"
#include "run/boss/boss_object_types.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class CharacterAnimation;
class GameGlobalEffect;
class Renderer;
class UIGamePlayBossC;

// The cloud boss: it hovers behind the runner and cannot be struck. Rainbow clouds that the runner touches send auras
// that eat its health, dark ones heal it, and a sky above the stage shrinks with it. Below 70 % it turns berserk and a
// lightning bolt hangs over the runner for the rest of the fight. Its operations are grouped by concern, each group in
// its own file of boss_c/.
class BossC final : public BossCommon {
  COMPONENT(BossC, BossCommon);

 public:
  static constexpr int EFFECT_INDEX_PICK_RAINBOW = 0;
  static constexpr int EFFECT_INDEX_PICK_DARK = 1;
  static constexpr int EFFECT_INDEX_BERSERK_CAST = 2;
  static constexpr int EFFECT_INDEX_SKY_BERSERK_1 = 3;
  static constexpr int EFFECT_INDEX_SKY_BERSERK_2 = 4;
  static constexpr int EFFECT_INDEX_SKY_BERSERK_3 = 5;
  static constexpr int EFFECT_INDEX_BERSERK_RETURN = 6;
  static constexpr float PICK_EFFECT_DELAY_TIME = 0.5f;
  static constexpr float OPENING_HP_RATE = 2.0f;
  static constexpr float OPENING_HP_TIME = 2.0f;
  static constexpr float DAMAGE_RAINBOW_AURA = 15.0f;
  static constexpr float DAMAGE_DARK_AURA = -4.5f;
  static constexpr float DAMAGE_PLAYER_LIGHTNING = -5.0f;
  static constexpr float GENERATED_CLOUD_SPEED = 0.0f;
  static constexpr float SKY_OBJECT_SCALE_MIN_X = 0.4f;
  static constexpr float SKY_OBJECT_SCALE_MAX_X = 1.55f;
  static constexpr float SKY_OBJECT_SCALE_MIN_Y = 0.4f;
  static constexpr float SKY_OBJECT_SCALE_MAX_Y = 1.55f;
  static constexpr float CAMERA_EFFECT_SCALE_MIN = 10.0f;
  static constexpr float CAMERA_EFFECT_SCALE_MAX = 38.75f;
  static constexpr float BOSS_FOLLOW_FACTOR = 0.2f;
  static constexpr float BOSS_GENERATE_CLOUD_TIME = 1.0f;
  static constexpr float BOSS_CAMERA_EFFECT_VISIBLE_RATE = 0.25f;
  static constexpr int BOSS_ACTION_RAINBOWAURA_SPREAD = 0;
  static constexpr int BOSS_ACTION_DARKAURA_SPREAD = 1;
  static constexpr int SKILL_PROB_SHOT_ONE_CLOUD = 50;
  static constexpr int SKILL_PROB_SHOT_RAPID_CLOUD = 50;
  static constexpr float ONE_CLOUD_MOVE_Y_0 = 0;
  static constexpr float ONE_CLOUD_MOVE_Y_1 = -5;
  static constexpr float ONE_CLOUD_MOVE_Y_2 = 5;
  static constexpr float NORMAL_ONE_CLOUD_SPEED = 55;
  static constexpr float BERSERK_ONE_CLOUD_SPEED = 55;
  static constexpr float RAPID_CLOUD_SPEED = 35;
  static constexpr float LIGHTNING_FOLLOW_SPEED = 15;
  static constexpr float OPENING_CAMERA_SIZE = 23;
  static constexpr float OPENING_CAMERA_OFFSET_X = 35;
  static constexpr float OPENING_CAMERA_CHANGING_TIME = 1;

  // --- the boss and its opening (boss_c.cpp) ---

  void Init(const std::string& bossCode, int bossLevel) override;
  void SetAction(ACTION_STEP step) override;
  void MovingProcessOpening() override;
  // Plays on the berserk skeleton once it is berserk, else on the normal one.
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1) override;

  // --- hovering and the sky (hovering.cpp) ---

  void Refresh(Player& player) override;
  // Health over full health, 0 to 1; eased in while the opening fills the sky.
  float GetBossHpPercent();
  bool IsFollowPlayer() const { return isFollowPlayer; }
  bool IsBossCameraEffectVisible() const { return isBossCameraEffectVisible; }

  // --- cloud spawning and the two ordinary skills (clouds.cpp) ---

  void StartSkill(SKILL_TYPE type) override;
  void SkillEnd() override;
  void StartSkillOneCloud();
  void StartSkillRapidCloud();
  // A draw of weights summing to at most `maxNum`: the first index whose running sum exceeds a uniform 0..maxNum-1.
  static int GetRandomIndex(int maxNum, const std::vector<int>& weights);
  bool IsGenerateCloud() const { return isGenerateCloud; }
  int GetLastGeneratedCloudLane() const { return lastGeneratedCloudRand; }

  // --- auras and healing (auras.cpp) ---

  void Damage(float damage, int type) override;
  void DamagePlayer(float seconds, int type) override;
  void ActivateBossAction(int type, float x, float y) override;
  void MakeAuraBossCItem(BossCItemType type, float power, float x, float y);
  // When the pick-up of a rainbow or a dark aura was last replayed.
  float GetLastPickEffectTime(bool rainbow) const { return rainbow ? lastPickEffectRainbow : lastPickEffectDark; }

  // --- berserk and the bolt (berserk.cpp) ---

  void StartBerserk();
  void StartSkillLightning();
  bool IsAlreadyWideLightning() const { return isAlreadyWideLightning; }

  // --- endings (endings.cpp) ---

  void StartBossDie() override;
  void GameOver(bool time) override;
  void BossHiddenMissionCheck();

  // The HUD of this boss's stage, when there is one.
  static UIGamePlayBossC* Hud();

  // Set in the template.
  Ref<Node> skyObject;

 private:
  Task Wait(float seconds);
  void SetCentre(Vec3 local);
  void SwitchEffect(int index, bool on);
  void RestartEffect(int index);
  void MakeCloud(BossCItemType type, float x, float y, float dx, bool flip);
  void RefreshMoving(Player& player);
  void RefreshSkyObject();
  void GenerateCloud();
  void StartCameraEffect();
  void RefreshCameraEffect();
  void WriteCameraEffect(bool withUse);
  SKILL_TYPE DrawSkill();

  Task OpeningProcess();
  Task SkillOneCloudProcess();
  Task SkillRapidCloudProcess();
  Task SkillLightningProcess();
  Task BerserkProcess();
  Task DieProcess();
  Task GameOverProcess();

  Ref<CharacterAnimation> berserkAni;
  Ref<CharacterAnimation> finishAni;
  bool isFollowPlayer = false;
  bool isGenerateCloud = false;
  bool isAlreadyWideLightning = false;
  Ref<GameGlobalEffect> cameraEffect;
  std::vector<Ref<Renderer>> cameraEffectRenderers;
  bool isBossCameraEffectVisible = false;
  int lastGeneratedCloudRand = 0;
  float lastGeneratedCloudTime = 0;
  Vec3 normalCenterPos{3, 7, 0};
  Vec3 berserkCenterPos{0, 7, 0};
  std::vector<float> generatePositions{10, 24.5f, 39, 53.5f, 68, 82.5f, 97, 113.5f, 125};
  std::vector<int> normalSkillProb{0, 0};
  std::vector<int> oneCloudMoveProb{40, 30, 30};
  std::vector<int> normalOneCloudTypeProb{75, 25};
  std::vector<int> berserkOneCloudTypeProb{75, 25};
  std::vector<int> normalRapidTimings{31, 39, 44, 51, 58, 65, 73, 78, 85, 92};
  std::vector<int> berserkRapidTinmings{34, 41, 47, 52, 56, 63, 68, 74, 80, 86};
  std::vector<int> normalRapidCloudTypeProb{30, 70};
  std::vector<int> berserkRapidCloudTypeProb{30, 70};
  float bossHpPercent = 1;
  float refreshedBossHpPercent = -1;
  bool isOpeningSkyObject = false;
  float lastPickEffectRainbow = 0;
  float lastPickEffectDark = 0;
  float playerDirection = 1;
  float playerDistance = 0;
  Vec3 skyObjectPos{2, 8, 5};
  Vec3 skyObjectScale{1, 1, 1};
  float minSizeRate = 0;
  int lastParticleCount = 0;
  ACTION_STEP lastActionStep = ACTION_STEP::NONE;
  GameTimeObject waitTimer;
  float startScale = 0;
  Vec3 tmpVec{};
  int randIndex = 0;

  TaskSlot coSkill{this};
  TaskSlot endingTask{this};
};

}  // namespace tambrel
