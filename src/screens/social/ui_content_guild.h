#pragma once

#include <memory>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

struct GuildData;

// A guild's row in the top 100.
class UIContentGuild final : public UIContentBase {
  COMPONENT(UIContentGuild, UIContentBase);

 public:
  // PENDING: guilds
  void RefreshData(const std::shared_ptr<GuildData>& /*guild*/, int /*ranking*/) {}
};

}  // namespace tambrel
