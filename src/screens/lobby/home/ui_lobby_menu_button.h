#pragma once

#include <string>

#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class Animator;

// The home screen's way to the camp, the shop or the guild.
class UILobbyMenuButton final : public UICustomButton {
  COMPONENT(UILobbyMenuButton, UICustomButton);

 public:
  void RefreshTextDatas();
  void ShowIdle();
  void ShowMarks(bool hasBadge, bool hasBubble);
  // It stays greyed until EndReveal.
  void StartReveal();
  void EndReveal() { objDisabled->SetActive(false); }

 private:
  // "Camp", "Shop" or "Guild": it names the texts and the clips.
  std::string place;
  Ref<Animator> animator;
  Ref<Node> objDisabled;
  Ref<Node> objBadge;
  Ref<Node> objBubble;
  Ref<Label> lblBubble;
};

}  // namespace tambrel
