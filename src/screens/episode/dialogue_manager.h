#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// Plays scripted dialogue.
class DialogueManager : public Component {
 public:
  // PENDING: dialogue
  static Ref<DialogueManager> Instance() { return InstanceSlot<DialogueManager>(); }
  bool IsDialoguing() const { return false; }
  void CleanUpDialogue() {}
  Ref<Component> dialoguePanel;
  enum class DialogueType { INTRO, START, END, TUTORIAL };
  void SetDialogue(const std::string& /*dialogueId*/, DialogueType, const std::string& /*characterId*/,
                   const std::string& /*bgCode*/, int /*tile*/, Callback<> /*onComplete*/ = {}) {}
};

}  // namespace tambrel
