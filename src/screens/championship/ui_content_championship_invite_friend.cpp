/*
 * Shows one friend as a row that can be selected, with the selection and the invitation held in
 * separate flags. A tap flips the selection until SetInvited is called; from then on it changes
 * nothing. RefreshData clears both flags, so a row reused for another friend starts afresh.
 */
#include "screens/championship/ui_content_championship_invite_friend.h"

#include "core/app/util.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentChampionshipInviteFriend) { FIELDS(btnToggle, uiFace, sprStatus, lblName); }

void UIContentChampionshipInviteFriend::OnStart() {
  btnToggle->SetDelegateOnClick({this, &UIContentChampionshipInviteFriend::OnClickToggle});
}

void UIContentChampionshipInviteFriend::RefreshData(const GameUserData& user) {
  lblName->SetText(EscapeMarkup(user.nickName));
  userId = user.userID;
  uiFace->SetData(&user, false);
  isSelect = false;
  isInvited = false;
  RefreshToggle(false);
  RefreshStatus(user.status);
}

// Changes only the look; the caller keeps isSelect in step.
void UIContentChampionshipInviteFriend::RefreshToggle(bool on) {
  btnToggle->SetToggle(on);
  lblName->color = Util::HexToColor(on ? kSelectedName : kUnselectedName);
}

void UIContentChampionshipInviteFriend::OnClickToggle() {
  if (isInvited) {
    // Set to off again, so that a tap does not leave an invited row looking selected.
    btnToggle->SetToggle(false);
    return;
  }
  isSelect = !isSelect;
  RefreshToggle(isSelect);
}

void UIContentChampionshipInviteFriend::SetInvited() {
  // isSelect keeps its value, but IsSelect reports false from here on.
  isInvited = true;
  uiFace->SetGrayScale(true);
  btnToggle->SetToggle(false);
  lblName->color = Util::HexToColor(kInvitedName);
}

void UIContentChampionshipInviteFriend::RefreshStatus(UserStatus status) {
  userStatus = status;
  GetNode().SetName(std::to_string(static_cast<int>(status)));
  const bool isShown = status != UserStatus::OFF;
  sprStatus->SetActive(isShown);
  if (isShown) sprStatus->color = Util::HexToColor(status == UserStatus::GM ? kPlayingMark : kOnlineMark);
}

}  // namespace tambrel
