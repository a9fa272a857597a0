/*
 * Shows one episode's button with its title, picture and progress, and slides it aside, into the
 * selected place or back. RefreshData binds it to an episode and records its resting position, so
 * it has to run before any slide. A click is handed to the lobby's episode panel, and the slides
 * read that panel's offset to find their targets. The detector at the end passes presses on to the
 * same panel.
 */
#include "screens/episode/ui_content_episode.h"

#include <cmath>
#include <string>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr float kMoveSeconds = 0.25f;
// Where the buttons go while an episode is open, from the row's offset.
constexpr float kLeftOffset = -600;
constexpr float kSelectedOffset = -93;
constexpr float kRightOffset = 1000;
constexpr float kPercentageY = -6;

// Empty when there is no lobby, so callers test the result before using it.
Ref<UIEpisodePanel> EpisodePanel() {
  const Ref<Lobby> lobby = Lobby::Instance();
  return lobby ? lobby->uiEpisodePanel : Ref<UIEpisodePanel>{};
}

}  // namespace

DEFINE_COMPONENT(UIContentEpisode) {
  FIELDS(animator, lblTitle, lblIndex, sprCharacter, lblProgress, lblPercentage, sldProgress, btnEpisode, uiEffect);
}

void UIContentEpisode::OnCreate() {
  Base::OnCreate();
  btnEpisode->SetButtonPressedScale(0);
  btnEpisode->SetDelegateOnClick({this, [this] {
                                    const Ref<UIEpisodePanel> panel = EpisodePanel();
                                    if (!panel) return;
                                    // The same button opens and closes: while an episode is
                                    // selected, a click goes back instead of expanding.
                                    if (panel->IsSelectedEpisode()) return panel->GoBack();
                                    panel->ExpandEpisodeUI(index, -1, -1);
                                  }});
}

void UIContentEpisode::RefreshData(int episodeIndex) {
  index = episodeIndex;
  // Whatever position the node has now becomes its resting place, so calling this during a slide
  // would record a point on the way.
  originPos = GetNode().LocalPosition();
  // The index counts from zero, the texts and sprites from one: index 0 reads
  // "UI_EPISODE_TITLE_1".
  lblTitle->SetText(TextDataManager::GetText("UI_EPISODE_TITLE_" + std::to_string(index + 1)));
  lblTitle->fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  lblIndex->SetText(std::to_string(index + 1));
  sprCharacter->SetSprite(Format("Ep_Image_GameSelect_C{0:D3}", index + 1));
  RefreshEpisodeProgress();
  uiEffect->Init();
}

void UIContentEpisode::RefreshEpisodeProgress() {
  const float progress = GameData::Get().GetEpisodeProgressValue(index);
  // Rounded down, so 0.996 shows as 99 and 100 appears only once the progress is full. The text
  // must be set before the widths are measured below: with widths 40 and 20, the number goes to x
  // = -30 and the sign to 10.
  lblProgress->SetText(std::to_string(static_cast<int>(std::floor(progress * 100))));
  // The number and its sign are centred as one.
  const float x = -(lblProgress->Width() + lblPercentage->Width()) / 2;
  lblProgress->GetNode().SetLocalPosition(x, 0);
  lblPercentage->GetNode().SetLocalPosition(x + lblProgress->Width(), kPercentageY);
  sldProgress->SetValue(progress);
}

void UIContentEpisode::ShowWidgets(bool isShown) {
  for (Node* widget : {&lblTitle->GetNode(), &lblIndex->GetNode(), &sprCharacter->GetNode(), &lblProgress->GetNode(),
                       &lblPercentage->GetNode(), &sldProgress->GetNode()}) {
    widget->SetActive(isShown);
  }
}

void UIContentEpisode::StartInitAnimation() { animator->Play("UIContentEpisode_Init"); }

// Starts from the resting place, not from where the node is now, and changes x only.
void UIContentEpisode::GoTo(float x) {
  Move(originPos, {x, originPos.y, originPos.z}, kMoveSeconds, MathDatas::EASING::OUT, 1);
}

void UIContentEpisode::GoLeft() {
  if (const Ref<UIEpisodePanel> panel = EpisodePanel()) GoTo(panel->GetRelativeValue() + kLeftOffset);
}

void UIContentEpisode::GoSelected() {
  // Comes before the panel lookup, so the effect starts even if there is no panel to slide by.
  uiEffect->StartEffect(false);
  if (const Ref<UIEpisodePanel> panel = EpisodePanel()) GoTo(panel->GetRelativeValue() + kSelectedOffset);
}

void UIContentEpisode::GoRight() {
  if (const Ref<UIEpisodePanel> panel = EpisodePanel()) GoTo(panel->GetRelativeValue() + kRightOffset);
}

// Starts from the current position, so it can also return a button that has not finished sliding.
void UIContentEpisode::GoBack() { Move(GetNode().LocalPosition(), originPos, kMoveSeconds, MathDatas::EASING::OUT, 1); }

DEFINE_COMPONENT(UIEpisodeDetector) {}

void UIEpisodeDetector::OnPress(const Touch& /*touch*/, bool pressed) {
  if (const Ref<UIEpisodePanel> panel = EpisodePanel()) panel->Press(pressed);
}

}  // namespace tambrel
