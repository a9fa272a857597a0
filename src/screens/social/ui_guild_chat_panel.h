#pragma once

#include "engine/scene/component.h"

namespace tambrel {

struct ChatData;

// The guild's chat.
class UIGuildChatPanel : public Component {
 public:
  // PENDING: guild chat
  void Init() {}
  bool IsOpenPanel() const { return false; }
  void OnClickOpenGuildChat() {}
  enum class Status { Disable, Show, Open };
  Status GetStatus() const { return Status::Disable; }
  void SetStatus(Status) {}
  void RefreshMemberCount() {}
  void RefreshChatList() {}
  void AddChat(const ChatData&, bool /*isResetScroll*/) {}
  void SetNewBadge(bool) {}
};

}  // namespace tambrel
