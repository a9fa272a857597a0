#pragma once

#include <memory>

#include "core/web/state/guild_member_data.h"
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIFace;

// A member's row, in another guild's profile or on the own guild's page: rank, face, grade, last visit and the value
// by which the list is ranked.
class UIContentGuildMember final : public UIContentBase {
  COMPONENT(UIContentGuildMember, UIContentBase);

 public:
  void RefreshData(std::shared_ptr<GuildMemberData> member, int ranking, GuildMemberData::SortingType sortingType,
                   GuildMemberData::SortingTypeAccumulate sortingMode, bool isGuildPopup);

  const std::shared_ptr<GuildMemberData>& GetGuildMemberData() const { return guildMemberData; }

  void OnStart() override;

 private:
  void RefreshRankStyle(int ranking, bool isGuildPopup);
  void RefreshPerson();
  void RefreshAgoTime();
  void RefreshValue(GuildMemberData::SortingType sortingType, GuildMemberData::SortingTypeAccumulate sortingMode,
                    bool isGuildPopup);
  void OnClickFace();

  Ref<Label> lblRanking;
  Ref<UIFace> uiFace;
  Ref<UICustomButton> btnFace;
  Ref<Image> sprMaster;
  Ref<Label> lblLevel, lblGuildGrade, lblState;
  Ref<Node> objAgoTime;
  Ref<Label> lblAgoTime, lblUserName;
  Ref<Image> sprAsset;
  Ref<Label> lblAsset;

  std::shared_ptr<GuildMemberData> guildMemberData;
};

}  // namespace tambrel
