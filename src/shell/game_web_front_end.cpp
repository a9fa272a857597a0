/*
 * Connects the web client's WebFrontEnd interface to the game's singletons, so that calls made
 * through it reach windows, scenes, texts and logs. The class holds no state: its overrides pass
 * their arguments on at once. Loading and popup lists go to SystemPopupManager, while single
 * popups and messages open directly in UISystemPopup.
 */
#include <utility>

#include "core/app/pelvane_public_log.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/web_front_end.h"
#include "shell/title/title.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The web client's overlay and popups are the system popups'; the title takes what ends a session.
class GameFrontEnd final : public WebFrontEnd {
 public:
  void ShowLoading(bool isIndicatorShownAtOnce) override {
    SystemPopupManager::Instance()->ShowLoading(isIndicatorShownAtOnce);
  }
  void HideLoading() override { SystemPopupManager::Instance()->HideLoading(); }

  // The server's record is first turned into UISystemPopupData, the form that the window takes.
  void OpenPopup(const P_Popup& popup) override { UISystemPopup::Instance()->Open(UISystemPopupData(popup)); }
  void OpenMessage(const std::string& text, Callback<> onOK) override {
    UISystemPopup::Instance()->Open(text, std::move(onOK));
  }
  void QueuePopups(const std::vector<P_Popup>& popups) override {
    SystemPopupManager::Instance()->ParsePopupData(popups);
  }

  bool IsInTitle() override { return SceneManager::Instance()->GetSceneName() == "Title"; }
  void HandToTitle(const P_Popup& popup) override { Title::Instance()->OnErrorServer(popup); }
  void LoadTitle() override { SceneManager::Instance()->LoadTitleScene(); }

  std::string SystemText(std::string_view key) override { return TextDataManager::GetSystemText(key); }
  void SendPublicLog(const std::string& type, const std::string& json) override {
    PelvanePublicLog::Instance()->SendPublicLog(type, json);
  }
};

// The class is local to this file, so other code can reach it only through the WebFrontEnd
// interface.
const WebFrontEnd::GameOwn<GameFrontEnd> kGameFrontEnd;

}  // namespace
}  // namespace tambrel
