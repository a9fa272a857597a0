/*
 * Shows the shop keeper and keeps its speech bubble talking: 2 seconds of silence, then a new text
 * every 5 seconds for as long as the task runs.
 */
#include "screens/shop/ui_shop_npc.h"

#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/widgets/label.h"
#include "screens/lobby/voices.h"
#include "screens/shop/shop_previews.h"

namespace tambrel {
namespace {

constexpr int kTextCount = 5;
constexpr float kSilenceSec = 2;
constexpr float kTextSec = 5;

}  // namespace

DEFINE_COMPONENT(UIShopNpc) { FIELDS(npc, objSpeechBubble, lblNpcText); }

void UIShopNpc::Init(const std::string& prefix, bool withSound) {
  SetActive(true);
  npcText = prefix;
  npc->LoadPreview("NPC_2");
  if (withSound) PlayLobbyVoice("NPC02_IDLE");
  RefreshNpcText();
}

void UIShopNpc::ShowText() { lblNpcText->SetText(TextDataManager::GetText(Format("{0}_{1}", npcText, npcTextIndex))); }

Task UIShopNpc::RefreshNpcTextProcess() {
  objSpeechBubble->SetActive(false);
  co_await Seconds(kSilenceSec);
  objSpeechBubble->SetActive(true);
  // The index outlives a restart, so the first text is the one last chosen, or number 0 at the
  // start.
  ShowText();
  co_await Seconds(kTextSec);
  while (true) {
    // Drawn again until it differs, so no text follows itself. This needs at least two texts, or
    // the loop would not end.
    do {
      tmpNpcTextIndex = Random::Range(0, kTextCount);
    } while (tmpNpcTextIndex == npcTextIndex);
    npcTextIndex = tmpNpcTextIndex;
    ShowText();
    co_await Seconds(kTextSec);
  }
}

}  // namespace tambrel
