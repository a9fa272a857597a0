#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UIPreviewShop;

// The shop keeper: a figure with a speech bubble whose words change every few seconds.
class UIShopNpc final : public Component {
  COMPONENT(UIShopNpc, Component);

 public:
  // The texts are those of the keys "<npcText>_0" to "<npcText>_4".
  void Init(const std::string& npcText, bool withSound);
  void RefreshNpcText() { talking.Restart(RefreshNpcTextProcess()); }
  void Disable() { SetActive(false); }

  Ref<UIPreviewShop> npc;
  Ref<Node> objSpeechBubble;
  Ref<Label> lblNpcText;

 private:
  Task RefreshNpcTextProcess();
  void ShowText();

  std::string npcText;
  int npcTextIndex = 0;
  int tmpNpcTextIndex = 0;
  TaskSlot talking{this};
};

}  // namespace tambrel
