/*
 * Answers the game data layer's calls for messages, questions, notices, the shop and the profile
 * popup by opening the matching windows. Each override looks its window up at the moment of the
 * call, so the object keeps no state of its own.
 */
#include <utility>

#include "core/web/state/game_data_front_end.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

class LobbyFrontEnd final : public GameDataFrontEnd {
 public:
  void OpenMessage(const std::string& text) override { UISystemPopup::Instance()->Open(text); }
  void OpenQuestion(const std::string& text, Callback<> onOK) override {
    UISystemPopup::Instance()->Open(text, Callback<>(), std::move(onOK));
  }
  void OpenNotice(const std::string& text, Callback<> onClosed) override {
    UIGlobalNotice::Instance()->Open(text, std::move(onClosed));
  }

  bool IsInLobby() override { return static_cast<bool>(Lobby::Instance()); }
  // False means only that there is no lobby to show a shop in. A lobby already in the shop state
  // has its panel opened directly, while from another state GoShop takes the type along.
  bool OpenShop(const std::string& shopType) override {
    const Ref<Lobby> lobby = Lobby::Instance();
    if (!lobby) return false;
    if (lobby->GetMenuState() == Lobby::MenuState::Shop) {
      lobby->GetUIShopPanel()->Open(shopType);
    } else {
      lobby->GoShop(shopType);
    }
    return true;
  }
  void RefreshUserProfile(const std::shared_ptr<GameUserData>& user) override {
    UIPopupUserProfile::Instance()->RefreshData(user);
  }
};

const GameDataFrontEnd::GameOwn<LobbyFrontEnd> kLobbyFrontEnd;

}  // namespace
}  // namespace tambrel
