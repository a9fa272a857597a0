#pragma once

#include "runner/field_character.h"

namespace tambrel {

// A creature that the runner stomps or avoids.
class Monster : public FieldCharacter {
 public:
  // PENDING: monsters
  static void InitComboDatas() {}
  static void ComboReset() {}
  static int GetComboNum() { return 0; }
  bool IsDie() const { return false; }
  void DieWithWingStar(bool) {}
  void GhostDebuffMonsterScaleChange() {}
};

}  // namespace tambrel
