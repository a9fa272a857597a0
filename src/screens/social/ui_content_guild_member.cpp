/*
 * Fills a guild member's row for two settings, another guild's profile popup and the own guild's
 * page, chosen by isGuildPopup. RefreshData stores the member and then runs its steps in order:
 * the rank style, the person, the last visit, the places that depend on the widths of the new
 * texts, and the value. The value step comes last because it may replace the rank and the style
 * set at the start. A face click requests the member's details and opens the profile from the
 * callback.
 */
#include "screens/social/ui_content_guild_member.h"

#include <string>

#include "core/app/font_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_content_friend.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

using SortingType = GuildMemberData::SortingType;
using SortingTypeAccumulate = GuildMemberData::SortingTypeAccumulate;
using eRefFont = FontManager::eRefFont;

// The first three places stand out.
constexpr int kTopRanks = 3;
constexpr int kMonthDays = 30;
constexpr float kNameGap = 7;
constexpr float kAgoTimeGap = 12;

// Colour and size for the rank label; the level label borrows the colour alone, and only in the
// popup.
struct RankLook {
  const char* color;
  float fontSize;
};

// In another guild's profile: the rank and the level share a colour, and the value takes a font of the language.
constexpr RankLook kPopupTop{"44e1ff", 30};
constexpr RankLook kPopupOther{"8491b7", 20};
constexpr char kPopupTopValueColor[] = "706c7b";
constexpr char kPopupOtherValueColor[] = "8d889a";
// The top places' light level reads on the white row only with an ink rim, as their rank has.
constexpr float kPopupTopLevelOutline = 2;
// On the own guild's page the player's own row is gold.
constexpr RankLook kMineTop{"fbc434", 32};
constexpr RankLook kMineOther{"fbc434", 24};
constexpr RankLook kPageTop{"849df3", 30};
constexpr RankLook kPageOther{"586aa2", 20};
// Without a value there is no rank, only a dash.
constexpr RankLook kPopupNoValue{"8491b7", 20};
constexpr RankLook kPageNoValue{"586aa2", 20};

struct ValueLook {
  SortingType type;
  const char* icon;
};

constexpr ValueLook kValueLooks[] = {
    {SortingType::GXP, "Icon_Guild_EXPStar"},
    {SortingType::GuildGold, "Icon_Guild_Gold"},
    {SortingType::DonationCard, "Icon_CharCard"},
};

void Style(Label& label, const RankLook& look) {
  label.color = Util::HexToColor(look.color);
  label.fontSize = look.fontSize;
}

}  // namespace

DEFINE_COMPONENT(UIContentGuildMember) {
  FIELDS(lblRanking, uiFace, btnFace, sprMaster, lblLevel, lblGuildGrade, lblState, objAgoTime, lblAgoTime, lblUserName,
         sprAsset, lblAsset);
}

void UIContentGuildMember::OnStart() { btnFace->SetDelegateOnClick({this, &Self::OnClickFace}); }

void UIContentGuildMember::RefreshData(std::shared_ptr<GuildMemberData> member, int ranking, SortingType sortingType,
                                       SortingTypeAccumulate sortingMode, bool isGuildPopup) {
  // The member is taken before the null check, so a null also disarms the face click, while the
  // widgets keep their former look.
  guildMemberData = std::move(member);
  if (!guildMemberData) return;
  lblRanking->SetText(std::to_string(ranking));
  RefreshRankStyle(ranking, isGuildPopup);
  RefreshPerson();
  lblState->SetText("");
  RefreshAgoTime();

  const Vec3 level = lblLevel->GetNode().LocalPosition();
  const Vec3 name = lblUserName->GetNode().LocalPosition();
  // Measured only after RefreshPerson has set the level text. With the level at x 10 and 60 wide,
  // the name starts at 10 + 60 + 7 = 77; its y and z stay.
  lblUserName->GetNode().SetLocalPosition(level.x + lblLevel->Width() + kNameGap, name.y, name.z);
  const Vec3 grade = lblGuildGrade->GetNode().LocalPosition();
  const Vec3 ago = objAgoTime->LocalPosition();
  // The last visit follows the grade by the same rule, with a gap of 12, and is moved even while
  // its node is hidden.
  objAgoTime->SetLocalPosition(grade.x + lblGuildGrade->Width() + kAgoTimeGap, ago.y, ago.z);

  RefreshValue(sortingType, sortingMode, isGuildPopup);
}

