#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The guild's chat.
class UIGuildChatPanel : public Component {
 public:
  // PENDING: guild chat
  void Init() {}
  bool IsOpenPanel() const { return false; }
  void OnClickOpenGuildChat() {}
};

}  // namespace tambrel
