#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

struct TextBoxData;

// What one speaker says during a run.
class UISpeechbubble : public Component {
  COMPONENT(UISpeechbubble, Component);

 public:
  enum class TARGET { PLAYER, NPC, BOSS, DUMMY_1, DUMMY_2, DUMMY_3 };

  // PENDING: speech bubbles
  void Init(int /*type*/) {}
  void SetData(const TextBoxData&, Callback<> onComplete) { onComplete(); }
  void StartAlert(const std::string& /*text*/, float /*time*/, float /*afterDelay*/, int /*fontType*/) {}
  void Hide() {}
  void HideEmoticonCharAni() {}
  bool IsBodyShown() const { return false; }
  void SetOnonCompleteSpeechbubble(Callback<>) {}
};

}  // namespace tambrel
