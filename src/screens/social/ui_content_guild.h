#pragma once

#include <memory>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
struct GuildData;

// A guild's row: its mark, name, members, level, experience and place, in the search, the top 100 and the week's
// ranking.
class UIContentGuild final : public UIContentBase {
  COMPONENT(UIContentGuild, UIContentBase);

 public:
  // A ranking below 1 shows none.
  void RefreshData(const std::shared_ptr<GuildData>& guild, int ranking);
  void RefreshWeelkyGuildData(const std::shared_ptr<GuildData>& guild);
  // The player's own guild above the week's ranking.
  void RefreshWeeklyMyGuildData(const std::shared_ptr<GuildData>& guild);
  void Disable() { GetNode().SetActive(false); }

  void OnStart() override;

 private:
  void RefreshRanking(int ranking);
  void OnClickGuild();

  Ref<Image> sprPrimeBg;
  Ref<Image> sprNormalBg;
  Ref<Image> sprGuildIcon;
  Ref<Label> lblGuildName;
  Ref<Node> objGuildMember;
  Ref<Label> lblGuildMemberCount;
  Ref<Label> lblGuildLevel;
  Ref<Label> lblGXP;
  Ref<Label> lblRanking;
  Ref<UICustomButton> btnGuild;

  std::shared_ptr<GuildData> guildData;
};

}  // namespace tambrel
