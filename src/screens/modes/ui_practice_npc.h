#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UIPreviewShop;

// The coach beside the practice list, who says the stage's three lines in turn.
class UIPracticeNpc final : public Component {
  COMPONENT(UIPracticeNpc, Component);

 public:
  // The keys of the lines; empty ones are said as empty.
  void Init(std::vector<std::string> texts, bool withSound);
  void RefreshNpcText() { talking.Restart(RefreshNpcTextProcess()); }
  void Disable() { SetActive(false); }

  Ref<UIPreviewShop> npc;
  Ref<Node> objSpeechBubble;
  Ref<Label> lblNpcText;
  Ref<Label> lblNpcName;

 private:
  Task RefreshNpcTextProcess();
  void ShowText();

  std::vector<std::string> npcTexts;
  int npcTextIndex = 0;
  TaskSlot talking{this};
};

}  // namespace tambrel
