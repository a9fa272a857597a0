/*
 * Declares the mission popup's contribution row, whose refresh stores the member that the later
 * steps and the face click work from.
 */
#pragma once

#include <memory>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Label;
class Image;
class UICustomButton;
class UIFace;
struct GuildMemberData;

// One member's share of a guild mission, in the mission popup's list.
class UIContentGuildContribution final : public UIContentBase {
  COMPONENT(UIContentGuildContribution, UIContentBase);

 public:
  // A null member is stored too, but the widgets then keep what they showed before.
  void RefreshData(const std::shared_ptr<GuildMemberData>& member, int ranking);

  void OnStart() override;

 private:
  void RefreshRankLook(int ranking);
  void RefreshMember();
  void RefreshContribution();
  void OnClickFace();

  Ref<Label> lblRanking;
  Ref<UIFace> uiFace;
  Ref<UICustomButton> btnFace;
  Ref<Image> sprMaster;
  Ref<Label> lblLevel;
  Ref<Label> lblGuildGrade;
  Ref<Label> lblUserName;
  Ref<Label> lblContribution;
  Ref<Label> lblContribution2;

  // Null until a refresh passes a member, so OnClickFace checks it first.
  std::shared_ptr<GuildMemberData> guildMemberData;
};

}  // namespace tambrel
