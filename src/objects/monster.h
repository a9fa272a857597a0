/*
 * Gives a monster fixed answers: alive, not dying, not hit-checked, with an empty code and a combo
 * number of 0. Of the methods written out here, MonsterOff alone changes the object, by making it
 * inactive, and Combo alone hands out stored state.
 */
#pragma once

#include <string>
#include "engine/scene/world_state.h"

#include "resources/tables/parsing.h"
#include "runner/field_character.h"

namespace tambrel {

class Hurdle;

class Player;

// A creature that the runner stomps or avoids.
class Monster : public FieldCharacter {
  COMPONENT(Monster, FieldCharacter);

 public:
  // PENDING: monsters
  void Init(const std::string& /*monsterCode*/, float /*x*/, float /*y*/, const OptionDictionary&) {}
  void Refresh(Player&) {}
  void RefreshMultiPlayer(Player&) {}
  void MonsterOff() { SetActive(false); }
  std::string GetMonsterCode() const { return {}; }
  bool IsAlive() const { return true; }
  bool IsHitChecked() const { return false; }
  bool IsPicoTriggerReady() const { return false; }
  void StartAlarm() {}
  static void InitComboDatas() {}
  static void ComboReset() {}
  static int GetComboNum() { return 0; }
  bool IsDie() const { return false; }
  void DieWithWingStar(bool) {}
  void SetLandingHurdle(Ref<Hurdle>, float /*landY*/) {}
  void SetDamageEffect(FieldHitBox::SIDE) {}
  void GhostDebuffMonsterScaleChange() {}
  struct ComboState {
    float monsterComboNum = 0;
    float monsterComboTime = 0;
  };
  // Returns a reference, so a write through it changes the stored counters themselves. Being
  // static, it needs no monster at hand.
  static ComboState& Combo() { return WorldState<ComboState>(); }
};

}  // namespace tambrel
