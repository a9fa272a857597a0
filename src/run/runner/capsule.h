#pragma once

#include <string>
#include <vector>

#include "run/objects/game_time_object.h"
#include "run/runner/field_character.h"

namespace tambrel {

class GameEffect;
class Player;

// Floats behind the runner and carries the pets that it rescues, one for each unit of energy, to the next calculate
// zone. Its template is "Stage/Capsule"; each heading below names the file in capsule/ that holds its operations.
class Capsule final : public FieldCharacter {
  COMPONENT(Capsule, FieldCharacter);

 public:
  static constexpr float DEFAULT_HEALTH = 5;

  // --- set_up ---

  void CheckContent() override;
  void Init(const std::string& code);
  void Show();
  // A runner fills it up to the energy that its team allows.
  void SetOwner(Ref<Player> player);
  void ChangeCharAniObject(Ref<CharacterAnimation> animation);
  // The capsule chosen for this run has been awakened.
  static bool IsWakeUp();

  // --- following ---

  void Refresh();
  // At the start of a race it drops back to its usual place, and puts its gauge away.
  void StartChampMultiEffect();

  // --- energy ---

  float GetEnergy() const { return GetHealth(); }
  // These stay within its limits.
  void SetEnergy(float energy);
  void AddEnergy(float change);
  void SetFullEnergy() { SetEnergy(maxEnergy); }
  bool IsCanStartSkill() const { return GetEnergy() > 0; }
  void ShowEnergy() { energyBody->SetActive(true); }
  void HideEnergy() { energyBody->SetActive(false); }

  Ref<Node> energyBody;

  // --- saved_pets ---

  // Without enough energy, nothing happens.
  void SavePet(const std::string& petCode, float petSaveCost);
  int GetSavedPetNum() const { return static_cast<int>(savedPetCodes.size()); }
  // Lets them out, one after another.
  void RestorePets();
  void OpenAndCloseCap();
  void StartEffect_Get(bool isVisible);

 private:
  // --- set_up ---
  enum class Effect { Get, Summon, Battery1, Battery2, Count };
  GameEffect& EffectSlot(Effect effect) const;
  // For a second. The lowest performance level has none.
  void PlayEffect(Effect effect) const;

  // By Effect.
  std::vector<Ref<GameEffect>> gameEffects;
  Ref<Player> owner;

  // --- following ---
  void ResetPlace();
  // From where it is now.
  void SetTargetY(float targetY);
  void FollowHeight();
  Task ChampMultiSlideProcess();

  // From the runner.
  Vec2 offset{};
  // Its height without the bobbing.
  float nowY = 0;
  // It runs until TOTAL_MOVE_SEC after its start, on the stage clock.
  struct HeightMove {
    float from = 0;
    float to = 0;
    float startTime = -1;
  };
  HeightMove heightMove;
  GameTimeObject movingXTimeObject;

  // --- energy ---
  void SetMaxEnergy(float energy);
  void ResetEnergyGague();
  void InitEnergyGague();
  // Counted from 1.
  void GaugeEffect(int slot) const;

  float maxEnergy = DEFAULT_HEALTH;
  // The template has a left end, a right end and a middle cell. Once laid out, they run from left to right.
  std::vector<Ref<Node>> energySprites;
  bool isGaugeLaidOut = false;

  // --- saved_pets ---
  Task RestorePetsProcess();
  Task CloseCapProcess();
  Task StopGetEffectProcess();

  std::vector<std::string> savedPetCodes;
  TaskSlot release{this};
  TaskSlot cap{this};
};

}  // namespace tambrel
