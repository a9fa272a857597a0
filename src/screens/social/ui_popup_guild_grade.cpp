/*
 * Changes the grade of one guild member after a confirmation. Open notes the member's present
 * grade twice, as userGrade, which stays, and as selectedGrade, which follows the chosen row.
 * Nothing reaches the server until the question raised by OnClickConfirm is answered and
 * SendChange runs.
 */
#include "screens/social/ui_popup_guild_grade.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_guild_grade.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupGuildGrade) { FIELDS(lblTitle, uiGuildGrades, btnCancel, btnConfirm, lblCancel, lblConfirm); }

void UIPopupGuildGrade::OnStart() {
  Base::OnStart();
  btnCancel->SetDelegateOnClick({this, &Self::OnClickCancel});
  btnConfirm->SetDelegateOnClick({this, &Self::OnClickConfirm});
}

void UIPopupGuildGrade::OnDestroy() {
  Base::OnDestroy();
  uiGuildGrades.clear();
}

void UIPopupGuildGrade::Open(const std::shared_ptr<GameUserData>& user) {
  if (!user) return;
  const auto& guild = GameData::Get().guildData;
  if (!guild) return;
  const auto member = guild->GetGuildMemberData(user->userID);
  // The member and the player must both be in the guild's list. The checks come before Base::Open,
  // so a refused call leaves the stored member and choice untouched.
  if (!member || !guild->GetGuildMemberData(WebServer::Instance()->UserID())) return;
  Base::Open();
  seletedUserId = user->userID;
  // Starting equal, the two grades let either button close the popup without a question when
  // nothing was changed.
  userGrade = selectedGrade = member->grade;
  RefreshTextDatas();
  RefreshRows();
}

void UIPopupGuildGrade::RefreshTextDatas() {
  SetCaptions(
      {{lblTitle, "POPUP_GUILDGRADE_TITLE"}, {lblCancel, "TEXT_COMMON_CANCEL"}, {lblConfirm, "TEXT_COMMON_OK"}});
  for (int row = 0; row < std::ssize(uiGuildGrades); ++row) {
    // Grades are taken to be consecutive: row 0 is the master, row 1 one below, and so on. A row
    // added to the list takes the next lower number.
    uiGuildGrades[row]->RefreshTextDatas(GuildMemberData::GUILD_GRADE_MASTER - row);
  }
}

void UIPopupGuildGrade::RefreshRows() {
  // The cast comes before the subtraction, so an empty list gives -1 and the loop does not run.
  const int last = static_cast<int>(uiGuildGrades.size()) - 1;
  for (int row = 0; row <= last; ++row) {
    const int grade = GuildMemberData::GUILD_GRADE_MASTER - row;
    uiGuildGrades[row]->RefreshData(grade, grade == selectedGrade, row == last, {this, &Self::OnSelected});
  }
}

void UIPopupGuildGrade::OnSelected(int grade) {
  selectedGrade = grade;
  // All rows are redrawn, so that the mark leaves the old row as it appears on the new one.
  RefreshRows();
}

void UIPopupGuildGrade::OnClickCancel() {
  if (selectedGrade == userGrade) return Close();
  // The empty callback leaves this popup open with the choice kept; the other one closes it and
  // drops the choice.
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_GUILD_GRADE_CHANGE_CANCEL"), [] {},
                                  {this, &Self::Close});
}

void UIPopupGuildGrade::OnClickConfirm() {
  if (selectedGrade == userGrade) return Close();
  if (seletedUserId.empty()) return;
  // Handing over the master's grade has a question of its own.
  const char* question = selectedGrade == GuildMemberData::GUILD_GRADE_MASTER ? "POPUP_GUILD_GRADE_CHANGE_MASTER"
                                                                              : "POPUP_GUILD_GRADE_CHANGE_CONFIRM";
  UISystemPopup::Instance()->Open(TextDataManager::GetText(question), [] {}, {this, &Self::SendChange});
}

void UIPopupGuildGrade::SendChange() {
  WebServer::Instance()->SendRequestChangeMemberGrade(seletedUserId, selectedGrade,
                                                      {this, [this] {
                                                         // Closing waits for the server's callback, and the
                                                         // lobby is redrawn after it.
                                                         Close();
                                                         if (const auto lobby = Lobby::Instance()) {
                                                           lobby->RefreshMenuDatas();
                                                         }
                                                       }});
}

}  // namespace tambrel
