/*
 * Shows whether one sign-in service is connected and links or unlinks it on a tap. Linking signs
 * in to the service first, then sends its data to the server, and OnLinked deals with the answer.
 * Unlinking goes the other way round: the server is told first, and the local sign-out waits for
 * its callback. Init must come first, because every later step branches on platformType.
 */
#include "screens/lobby/menu/ui_option_service_button.h"

#include <utility>
#include <vector>

#include "core/app/game_options.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/social_payloads.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Stored as the connect type after the player unlinks a service; a link the server turns down
// stores kPlatformRefused instead.
constexpr int kNotConnected = -1;

void PlatformLogOut(ePlatformType type, int connectType) {
  PelvaneManager::Instance()->SignOut(type);
  GameOptions::SetPlatformConnectType(type, connectType);
}

}  // namespace

DEFINE_COMPONENT(UIOptionServiceButton) { FIELDS(sprIcon, lblState); }

// The type is set before Refresh, which needs it to ask the right service. The account page calls
// this on each of its own refreshes.
void UIOptionServiceButton::Init(ePlatformType type) {
  platformType = type;
  SetDelegateOnClick({this, &Self::OnClickService});
  Refresh();
}

bool UIOptionServiceButton::IsConnected() const {
  const PelvaneManager& services = *PelvaneManager::Instance();
  if (platformType == ePlatformType::FaceBook) return services.IsFaceBookLogin();
  // Any type other than Facebook and Twitter is answered by the Gpgs login, matching the default
  // case in SignIn.
  return platformType == ePlatformType::Twitter ? services.IsTwitterLogIn() : services.isGpgsLogin();
}

void UIOptionServiceButton::Refresh() {
  const bool isConnected = IsConnected();
  sprIcon->SetGrey(!isConnected);
  sprIcon->color = Util::HexToColor(isConnected ? "ffffff" : "ffffffaf");
  lblState->SetText(TextDataManager::GetText(isConnected ? "POPUP_OPTION_PLATFORM_CONNECTED"
                                                         : "POPUP_OPTION_PLATFORM_NOT_CONNECTED"));
  lblState->color = Util::HexToColor(isConnected ? "4c526d" : "859191");
}

void UIOptionServiceButton::OnClickService() {
  const auto signOut = [this] {
    PlatformLogOut(platformType, kNotConnected);
    Refresh();
  };
  // A failed sign-in ends here, with nothing sent and the button unchanged.
  const auto link = [this](bool isSuccess) {
    if (isSuccess) AddLinkPlatformData();
  };
  // The state is asked for anew at the tap, so the choice does not rest on what the button last
  // drew.
  IsConnected() ? WebServer::Instance()->SendLinkPlatformLogOut(platformType, {this, signOut}) : SignIn({this, link});
}

void UIOptionServiceButton::SignIn(Callback<bool> onComplete) const {
  PelvaneManager& services = *PelvaneManager::Instance();
  switch (platformType) {
    case ePlatformType::FaceBook: return services.FacebookLogin(std::move(onComplete));
    case ePlatformType::Twitter: return services.TwitterLogin(std::move(onComplete));
    default: return services.LoginGpgsOrGameCenter(std::move(onComplete));
  }
}

void UIOptionServiceButton::AddLinkPlatformData() {
  const std::vector<P_LinkPlatform> rows =
      PelvaneManager::Instance()->GetMyPlatformDataToLinkPlatformData(platformType);
  // With no rows there is no request, and so no OnLinked and no redraw either.
  if (!rows.empty()) WebServer::Instance()->SendLinkPlatform(rows, {this, &Self::OnLinked});
}

void UIOptionServiceButton::OnLinked() {
  // One answer can hold several rows. With states 0 and 1, the first row is skipped, while the
  // second opens the failure popup and signs its service out.
  for (const P_LinkPlatformStatus& status : GameData::Get().linkPlatformStatusData) {
    if (status.linkState == 0) continue;
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_OPTION_PLATFORM_LINK_FAILED"));
    // Uses the row's type and not this button's, since the refused service may belong to a
    // neighbour.
    PlatformLogOut(status.platformType, kPlatformRefused);
  }
  // The answer may speak of the other services too.
  for (const auto& button : GetNode().Parent()->GetComponentsInChildren<Self>()) button->Refresh();
}

}  // namespace tambrel
