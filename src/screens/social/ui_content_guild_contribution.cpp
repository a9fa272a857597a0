/*
 * Fills one row of a guild mission's contribution list with a member's rank, person and share of
 * the mission. A refresh stores the member first, and the private steps then read it from that
 * field. The member step has to set the level text before the grade label is placed, since that
 * place depends on the level's width. The share also needs the mission popup, which holds the
 * mission the amount is measured against. Clicking the face requests the member's details and
 * opens the profile from the callback.
 */
#include "screens/social/ui_content_guild_contribution.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/guild_contribution.h"
#include "screens/social/ui_popup_guild_mission.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

// The room between the level and the grade.
constexpr float kGradeGap = 5;
// The top three's light level reads on the white row only with an ink rim, as their rank has.
constexpr float kTopLevelOutline = 2;

// The rank and the level share rankColor, while fontSize applies to the rank alone and
// contributionColor to both contribution labels.
struct RankLook {
  const char* rankColor;
  float fontSize;
  const char* contributionColor;
};

constexpr RankLook kNoContribution{"8491b7", 20, "8784a9"};
constexpr RankLook kTopThree{"44e1ff", 30, "9376FCFF"};
constexpr RankLook kOthers{"8491b7", 20, "8784a9"};

}  // namespace

DEFINE_COMPONENT(UIContentGuildContribution) {
  FIELDS(lblRanking, uiFace, btnFace, sprMaster, lblLevel, lblGuildGrade, lblUserName, lblContribution,
         lblContribution2);
}

void UIContentGuildContribution::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentGuildContribution::OnClickFace});
}

void UIContentGuildContribution::RefreshData(const std::shared_ptr<GuildMemberData>& member, int ranking) {
  guildMemberData = member;
  if (!guildMemberData) return;
  RefreshRankLook(ranking);
  RefreshMember();
  // Has to follow RefreshMember, which sets the text whose width is measured here; earlier, the
  // width of the previous member's level would count.
  lblGuildGrade->GetNode().SetLocalPosition(lblLevel->GetNode().LocalPosition() +
                                            Vec3(lblLevel->Width() + kGradeGap, 0, 0));
  RefreshContribution();
}

void UIContentGuildContribution::RefreshRankLook(int ranking) {
  const bool gave = guildMemberData->contribution >= 1;
  // The amount decides before the place: contribution 0 at ranking 2 takes kNoContribution and
  // shows a dash, contribution 5 at ranking 3 takes kTopThree, and at ranking 4 kOthers.
  const RankLook& look = !gave ? kNoContribution : ranking <= 3 ? kTopThree : kOthers;
  lblRanking->SetText(gave ? std::to_string(ranking) : "-");
  lblRanking->color = Util::HexToColor(look.rankColor);
  lblRanking->fontSize = look.fontSize;
  // A member who gave nothing keeps the level's colour of the others below the top three.
  lblLevel->color = Util::HexToColor(gave ? look.rankColor : kOthers.rankColor);
  // The reference is bound to one of the three constants, so comparing addresses tells which was
  // chosen. Writing 0 otherwise clears the rim when the row is reused for a lower place.
  lblLevel->outlineWidth = gave && &look == &kTopThree ? kTopLevelOutline : 0;
  for (const Ref<Label>& label : {lblContribution, lblContribution2}) {
    label->color = Util::HexToColor(look.contributionColor);
  }
}

void UIContentGuildContribution::RefreshMember() {
  const GuildMemberData& member = *guildMemberData;
  const bool isQuit = member.isQuit;
  uiFace->GetNode().SetActive(!isQuit);
  btnFace->GetNode().SetActive(!isQuit);
  sprMaster->GetNode().SetActive(!isQuit && member.grade == GuildMemberData::GUILD_GRADE_MASTER);
  if (isQuit) {
    lblLevel->SetText("");
    lblGuildGrade->SetText("");
    lblUserName->SetText(TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_QUIT"));
    return;
  }
  uiFace->SetData(member);
  lblLevel->SetText(Format("Rank.{0}", member.level));
  lblGuildGrade->SetText(TextDataManager::GetText(Format("TEXT_GUILD_GRADE_NAME_{0}", member.grade)));
  lblUserName->SetText(member.userName);
}

void UIContentGuildContribution::RefreshContribution() {
  const Ref<UIPopupGuildMission> popup = InstanceSlot<UIPopupGuildMission>();
  const std::shared_ptr<MissionData> mission = popup ? popup->GetMissionData() : nullptr;
  // Without the popup or its mission there is nothing to measure against, so both labels keep
  // their former text and place.
  if (!mission) return;
  const ContributionShare share = GetContributionShare(guildMemberData->contribution, *mission);
  // The decimals stay fixed and the whole part moves: with the decimals at x 100 and 30 wide, it
  // goes to x 70.
  lblContribution->SetText(share.WholeText());
  lblContribution2->SetText(share.TenthText());
  // The whole part stands just left of the decimals.
  lblContribution->GetNode().SetLocalPosition(
      {lblContribution2->GetNode().LocalPosition().x - lblContribution2->Width(), 0, 0});
}

void UIContentGuildContribution::OnClickFace() {
  if (!guildMemberData) return;
  // The callback reads userDetailData when it runs, not at the click.
  WebServer::Instance()->SendRequestUserDetail("GUILD", guildMemberData->userID,
                                               {this, [] {
                                                  UIPopupUserProfile::Instance()->Open(
                                                      GameData::Get().userDetailData, false,
                                                      UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
                                                }});
}

}  // namespace tambrel
