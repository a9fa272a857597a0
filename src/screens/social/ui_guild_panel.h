#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The player's guild.
class UIGuildPanel : public UIPanelBase {
 public:
  // PENDING: guilds
  enum class TabType { GUILD_INFO };
  void Open(TabType) {}
};

}  // namespace tambrel
