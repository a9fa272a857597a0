#pragma once

#include "run/hud/ui_game_object.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class CharacterAnimation;
class Label;

// The bonus for clearing a stage: its percentage, the counting score and someone who cheers.
class UIGameClearBonus final : public UIGameObject {
  COMPONENT(UIGameClearBonus, UIGameObject);

 public:
  // A `bonusPercent` of 0.1 is 10 %.
  void Init();
  void StartDisplay(float score, float bonusPercent);
  void Refresh();

 private:
  enum class Step { PercentIn, ScoreIn, Count, ScoreOut, NpcOut, PercentOut };

  void NextStep();
  void MoveBodies();
  void ShowNpc();
  void RefreshNpc();
  Task ScaleNpc(float sec, float from, float to);

  Ref<Node> body;
  Ref<Node> body_02;
  Ref<Label> lblClearBonusWord;
  Ref<Label> lblClearBonusScore;
  Ref<Label> lblClearBonusPercent;
  Ref<Node> objNPC;
  Ref<CharacterAnimation> npc;

  GameTimeObject displayTimeObject;
  Step step = Step::PercentIn;
  float nextStepDisplayTime = 0;
  float endDisplayTime = 0;
  float bonusScore = 0;
  TaskSlot npcScaling{this};
};

}  // namespace tambrel
