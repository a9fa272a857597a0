/*
 * Offers a Facebook or Twitter login from the title. A click goes through ConfirmOverwrite, which
 * either logs in at once or asks first, and the login step closes this window before it hands over
 * to Title. The window does no signing in itself and keeps no result.
 */
#include "shell/title/popups/ui_global_third_party_load.h"

#include <string_view>

#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "shell/title/title.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Asks first if this device already has an account, which the loaded one would replace.
void ConfirmOverwrite(std::string_view questionKey, const Callback<>& login) {
  // An empty user id means that there is no account to lose, so the question is skipped.
  if (WebServer::Instance()->UserID().empty()) return login();
  // The empty callback is the cancel side: refusing runs nothing here, and this window stays open
  // for another choice.
  UISystemPopup::Instance()->Open(TextDataManager::GetSystemText(questionKey), {}, login);
}

}  // namespace

DEFINE_COMPONENT(UIGlobalThirdPartyLoad) { FIELDS(lblTitle, lblDesc, btnFacebook, btnTwitter); }

void UIGlobalThirdPartyLoad::OnStart() {
  Base::OnStart();
  btnFacebook->SetDelegateOnClick({this, &UIGlobalThirdPartyLoad::OnClickFacebook});
  btnTwitter->SetDelegateOnClick({this, &UIGlobalThirdPartyLoad::OnClickTwitter});
}

void UIGlobalThirdPartyLoad::Open() {
  Base::Open();
  lblTitle->SetText(TextDataManager::GetSystemText("GLOBAL_THIRD_PARTY_LOAD_TITLE"));
  lblDesc->SetText(TextDataManager::GetSystemText("GLOBAL_THIRD_PARTY_LOAD_DESC"));
}

void UIGlobalThirdPartyLoad::OnClickFacebook() {
  ConfirmOverwrite("TEXT_FACEBOOK_ACCOUNT_ORVERWRITE", {this, &UIGlobalThirdPartyLoad::LoginFacebook});
}

void UIGlobalThirdPartyLoad::OnClickTwitter() {
  ConfirmOverwrite("TEXT_TWITTER_ACCOUNT_ORVERWRITE", {this, &UIGlobalThirdPartyLoad::LoginTwitter});
}

void UIGlobalThirdPartyLoad::LoginFacebook() {
  Close();
  Title::Instance()->LoginFacebook();
}

void UIGlobalThirdPartyLoad::LoginTwitter() {
  Close();
  Title::Instance()->LoginTwitter();
}

}  // namespace tambrel
