/*
 * Fills the list of ready phrases, sends typed chat and shows messages in the member slots.
 * OnSubmitSpeech only sends; RefreshSpeech writes a message into the slot whose entry has the
 * sender's id, and closes the bottom panels if the sender is this player.
 */
#include <algorithm>

#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "protocol/messages.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_championship_wating_user.h"
#include "screens/championship/ui_content_championship_speech.h"
#include "socket/socket_manager.h"
#include "ui/grow_pool.h"
#include "ui/widgets/ui_custom_grid.h"

namespace tambrel {
namespace {

constexpr int kSetPhraseCount = 4;

}  // namespace

void UIChampWaitingPanel::RefreshSpeechList() { speechListFilling.Restart(RefreshSpeechListProcess()); }

Task UIChampWaitingPanel::RefreshSpeechListProcess() {
  champSpeechSrc->SetActive(false);
  // The default phrases, keys 1 to 4, go in only while the list is empty, so later refreshes do
  // not add them twice.
  if (speechList.empty()) {
    for (int phrase = 1; phrase <= kSetPhraseCount; ++phrase) {
      speechList.push_back(TextDataManager::GetText(Format("UI_CHAMPWAITING_INIT_CHAT_LIST_{0}", phrase)));
    }
  }
  GrowPool(champSpeechList, champSpeechSrc, std::ssize(speechList), "UIChampSpeech");
  co_await NextFrame();

  for (size_t at = 0; at < champSpeechList.size(); ++at) {
    // Surplus rows are hidden, not removed: with 6 rows and 4 phrases, rows 4 and 5 go inactive.
    const bool isShown = at < speechList.size();
    champSpeechList[at]->SetActive(isShown);
    if (isShown) champSpeechList[at]->RefreshData(speechList[at]);
  }
  uiSpeechCustomGrid->Reposition();
  co_await NextFrame();
  uiSpeechScrollView->ResetPosition();
}

void UIChampWaitingPanel::OnSubmitSpeech() {
  const std::string text = inputSpeech->Value();
  // True for an empty text as well, so neither that nor spaces alone are sent.
  if (std::ranges::all_of(text, [](char c) { return c == ' '; })) return;
  if (const auto socket = SocketManager::Instance()) socket->RequestChat(Protocol::ChatType::ChatType_Normal, text);
  inputSpeech->SetValue("");
}

void UIChampWaitingPanel::RefreshSpeech(const std::string& playerId, const std::string& msg) {
  for (size_t at = 0; at < championshipWatingUsers.size(); ++at) {
    if (championshipWatingUserDatas[at].id == playerId) championshipWatingUsers[at]->RefreshSpeech(msg);
  }
  if (playerId == WebServer::Instance()->UserID()) InitBottomPanels();
}

}  // namespace tambrel
