#pragma once

#include <optional>

#include "engine/scene/ref.h"

namespace tambrel {

class Node;

// The desktop's skill key (S) as a finger on a boss stage's shot button, where a mouse cannot press the button while
// the jump is held. The key goes down on the button only where a pointer there would reach it, so whatever covers the
// button keeps the key out too; once down, it comes up on the button as a finger would.
class UIBossSkillKey {
 public:
  // Once a frame: true for the key's press on the button, false for its release, nothing otherwise. A hidden button
  // takes neither, and forgets a press that it had.
  std::optional<bool> Poll(const Ref<Node>& button);
  void Forget() { isHeld = false; }

 private:
  bool isHeld = false;
};

}  // namespace tambrel
