// Lines spoken during a run, the buttons that skip them, and the bars of a cut scene.
#include "run/hud/ui_game_play_common.h"

#include <utility>

#include "core/resources/game_tables.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

using MathDatas::EASING;
using TARGET = UISpeechbubble::TARGET;

// The button slides in sideways: x goes from 790 to 467.9 and the height stays the same.
constexpr Vec3 kSkipHidden{790, -151.5f, 0};
constexpr Vec3 kSkipShown{467.9f, -151.5f, 0};
constexpr float kSkipSlideSec = 0.3f;
// Of the upper bar; the lower one mirrors it.
constexpr Vec3 kBarHidden{0, 438, 0};
constexpr Vec3 kBarShown{0, 323, 0};

// -1 for an extra runner who is not on the stage.
int BubbleIndexOf(const std::string& speaker) {
  if (speaker == "PLAYER") return static_cast<int>(TARGET::PLAYER);
  // All speakers whose name begins with "NPC_" share one bubble.
  if (speaker.starts_with("NPC_")) return static_cast<int>(TARGET::NPC);
  const int runnerIndex = GamePlay::Instance()->GetDummyPlayerIndex(speaker);
  // Extra runners count from 1: index 1 gives DUMMY_1 and index 3 gives DUMMY_1 + 2. An index of 0
  // or less has no bubble.
  return runnerIndex < 1 ? -1 : static_cast<int>(TARGET::DUMMY_1) + runnerIndex - 1;
}

// The effect may be null, since both highlights are optional fields.
void Highlight(Ref<UIEffect> effect) {
  if (!effect) return;
  effect->Init();
  effect->StartEffect(true);
}

}  // namespace

UISpeechbubble& UIGamePlayCommon::Bubble(TARGET target) const { return *speechBubble.at(static_cast<size_t>(target)); }

void UIGamePlayCommon::StartSpeechBubble(TARGET target, const std::string& text, float seconds, float delay,
                                         int fontType) {
  Bubble(target).StartAlert(text, seconds, delay, fontType);
}

void UIGamePlayCommon::StopSpeechBubble(TARGET target) { Bubble(target).Hide(); }

bool UIGamePlayCommon::IsSpeechBubble(TARGET target) const { return Bubble(target).IsBodyShown(); }

void UIGamePlayCommon::SetSpeechBubbleOnCompleteMethod(TARGET target, Callback<> onComplete) {
  Bubble(target).SetOnonCompleteSpeechbubble(std::move(onComplete));
}

// Speaks the rows of a text box. A single row is shown by itself: it leaves the speaking state
// alone, has no callback and opens no skip button. Several rows are kept in `lines` and shown one
// after another, each started when the one before completes.
void UIGamePlayCommon::SetSpeechBubbleData(const std::string& textBoxId, bool withSkip) {
  std::vector<TextBoxData> rows = Tables().GetTextBoxDatas(textBoxId);
  if (rows.size() == 1) {
    SetDataSpeechBubble(rows.front(), {});
    return;
  }
  lines = std::move(rows);
  boxListIndex = 0;
  // With no rows, nothing is shown and no skip button opens.
  isSpeaking = !lines.empty();
  if (isSpeaking) ShowCurrentLine();
  // The cut scene's own skip button does the same job, so a second one is not opened beside it.
  if (isSpeaking && withSkip && !btnCinematicViewSkip->IsActiveSelf()) OpenSkipButton();
}

// A line for an extra runner who is not on the stage is dropped.
void UIGamePlayCommon::SetDataSpeechBubble(const TextBoxData& line, Callback<> onComplete) {
  const int index = BubbleIndexOf(line.target);
  if (index < 0 || index >= std::ssize(speechBubble)) return;
  speechBubble[index]->SetData(line, std::move(onComplete));
}

