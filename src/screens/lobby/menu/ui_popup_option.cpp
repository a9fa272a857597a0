/*
 * Switches the options window between the settings page and the account page. Open refreshes both
 * pages before choosing one, so a tap on a tab only changes what is visible and does not read the
 * values again.
 */
#include "screens/lobby/menu/ui_popup_option.h"

#include <string_view>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "screens/lobby/menu/ui_option_account_page.h"
#include "screens/lobby/menu/ui_option_game_page.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

void ShowTab(UICustomToggle& tab, bool isShown) {
  tab.SetToggle(isShown);
  tab.btnText->color = Util::HexToColor(isShown ? "9769ff" : "ebf3f7");
}

}  // namespace

DEFINE_COMPONENT(UIPopupOption) { FIELDS(lblTitle, tgGameOption, tgAccount, objGameOption, objAccount); }

void UIPopupOption::OnStart() {
  Base::OnStart();
  tgGameOption->SetDelegateOnClick({this, [this] { ShowPage(true); }});
  tgAccount->SetDelegateOnClick({this, [this] { ShowPage(false); }});
}

void UIPopupOption::Open(std::string_view option) {
  Base::Open();
  lblTitle->SetText(TextDataManager::GetText("POPUP_OPTION_TITLE"));
  tgGameOption->SetBtnText(TextDataManager::GetText("POPUP_OPTION_GAME_OPTION"));
  tgAccount->SetBtnText(TextDataManager::GetText("POPUP_OPTION_ACCOUNT"));
  objGameOption->Refresh();
  objAccount->Refresh();
  // Compares the characters and not the pointers. The side menu passes an empty string, which
  // therefore lands on the settings.
  ShowPage(option != ACCOUNT);
}

// Sets both tabs and both pages from one flag, so exactly one page is active at a time.
void UIPopupOption::ShowPage(bool isGameOption) {
  ShowTab(*tgGameOption, isGameOption);
  ShowTab(*tgAccount, !isGameOption);
  objGameOption->SetActive(isGameOption);
  objAccount->SetActive(!isGameOption);
}

}  // namespace tambrel
