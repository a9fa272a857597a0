#include "screens/episode/dialogue_manager.h"

namespace tambrel {

// PENDING: dialogue
void DialogueManager::SetDialogue(const std::string& /*dialogueId*/, DialogueType /*dialogueType*/,
                                  const std::string& /*charId*/, const std::string& /*bgCode*/, int /*tileCode*/,
                                  Callback<> onCompleteDialogue, float /*endDelay*/, bool /*testMode*/) {
  onCompleteDialogue();
}

void DialogueManager::CleanUpDialogue() { isDialoguing = false; }

}  // namespace tambrel
