/*
 * Shows a phrase on a button and sends it as normal chat when pressed, provided that the lobby,
 * its waiting panel and the socket manager all exist.
 */
#include "screens/championship/ui_content_championship_speech.h"

#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "protocol/messages.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentChampionshipSpeech) { FIELDS(btnSpeech, lblText); }

void UIContentChampionshipSpeech::OnStart() {
  btnSpeech->SetDelegateOnClick({this, &UIContentChampionshipSpeech::OnClickSpeech});
}

void UIContentChampionshipSpeech::RefreshData(const std::string& text) {
  // The raw text is kept for sending, as the label gets a version with its markup escaped.
  phrase = text;
  lblText->SetText(EscapeMarkup(text));
}

void UIContentChampionshipSpeech::OnClickSpeech() {
  const auto lobby = Lobby::Instance();
  const auto socket = SocketManager::Instance();
  if (!lobby || !lobby->uiChampWaitingPanel || !socket) return;
  socket->RequestChat(Protocol::ChatType::ChatType_Normal, phrase);
}

}  // namespace tambrel