void UIGamePlayCommon::ShowCurrentLine() {
  // The next line may belong to another speaker, so the emoticons of all bubbles are cleared
  // first.
  for (const Ref<UISpeechbubble>& bubble : speechBubble) bubble->HideEmoticonCharAni();
  SetDataSpeechBubble(lines[boxListIndex], {this, &UIGamePlayCommon::OnCompleteSpeechbubble});
}

void UIGamePlayCommon::OnCompleteSpeechbubble() {
  // With three rows the index goes from 0 to 1 and 2, which are shown, and then to 3, which ends
  // the speech.
  if (++boxListIndex < lines.size()) {
    ShowCurrentLine();
  } else {
    EndSpeaking();
  }
}

// A boss cannot be cut short.
void UIGamePlayCommon::OnClickCinematicViewSkip() {
  if (!isSpeaking) return;
  for (const TARGET target : {TARGET::PLAYER, TARGET::NPC, TARGET::DUMMY_1, TARGET::DUMMY_2, TARGET::DUMMY_3}) {
    Bubble(target).Hide();
  }
  // The rows that are left are dropped, and the speech ends just as it does after its last line.
  EndSpeaking();
}

// Reached from the last line and from a skip. Clearing the flag first makes a further click on a
// skip button do nothing.
void UIGamePlayCommon::EndSpeaking() {
  isSpeaking = false;
  // A runner held at a stop trigger is let go here, so every way of ending the speech must pass
  // through this method.
  if (Player& runner = GamePlay::Instance()->LocalRunner(); runner.IsHitStopTrigger()) runner.EndStopTrigger();
  CloseSkipButton();
}

void UIGamePlayCommon::OpenSkipButton() {
  btnSpeechBubbleSkip->SetActive(true);
  uiSpeechBubbleSkip->Move(kSkipHidden, kSkipShown, kSkipSlideSec, EASING::INBACK, 1);
  Highlight(btnSpeechBubbleSkipEff);
}

void UIGamePlayCommon::CloseSkipButton() {
  if (btnSpeechBubbleSkip->IsActiveSelf()) {
    // The button is switched off only when the slide has ended; doing so at once would cut the
    // movement off.
    uiSpeechBubbleSkip->Move(kSkipShown, kSkipHidden, kSkipSlideSec, EASING::OUTBACK, 1,
                             {this, [this] { btnSpeechBubbleSkip->SetActive(false); }});
  }
  // The cut scene's button has no slide and goes at once, whether or not the other was open.
  btnCinematicViewSkip->SetActive(false);
}

void UIGamePlayCommon::ShowCinematicView(float seconds) {
  uiCinematicViewUp->SetActive(true);
  uiCinematicViewDown->SetActive(true);
  uiCinematicViewUp->Move(kBarHidden, kBarShown, seconds, EASING::OUT, 1);
  // The lower bar moves from -438 to -323. Both bars take the same time, so one callback is enough
  // for the pair.
  uiCinematicViewDown->Move(-kBarHidden, -kBarShown, seconds, EASING::OUT, 1,
                            {this, &UIGamePlayCommon::OnCompleteShowMove});
}

void UIGamePlayCommon::HideCinematicView(float seconds) {
  uiCinematicViewUp->Move(kBarShown, kBarHidden, seconds, EASING::OUT, 1);
  uiCinematicViewDown->Move(-kBarShown, -kBarHidden, seconds, EASING::OUT, 1,
                            {this, &UIGamePlayCommon::OnCompleteHideMove});
}

// The skip button comes only once the bars are in place.
void UIGamePlayCommon::OnCompleteShowMove() {
  btnCinematicViewSkip->SetActive(true);
  Highlight(btnCinematicViewSkipEff);
}

// The bars stay active until they have slid out, or their movement would not be seen.
void UIGamePlayCommon::OnCompleteHideMove() {
  uiCinematicViewUp->SetActive(false);
  uiCinematicViewDown->SetActive(false);
}

}  // namespace tambrel
