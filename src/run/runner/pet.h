#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/world_state.h"
#include "records/tables/parsing.h"
#include "run/objects/game_time_object.h"
#include "run/objects/item/item_type.h"
#include "run/runner/field_character.h"

namespace tambrel {

class Capsule;
class GameEffect;
class GameGlobalEffect;
class Player;
class Trail;
enum class SkillType;

// A small flyer. With an owner it is the runner's companion. Without one it waits in its house to be rescued, or comes
// out of the capsule in a calculate zone with a gift. Its template is "Stage/Pet"; each heading below names the file in
// pet/ that holds its operations.
class Pet final : public FieldCharacter {
  COMPONENT(Pet, FieldCharacter);

 public:
  static constexpr float MAX_NORMAL_SCALE = 0.9f;
  static constexpr float MAX_REWARDMODE_SCALE = 1.35f;
  static constexpr float PET_RESCUE_SCORE = 270;

  // 4 for "P004_C2", and 0 for a code that is no pet's.
  static int KindNumberOf(std::string_view code);

  // --- set_up ---

  // For each use, once it is active. It keeps its first animation, so a pool reuses it for the same costume only.
  void Init(Ref<Player> newOwner, const std::string& code, float x, float y, const OptionDictionary& options = {});
  void Show();
  void ChangeCharAniObject(Ref<CharacterAnimation> animation);
  // `dir` is 1 to face forward and -1 to face back.
  void SetScaleAndRender(float scale, float dir);
  void SetStoryModeReward();

  void SetOwner(Ref<Player> player) { owner = player; }
  bool IsFieldMode() const { return !owner; }
  bool IsOpeningMode() const;
  // Such as "P001_C1", and its kind "P001".
  const std::string& GetPetCode() const { return petCode; }
  const std::string& GetBaseCharCode() const { return baseCharCode; }
  // The player's pet of this kind has been awakened.
  bool IsWakeUp() const;

  // --- frame ---

  // With the local runner; a companion needs none.
  void Refresh(Ref<Player> player);
  // A companion keeps its place in the picture.
  void RenderPosWithCameraMoving();

  // --- rescue ---

  // It still waits in its house.
  bool IsHitable() const { return isHitable; }
  void StartAcquire(Ref<Player> player, bool isAquireByFireball);
  void StopHouseEffect();
  // The capsule energy that saving it takes.
  static float GetSaveCost() { return 1; }

  // --- reward ---

  // Those that have landed since the last championship run began.
  static int& RescuePetNumber() { return WorldState<Rewards>().rescuePetNumber; }
  // The gifts of this stage that are not to be given twice.
  static std::vector<ItemType>& RecordRewardItems() { return WorldState<Rewards>().recordRewardItems; }
  // Its gift has been taken.
  void AquireItemReaction();

  // --- pet_skills ---

  // Only for a companion.
  void StartPetSkill();

  // --- relic_skills ---

  void StartRelicSkill() const;

 private:
  // --- What the template supplies ---
  Ref<Node> aniBodyRoot;
  Ref<GameEffect> effAquiring;
  Ref<GameEffect> effSummon;
  Ref<GameEffect> effSkill;
  Ref<Trail> tail01;
  Ref<Trail> tail02;

  // --- set_up ---
  void LoadAni();
  void InitOwnEffects();
  void InitEffect();
  // The lowest performance level has none.
  static void RestartEffect(GameEffect& effect);

  Ref<Player> owner;
  std::string petCode;
  std::string baseCharCode;
  Bone effectBone;
  // One costume's glow, borrowed from the stage's pool.
  Ref<GameGlobalEffect> costumeEffect;

  // --- frame ---
  void RenderPosEffect();
  void Wobble();
  void RefreshInField(Ref<Player> player);
  void OfferVideoGuide(const char* guideId) const;
  void CheckIdleAnimation();
  static float GetReactionSec();

  // From its place in the picture, in shares of the screen.
  Vec2 relativePosRate{};
  GameTimeObject idleTimeObject;

  // --- rescue ---
  struct Rescue {
    enum class Step { None, Hop, Hover, Escape, FlyToCapsule, Inside };

    Step step = Step::None;
    Ref<Player> runner;
    // Once it has room.
    Ref<Capsule> capsule;
    // The leg's two ends. Their x counts from the runner.
    Vec2 from{};
    Vec2 to{};
    GameTimeObject leg;
    bool isPlayedPetRescueSound = false;
    bool isPlayedPetAbsorbSound = false;
  };
  void MoveIntoHouse();
  void WaitInHouse(Ref<Player> player);
  void ThrowHouse(Player& runner);
  void StepRescue();
  void StartLeg(Rescue::Step step, float seconds);
  // Empty when the runner has none, or it has no energy left.
  Ref<Capsule> CapsuleWithRoom() const;
  void Hop();
  void Hover();
  void Escape();
  void FlyToCapsule();
  void EnterCapsule();
  void StayInside();
  void EndRescue();

  bool isHitable = false;
  Ref<GameGlobalEffect> houseEffect;
  Rescue rescue;

  // --- score ---
  // For a pet of this kind, with that runner's bonuses.
  float RescueScore(const Player& runner) const;
  void AddScore(bool isAquireByFireball);
  void AwardScore(float score, bool hasFireballBonus) const;
  Task AddScoreSamePetProcess(float score, bool isAquireByFireball);

  // --- reward ---
  struct Rewards {
    int rescuePetNumber = 0;
    std::vector<ItemType> recordRewardItems;
  };
  struct Appearance {
    enum class Step { None, Leave, Fly };

    Step step = Step::None;
    Vec2 from{};
    Vec2 to{};
    GameTimeObject flight;
  };
  void LeaveCapsule();
  void FlyOut();
  void SelectRewardItem();

  Appearance appearance;

  // --- pet_skills ---
  // These say whether the HUD is still to announce the skill.
  bool RunKindSkill();
  bool StartBoomerangSkill() const;
  void StartTimedSkill(Player& runner, SkillType type, float seconds) const;
  void StartPetRescue_RandomItem() const;
  void StartRandomItemSkill() const;
  void StartRescueScoreSkill() const;
  Task CoinShowerProcess(int coinCount);
  Task StarShowerProcess(int starCount);

  TaskSlot coinShower{this};

  // --- relic_skills ---
  void StartRescueScoreRelic() const;
};

}  // namespace tambrel
