#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "records/tables/parsing.h"
#include "run/objects/game_time_object.h"
#include "run/runner/field_character.h"

namespace tambrel {

class GameGlobalEffect;
class Player;

// Someone in a stage who does not play: a companion that floats beside the runner, a character of the story who stands
// where it is put, or the crow. Each heading below names the file in npc/ that holds its operations.
class Npc final : public FieldCharacter {
  COMPONENT(Npc, FieldCharacter);

 public:
  enum class NPC_TYPE { NPC, CROW, CHAR };
  // A crow waits in NONE until the runner is near.
  enum class ACTION_STEP { NONE, IDLE, ALARM, MOVE };

  static constexpr float TOTAL_MOVE_SEC = 1.2f;
  static constexpr int EFFECT_INDEX_CROW_DIAMOND_LOOP = 0;

  // --- set_up ---

  // Shows it; one that is on the stage already glides to the new offset. A `type` other than 0 is a crow's script.
  void Init(const std::string& code, float x, float y, const OptionDictionary& newOptions, int type);
  // In a puff.
  void Hide();
  // "Y" faces right, and anything else left.
  void SetSeeRight(std::string_view text);
  bool GetIsSeeRight() const { return optionIsSeeRight; }
  const std::string& GetNpcCode() const { return npcCode; }
  // Null when absent.
  const std::string* GetOptionValue(std::string_view key) const { return options.Find(key); }

  // --- following ---

  void Refresh(Player& runner);
  // It keeps its height once the glide is over.
  void StopTargetMoving();

  // --- crow ---

  void StartAlarm();

 private:
  // --- set_up ---
  void Appear(float x, float y);
  void Retarget(float x, float y);
  void LoadAni();
  void OnCompleteAnimation(std::string_view aniName);
  void StopAllEffects();

  std::vector<Ref<Node>> effectObjs;
  Ref<Player> owner;
  std::string npcCode;
  OptionDictionary options;
  NPC_TYPE npcType = NPC_TYPE::NPC;
  ACTION_STEP actionStep = ACTION_STEP::IDLE;
  bool optionIsSeeRight = false;

  // --- following ---
  struct HeightMove {
    float startY = 0;
    float endY = 0;
    float startTime = 0;
    float endTime = 0;
  };
  static float Wave();
  void Follow(const Player& runner);
  void ChooseHeight(const Player& runner);
  void SetTargetY(float y);
  Task StopTargetMovingProcess();

  // From the runner.
  float optionX = 0;
  float optionY = 0;
  GameTimeObject movingXTimeObject;
  GameTimeObject movingYTimeObject;
  // Before the wave.
  float nowY = 0;
  HeightMove heightMove;
  bool targetMoveing = true;
  // It keeps its height until the runner has landed.
  bool isOwnerJump = false;
  TaskSlot stopTargetMoving{this};

  // --- crow ---
  struct CrowScript;
  // Null for a type that has none.
  const CrowScript* FindCrowScript() const;
  void SetUpCrow(int type);
  void SetBoneObject();
  void CarryBox();
  Task AlarmAndMoveProcess();
  Task Wake();
  Task RunAt(float dx, float dy, float seconds, std::string_view aniName);
  Task FlyOff();
  Task FollowFor(float offsetY, float seconds);
  Task Flee();
  Task Tease();
  Task Dawdle();
  Task Swoop();
  Task LoseDiamond();
  Task Escort();

  int crowType = 0;
  int crowTriggerIndexX = 0;
  Bone crow_Box;
  float speedX = 0;
  float speedY = 0;
  TaskSlot alarm{this};

  // --- diamond ---
  Task DiamondMovingProcess();
  void RefreshDiamond(const Player& runner);
  void BounceDiamond();
  bool HasDiamondFallenOnLand() const;
  bool HasDiamondLanded() const;

  Ref<GameGlobalEffect> diamondTrailEffect;
  bool isPickDiamond = false;
  // It bounces, with the power of `appearLastJump`.
  bool isAppearing = false;
  float appearLastJump = 0;
  float dyingAngle = 0;
  TaskSlot diamondMoving{this};
};

}  // namespace tambrel
