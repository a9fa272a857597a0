#include "screens/social/ui_global_invite_game.h"

#include <vector>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "socket/socket_manager.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/slide.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

// How far above its place the toast is out of sight.
constexpr float kHiddenAbove = 100;
constexpr float kRowY = 5.6f;
constexpr float kFaceGap = 40;
constexpr float kButtonGap = 32;

}  // namespace

DEFINE_COMPONENT(UIGlobalInviteGame) { FIELDS(objSlide, lblText, btnInvite, lblJoin, uiFace); }

void UIGlobalInviteGame::OnStart() {
  Base::OnStart();
  btnInvite->SetDelegateOnClick({this, &UIGlobalInviteGame::OnClickInvite});
}

void UIGlobalInviteGame::OnDestroy() {
  Base::OnDestroy();
  roomNumber.clear();
}

void UIGlobalInviteGame::Open(const std::string& data) {
  const std::vector<std::string> parts = Split(data, '|');
  if (parts.size() < 3) return;
  Base::Open();
  roomNumber = parts[0];
  uiFace->SetData(parts[1], "", false);
  // The server's words carry the inviter's name as that player wrote it. Without the escape, a name holding brackets
  // would be read as colour or style codes, and the toast would show it with letters missing or in another colour.
  lblText->SetText(EscapeMarkup(parts[2]));
  lblJoin->SetText(TextDataManager::GetText("TEXT_COMMON_JOIN"));
  const int halfWidth = static_cast<int>(lblText->Width()) / 2;
  uiFace->GetNode().SetLocalPosition(static_cast<float>(-halfWidth) - kFaceGap, kRowY);
  btnInvite->GetNode().SetLocalPosition(static_cast<float>(halfWidth) + kButtonGap, kRowY);
  appearing.Stop();
  disappearing.Stop();
  appearing.Restart(AppearProcess());
}

void UIGlobalInviteGame::StartDisappear() {
  if (!IsActivated()) return;
  appearing.Stop();
  disappearing.Restart(DisappearProcess());
}

Task UIGlobalInviteGame::AppearProcess() {
  co_await SlideY(objSlide, kHiddenAbove, 0, MathDatas::EASING::OUT, NOTICE_APPEAR_SEC);
  co_await Seconds(NOTICE_WAIT_SEC);
  disappearing.Restart(DisappearProcess());
}

Task UIGlobalInviteGame::DisappearProcess() {
  co_await SlideY(objSlide, 0, kHiddenAbove, MathDatas::EASING::OUT, NOTICE_APPEAR_SEC);
  objSlide->SetLocalY(0);
  Close();
}

void UIGlobalInviteGame::OnClickInvite() {
  if (GameData::Get().championshipLeague < 1) {
    return UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_LIMIT"));
  }
  WebServer::Instance()->SendFindLobbyServer("COOP", roomNumber,
                                             {this, &UIGlobalInviteGame::OnCompleteRequestFindLobbyServer}, {});
  StartDisappear();
}

void UIGlobalInviteGame::OnCompleteRequestFindLobbyServer() {
  if (const auto sockets = SocketManager::Instance()) sockets->RequestConnectLobby(roomNumber);
}

}  // namespace tambrel
