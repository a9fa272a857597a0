#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class UIDialoguePanel;

// Plays scripted dialogue over the lobby or a running stage.
class DialogueManager : public Component {
 public:
  enum class DialogueType { INTRO, START, END, TUTORIAL };

  static Ref<DialogueManager> Instance() { return InstanceSlot<DialogueManager>(); }

  // Starts the dialogue `dialogueId`; `onCompleteDialogue` is called `endDelay` seconds after the screen has closed.
  void SetDialogue(const std::string& dialogueId, DialogueType dialogueType, const std::string& charId,
                   const std::string& bgCode, int tileCode, Callback<> onCompleteDialogue = {}, float endDelay = 0,
                   bool testMode = false);
  // True from SetDialogue until the closing has hidden the screen.
  bool IsDialoguing() const { return isDialoguing; }
  // A scene is being loaded: the screen goes, and so does any dialogue still running.
  void CleanUpDialogue();

  // Made by the first dialogue; kept until the scene goes.
  Ref<UIDialoguePanel> dialoguePanel;

 private:
  bool isDialoguing = false;
};

}  // namespace tambrel
