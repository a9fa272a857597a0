/*
 * Shows one guild grade as a row that can be chosen and reports a click on it through a callback.
 * Texts and selection state are filled by two separate calls; only RefreshData stores the grade,
 * which IsSelectable and the click then use. Whether the row can be chosen depends on the
 * signed-in member's own grade in the current guild data.
 */
#include "screens/social/ui_content_guild_grade.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr char kSelectedColor[] = "ffffff";

// What each grade may do, by grade.
constexpr const char* kAuthorityTexts[] = {"", "POPUP_GUILDGRADE_POSSIBLE_INVITE",
                                           "POPUP_GUILDGRADE_POSSIBLE_INVITE_AND_MISSION",
                                           "POPUP_GUILDGRADE_POSSIBLE_INVITE_AND_MISSION"};

}  // namespace

DEFINE_COMPONENT(UIContentGuildGrade) {
  FIELDS(background, check, blank, line, lblGuildGrade, lblGuildAuthority, btnSelect);
}

void UIContentGuildGrade::OnStart() { btnSelect->SetDelegateOnClick({this, &Self::OnClickSelect}); }

void UIContentGuildGrade::RefreshTextDatas(int shownGrade) {
  lblGuildGrade->SetText(TextDataManager::GetText(Format("TEXT_GUILD_GRADE_NAME_{0}", shownGrade)));
  // The table has four entries, so grades 0 to 3 pass; a grade such as 4 or -1 must not reach the
  // index below.
  const bool isKnown = shownGrade >= 0 && shownGrade < std::ssize(kAuthorityTexts);
  const std::string_view authority = isKnown ? kAuthorityTexts[shownGrade] : "";
  lblGuildAuthority->SetText(authority.empty() ? "" : TextDataManager::GetText(authority));
}

bool UIContentGuildGrade::IsSelectable() const {
  const auto& guild = GameData::Get().guildData;
  const auto me = guild ? guild->GetGuildMemberData(WebServer::Instance()->UserID()) : nullptr;
  if (!me) return false;
  // A master may give every grade, a submaster only those numbered below its own, and other
  // members none.
  return me->grade == GuildMemberData::GUILD_GRADE_MASTER ||
         (me->grade == GuildMemberData::GUILD_GRADE_SUBMASTER && grade < GuildMemberData::GUILD_GRADE_SUBMASTER);
}

void UIContentGuildGrade::RefreshData(int shownGrade, bool isSelected, bool isLast, OnSelected selected) {
  // Stored before IsSelectable is called, as that compares this field; the other way round it
  // would judge the grade of the previous refresh.
  grade = shownGrade;
  onSelected = std::move(selected);
  const bool isSelectable = IsSelectable();
  background->SetActive(isSelected);
  check->SetActive(isSelected);
  // An unselected row that the member may not choose shows neither the check nor the blank.
  blank->SetActive(!isSelected && isSelectable);
  line->SetActive(!isSelected && !isLast);
  lblGuildGrade->color = Util::HexToColor(isSelected ? kSelectedColor : GRADE_COLOR);
  lblGuildAuthority->color = Util::HexToColor(isSelected ? kSelectedColor : AUTHORITY_COLOR);
  btnSelect->SetActive(isSelectable);
}

void UIContentGuildGrade::OnClickSelect() {
  if (onSelected) onSelected(grade);
}

}  // namespace tambrel
