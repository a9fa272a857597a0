/*
 * Opens the title's popups and turns server errors and action strings into what the player sees or
 * what the scene does. Popups are made on first use under the maintenance panel and kept in
 * members for later openings. A server error is sorted by its type, and some types leave a value
 * in a member for the button that is tapped later. Restarting means loading the title scene again.
 */
#include "core/app/scene_manager.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "engine/platform/key_value_store.h"
#include "engine/templates/templates.h"
#include "engine/widgets/panel.h"
#include "records/popup_payload.h"
#include "shell/title/popups/ui_popup_account_not_saved.h"
#include "shell/title/popups/ui_popup_maintenance.h"
#include "shell/title/popups/ui_popup_select_server.h"
#include "shell/title/popups/ui_popup_update.h"
#include "shell/title/popups/ui_popup_user_agreement.h"
#include "shell/title/title.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/windows/system_actions.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The scene is looked up at each call rather than captured, because this object outlives any one
// Title and a restart loads a new one.
const SystemActionsIn kTitleActions("Title", [](const std::string& action, const std::string& link) {
  Title::Instance()->ExecuteSystemAction(action, link);
});

// The template's path is built from the component's name, so renaming a popup class without its
// template breaks the lookup at run time. The depth, one above the panel, is set on creation and
// not refreshed later.
template <class Popup>
Popup& PopupUnder(Panel& panel, Ref<Popup>& kept) {
  if (!kept) {
    kept = Templates::Instantiate<Popup>("UITitlePopup/" + std::string(Popup::kComponentType.name), panel.GetNode());
    kept->SetDepth(panel.Depth() + 1);
  }
  return *kept;
}

}  // namespace

void Title::OpenPopupUserAgreement() {
  PopupUnder(*pnlMaintenance, popupUserAgreement).Open({this, &Title::AcceptUserAgreement});
}

void Title::OnClickServerType() { PopupUnder(*pnlMaintenance, popupSelectServer).Open(); }

void Title::OpenPopupUpdate(const UISystemPopupData& data) { PopupUnder(*pnlMaintenance, popupUpdate).Open(data); }

// RetrySavingAccount and RetryNewAccount use popupAccountNotSaved without a null check. They can,
// because they are handed out as onRetry here, after the popup has been made.
void Title::OpenPopupAccountNotSaved(std::string_view descriptionKey, Callback<> onRetry) {
  PopupUnder(*pnlMaintenance, popupAccountNotSaved).Open(descriptionKey, std::move(onRetry));
}

Ref<Node> Title::GetPopupObject(std::string_view name) const {
  // Before the agreement has been opened for the first time there is no node to give, and the
  // caller gets an empty reference.
  if (name != "agreement" || !popupUserAgreement) return {};
  return popupUserAgreement->GetNode();
}

void Title::OnErrorServer(const P_Popup& popup) {
  // An error without a type shows nothing here.
  if (popup.type.empty()) return;
  if (popup.type == "SPC#LOWVERSION") {
    PopupUnder(*pnlMaintenance, popupUpdate).Open(popup);
  } else if (popup.type == "SPC#MAINTENANCE") {
    PopupUnder(*pnlMaintenance, popupMaintenance).Open(popup);
  } else if (popup.type == "SPC#BLOCKED") {
    // Anything else would name a page on this device.
    qnaURL = IsWebAddress(popup.link) ? popup.link : std::string();
    // The web address waits in qnaURL because OpenQnAURI runs later, when the player taps the
    // second button.
    UISystemPopup::Instance()->Open(popup.text, "TEXT_COMMON_CLOSE", &Title::Restart, "TEXT_COMMON_QNA",
                                    {this, &Title::OpenQnAURI});
  } else if (popup.type == "SPC#RESTORE") {
    // Kept for the restore button: the RestoreDeleteAccount state sends it with the init request.
    if (const std::string* key = OrEmpty(popup.options).Find("RESTORE_KEY")) restoreKey = *key;
    UISystemPopup::Instance()->Open(popup.text, "TEXT_COMMON_CLOSE", &Title::LogoutAndRestart, "TEXT_COMMON_RESTORE",
                                    {this, &Title::OnRestoreDeleteAccount});
  } else {
    UISystemPopup::Instance()->Open(UISystemPopupData(popup));
  }
}

void Title::ExecuteSystemAction(const std::string& action, const std::string& link) {
  if (action.empty()) return;
  // The part before the first colon decides: "RESTART:now" gives "RESTART" and "now", and
  // restarts. The option is only logged, and a word not listed below does nothing. The check for
  // empty text above comes first because front() needs at least one part.
  const std::vector<std::string> parts = Split(action, ':');
  const std::string& word = parts.front();
  Log::Debug("action: {0}, option: {1}", word, parts.size() > 1 ? parts[1] : "");
  if (word == "LINK") {
    OpenInBrowser(link);
  } else if (word == "RESTART") {
    Restart();
  } else if (word == "QUIT") {
    Application::Quit();
  } else if (word == "NEWGAME" && curLoginState == LoginState::WebServerAuth) {
    // The server gives no new account in place of one it does not know, since the device would then store it over
    // the only copy of a password that still signs in elsewhere; the player who chooses a new game asks for one here.
    LoginNew();
  }
}

void Title::Restart() { SceneManager::Instance()->LoadTitleScene(); }

void Title::LogoutAndRestart() {
  // With the mark at 0, the UserAgreement state opens the agreement popup again when the reloaded
  // title reaches it.
  KeyValueStore::SetInt(kAgreementKey, 0);
  Restart();
}

void Title::OpenQnAURI() { UIGlobalWebView::Instance()->Open(qnaURL, &Title::Restart); }

}  // namespace tambrel
