#pragma once

#include <string>

#include "run/hud/ui_game_object.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Label;

// A short text that rises from a stage object, or from a point of the HUD in the fight with boss E.
class UIGameEtcText final : public UIGameObject {
  COMPONENT(UIGameEtcText, UIGameObject);

 public:
  enum class TextType { DEFAULT, CAPSULE_SKILL, BOSS_E_DAMAGE, BOSS_E_BULLET };

  // For the two boss types, `point` is in HUD units.
  void StartDisplay(TextType type, Vec3 point, const Camera& stageCamera, std::string text, std::string valueText);
  void Refresh();

 private:
  void SetStyle(TextType type);

  Ref<Label> lblEtcText;
  Ref<Label> lblEtcText2;
  GameTimeObject rise;
};

}  // namespace tambrel