void UIContentGuildMember::RefreshRankStyle(int ranking, bool isGuildPopup) {
  // Places 1 to 3 count as top; a ranking of 0 or less does not.
  const bool isTop = ranking >= 1 && ranking <= kTopRanks;
  if (isGuildPopup) {
    Style(*lblRanking, isTop ? kPopupTop : kPopupOther);
    lblLevel->color = lblRanking->color;
    lblLevel->outlineWidth = isTop ? kPopupTopLevelOutline : 0;
    lblAsset->color = Util::HexToColor(isTop ? kPopupTopValueColor : kPopupOtherValueColor);
    lblAsset->fontReference = FontManager::GetReferenceFont(isTop ? eRefFont::LangEB : eRefFont::LangB);
    return;
  }
  // This path styles the rank label alone; the level's colour and rim and the value's colour and
  // font are set only for the popup.
  const bool isMine = guildMemberData->userID == WebServer::Instance()->UserID();
  if (isMine) return Style(*lblRanking, isTop ? kMineTop : kMineOther);
  Style(*lblRanking, isTop ? kPageTop : kPageOther);
}

void UIContentGuildMember::RefreshPerson() {
  const GuildMemberData& member = *guildMemberData;
  const bool isQuit = member.isQuit;
  uiFace->SetActive(!isQuit);
  btnFace->SetActive(!isQuit);
  sprMaster->SetActive(!isQuit && member.grade == GuildMemberData::GUILD_GRADE_MASTER);
  // Returns before SetData, so the hidden face keeps its former data. The level and grade are
  // emptied so that a reused row shows nothing of its previous member.
  if (isQuit) {
    lblLevel->SetText("");
    lblGuildGrade->SetText("");
    lblUserName->SetText(TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_QUIT"));
    return;
  }
  uiFace->SetData(member);
  lblLevel->SetText(Format("Rank.{0}", member.level));
  lblGuildGrade->SetText(TextDataManager::GetText(Format("TEXT_GUILD_GRADE_NAME_{0}", member.grade)));
  lblUserName->SetText(EscapeMarkup(member.userName));
}

void UIContentGuildMember::RefreshAgoTime() {
  const int days = guildMemberData->GetLastConnectAgoDay();
  // Negative days hide the whole node. Otherwise 0 reads as today, 1 to 30 show the number of
  // days, and 31 or more take the text for over a month.
  objAgoTime->SetActive(days >= 0);
  if (days < 0) return;
  if (days == 0) return lblAgoTime->SetText(TextDataManager::GetText("UI_GUILD_MEMBER_TODAY"));
  if (days <= kMonthDays) return lblAgoTime->SetText(Format(TextDataManager::GetText("UI_GUILD_MEMBER_DAYS"), days));
  lblAgoTime->SetText(TextDataManager::GetText("UI_GUILD_MEMBER_OVER_MONTH"));
}

void UIContentGuildMember::RefreshValue(SortingType sortingType, SortingTypeAccumulate sortingMode, bool isGuildPopup) {
  for (const ValueLook& look : kValueLooks) {
    // A sorting type missing from the table leaves the former icon in place.
    if (look.type == sortingType) sprAsset->SetSprite(look.icon);
  }
  const int value = guildMemberData->GetSortingValue(sortingType, sortingMode);
  lblAsset->SetText(Util::GetCommaString(value));
  // A member at ranking 2 with value 0 first gets the top style and then ends here with a dash in
  // the style without a value, even on the player's own row. In the popup the level keeps the
  // colour and rim of its place, as only the rank label is restyled.
  if (value > 0) return;
  lblRanking->SetText("-");
  Style(*lblRanking, isGuildPopup ? kPopupNoValue : kPageNoValue);
}

void UIContentGuildMember::OnClickFace() {
  if (!guildMemberData) return;
  const auto open = [] {
    UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, false,
                                         UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
  };
  // The profile opens from the callback, which reads userDetailData at that moment and not at the
  // click.
  WebServer::Instance()->SendRequestUserDetail("GUILD", guildMemberData->userID, {this, open});
}

}  // namespace tambrel
