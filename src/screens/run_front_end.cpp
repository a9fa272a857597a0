/*
 * Serves a run's requests for dialogue and box cards with the screens' own classes. The dialogue
 * manager is looked up anew on each call and not kept, so the answers follow whatever the scene
 * holds at that moment.
 */
#include "run/stage/run_front_end.h"

#include <utility>

#include "screens/episode/dialogue_manager.h"
#include "screens/shop/ui_global_open_card.h"

namespace tambrel {
namespace {

// The screens' part in a run: the scene's dialogue manager, when it has one, and the card table.
class ScreensForRun final : public RunFrontEnd {
 public:
  bool CanPlayDialogue() override { return static_cast<bool>(DialogueManager::Instance()); }
  bool IsDialoguing() override {
    const Ref<DialogueManager> dialogue = DialogueManager::Instance();
    return dialogue && dialogue->IsDialoguing();
  }
  void PlayDialogue(const std::string& script, Dialogue part, const std::string& charId, const std::string& bgCode,
                    int tileCode, Callback<> onComplete) override {
    const Ref<DialogueManager> dialogue = DialogueManager::Instance();
    // onComplete is not called on this path, so a caller that waits for it should ask
    // CanPlayDialogue first.
    if (!dialogue) return;
    // A part other than Opening plays as END.
    const auto type =
        part == Dialogue::Opening ? DialogueManager::DialogueType::START : DialogueManager::DialogueType::END;
    dialogue->SetDialogue(script, type, charId, bgCode, tileCode, std::move(onComplete));
  }
  bool OpenBoxCards(const Cards& cards) override {
    UIGlobalOpenCard::Instance()->Open(cards, nullptr, true, {});
    return true;
  }
};

const RunFrontEnd::GameOwn<ScreensForRun> kScreensForRun;

}  // namespace
}  // namespace tambrel
