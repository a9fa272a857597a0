/*
 * Runs the coach's speech: Init stores the text keys and restarts a task that keeps the bubble
 * hidden for two seconds, then changes the line every five seconds without end.
 */
#include "screens/modes/ui_practice_npc.h"

#include <utility>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "engine/widgets/label.h"
#include "screens/lobby/voices.h"
#include "screens/shop/shop_previews.h"

namespace tambrel {
namespace {

constexpr float kSilenceSec = 2;
constexpr float kTextSec = 5;

}  // namespace

DEFINE_COMPONENT(UIPracticeNpc) {
  FIELDS(npc, objSpeechBubble, lblNpcText);
  OPTIONAL_FIELDS(lblNpcName);
}

void UIPracticeNpc::Init(std::vector<std::string> texts, bool withSound) {
  SetActive(true);
  npcTexts = std::move(texts);
  npc->LoadPreview("NPC_1");
  if (withSound) PlayLobbyVoice("NPC01_IDLE");
  npcTextIndex = 0;
  objSpeechBubble->SetActive(false);
  ShowText();
  if (lblNpcName) lblNpcName->SetText(UIUtil::GetObjectNameText("NPC"));
  RefreshNpcText();
}

void UIPracticeNpc::ShowText() {
  // A missing line and an empty key both clear the label, so an old text does not linger.
  const bool has = npcTextIndex < std::ssize(npcTexts) && !npcTexts[npcTextIndex].empty();
  lblNpcText->SetText(has ? TextDataManager::GetText(npcTexts[npcTextIndex]) : "");
}

Task UIPracticeNpc::RefreshNpcTextProcess() {
  co_await Seconds(kSilenceSec);
  objSpeechBubble->SetActive(true);
  ShowText();
  while (true) {
    co_await Seconds(kTextSec);
    // Wraps round: three lines go 0, 1, 2, 0. The test keeps an empty list from a modulo by zero.
    if (!npcTexts.empty()) npcTextIndex = (npcTextIndex + 1) % static_cast<int>(npcTexts.size());
    ShowText();
  }
}

}  // namespace tambrel
