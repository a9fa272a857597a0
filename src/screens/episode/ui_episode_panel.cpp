#include "screens/episode/ui_episode_panel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/app/math_datas.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"
#include "screens/episode/ui_content_episode.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/lobby/lobby.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr float kRowX = -297;
constexpr float kButtonStep = 220;
constexpr int kVisibleButtons = 4;
constexpr float kRowEntryFrom = 300;
constexpr float kRowEntrySeconds = 0.35f;
constexpr float kPreselectDelay = 0.5f;
constexpr float kExpandSeconds = 1.5f;
constexpr float kFoldFollowSeconds = 0.07f;
constexpr float kFoldSeconds = 0.25f;
constexpr float kPageSeconds = 0.15f;
// In fractions of the screen's width.
constexpr float kShortestSwipe = 0.1f;

// How far left of its 16:9 place the row starts, so that its first card keeps to the frame's left edge at any width.
float RowShift() { return (UiRoot::kWidth - UiRoot::Area(ScreenArea::Frame).Width()) / 2; }

std::optional<float> PointerX(bool pressed) {
  for (const Pointer& pointer : Input::Pointers()) {
    if (pressed ? pointer.pressed : pointer.released) return pointer.position.x / Screen::Size().x;
  }
  return std::nullopt;
}

// The stages of a chapter differ in their last digit alone: "1_2_3" and "1_2_4".
std::string_view WithoutLastDigit(std::string_view stageId) { return stageId.substr(0, stageId.size() - 1); }

}  // namespace

DEFINE_COMPONENT(UIEpisodePanel) {
  FIELDS(lblTitle, btnFold, uiEpisodes, objEpisodes, uiEpisodeChapter, objCover, rowClip);
}

void UIEpisodePanel::OnCreate() {
  Base::OnCreate();
  btnBack->SetDelegateOnClick({this, &UIEpisodePanel::GoBack});
  btnFold->SetDelegateOnClick({this, [this] {
                                 if (!isAnimation && isSelectedEpisode) FoldEpisodeUI();
                               }});
}

// The row reaches both edges of the frame at any width of the window, not only at 16:9. While an episode is open the
// others wait beside it, just outside the 16:9 frame, which the clip then keeps to.
void UIEpisodePanel::Update() {
  if (!rowClip) return;
  const float frame = UiRoot::Area(ScreenArea::Frame).Width();
  rowClip->size.x = isSelectedEpisode ? std::min(frame, UiRoot::kWidth) : frame;
  // A window resized while the row rests: the row follows its left edge. An open episode keeps its place until it
  // folds.
  if (const float shift = RowShift(); shift != rowShift && !isSelectedEpisode && !isAnimation) {
    objEpisodes->SetLocalX(objEpisodes->LocalPosition().x + shift - rowShift);
    rowShift = shift;
  }
}

void UIEpisodePanel::Open(const std::string& option) {
  Init();
  isAnimation = false;
  isSelectedEpisode = false;
  totalEpisodeCount = Tables().GetEpisodeDataCount();
  ReadOption(option);
  objCover->SetActive(true);
  lblTitle->SetText(TextDataManager::GetText("UI_EPISODE_TITLE"));
  uiEpisodeChapter->Init();
  rowShift = RowShift();
  objEpisodes->SetLocalPosition(kRowX + rowShift, 0);
  rowBuilding.Restart(BuildRow());
}

// ---- The preselection

void UIEpisodePanel::ReadOption(const std::string& option) {
  initEpisodeIndex = initEpisodeChapterIndex = initEpisodeStageIndex = -1;
  firstEpisodeIndex = 0;
  const GameData& data = GameData::Get();
  const std::vector<std::string> parts = Split(option, '@');

  std::string target;
  if (parts[0] != "CLEAR") {
    target = parts[0];
  } else {
    const std::string cleared = parts.size() >= 2 ? parts[1] : "";
    const auto stages = data.GetTotalEpisodeStageDatas();
    const auto at = std::ranges::find_if(stages, [&](const auto& stage) { return stage->id == cleared; });
    const bool lastOfChapter =
        at != stages.end() &&
        (std::next(at) == stages.end() || WithoutLastDigit((*std::next(at))->id) != WithoutLastDigit(cleared));
    bool fromStart = false;
    // The chapter is done: the first chapter that the player may open free comes next, or else whatever is still to
    // clear.
    if (lastOfChapter) {
      fromStart = true;
      for (const auto& chapter : data.GetTotalEpisodeChapterDatas()) {
        if (chapter->isLock && chapter->IsUnlockFree()) {
          target = chapter->id;
          fromStart = false;
          break;
        }
      }
    }
    if (target.empty()) {
      bool passed = fromStart;
      for (const auto& stage : stages) {
        if (passed && !stage->isClear) {
          target = stage->id;
          break;
        }
        if (stage->id == cleared) passed = true;
      }
    }
  }
  if (target.empty()) return;

  const std::vector<std::string> ids = Split(target, '_');
  initEpisodeIndex = Util::ParseInt(ids[0]) - 1;
  if (ids.size() >= 2) initEpisodeChapterIndex = Util::ParseInt(ids[1]) - 1;
  if (ids.size() >= 3) {
    const auto stage = data.GetEpisodeStageData(ids[0] + "_" + ids[1] + "_" + ids[2]);
    if (stage && !stage->isLock) initEpisodeStageIndex = Util::ParseInt(ids[2]) - 1;
  }
  // An id that names no episode or chapter of the tables opens the row without a preselection.
  if (initEpisodeIndex < 0 || initEpisodeIndex >= totalEpisodeCount ||
      (initEpisodeChapterIndex >= std::ssize(data.GetEpisodeChapterDatas(initEpisodeIndex)))) {
    initEpisodeIndex = initEpisodeChapterIndex = initEpisodeStageIndex = -1;
    return;
  }
  firstEpisodeIndex = initEpisodeIndex > kVisibleButtons - 1 ? initEpisodeIndex - (kVisibleButtons - 1) : 0;
}

// ---- The row

// The cards' places in the row are counted from the row's start, wherever the frame puts it: an open episode and the
// cards beside it stand where they would at 16:9, beside the chapter's view.
float UIEpisodePanel::GetRelativeValue() const { return kButtonStep * firstEpisodeIndex - rowShift; }

float UIEpisodePanel::ContainerX() const { return kRowX - GetRelativeValue(); }

Task UIEpisodePanel::BuildRow() {
  // No card is seen before the row enters: the template and its copies would show a frame of their bare plates.
  for (const Ref<UIContentEpisode>& episode : uiEpisodes) episode->SetActive(false);
  while (std::ssize(uiEpisodes) < totalEpisodeCount) {
    const Node& first = uiEpisodes.front()->GetNode();
    const Ref<Node> copy = first.Clone(first.Parent());
    copy->SetLocalScale(1, 1);
    uiEpisodes.push_back(copy->GetComponent<UIContentEpisode>());
  }
  co_await NextFrame();

  for (int i = 0; i < std::ssize(uiEpisodes); ++i) {
    uiEpisodes[i]->HideWidgets();
    uiEpisodes[i]->StopImmediate();
    uiEpisodes[i]->SetActive(i < kVisibleButtons && i < totalEpisodeCount);
  }
  const int entering = std::min<int>(kVisibleButtons, std::min<int>(std::ssize(uiEpisodes), totalEpisodeCount));
  for (const Interval span(kRowEntrySeconds); span.IsRunning(); co_await NextFrame()) {
    const float r = MathDatas::easeIn(span.Elapsed(), 0, 1, 2, kRowEntrySeconds);
    for (int i = 0; i < entering; ++i) {
      uiEpisodes[i]->GetNode().SetLocalPosition(std::lerp(kRowEntryFrom, kButtonStep * i, r), 0);
    }
  }
  RefreshEpisodesImmediate();
  for (int i = 0; i < totalEpisodeCount && i < std::ssize(uiEpisodes); ++i) uiEpisodes[i]->StartInitAnimation();

  if (initEpisodeIndex < 0) {
    objCover->SetActive(false);
    co_return;
  }
  co_await Seconds(kPreselectDelay);
  objCover->SetActive(false);
  MoveEpisodeButtonsImmediate();
  ExpandEpisodeUI(initEpisodeIndex, initEpisodeChapterIndex, initEpisodeStageIndex);
}

void UIEpisodePanel::RefreshEpisodesImmediate() {
  for (int i = 0; i < std::ssize(uiEpisodes); ++i) {
    const bool shown = i < totalEpisodeCount;
    uiEpisodes[i]->SetActive(shown);
    if (!shown) continue;
    uiEpisodes[i]->StopImmediate();
    uiEpisodes[i]->GetNode().SetLocalPosition(kButtonStep * i, 0);
    uiEpisodes[i]->ShowWidgets();
    uiEpisodes[i]->RefreshData(i);
  }
}

void UIEpisodePanel::MoveEpisodeButtonsImmediate() { objEpisodes->SetLocalPosition(ContainerX(), 0); }

// ---- Opening and folding an episode

void UIEpisodePanel::ExpandEpisodeUI(int episodeIndex, int chapterIndex, int stageIndex) {
  if (isAnimation || isSelectedEpisode) return;
  isAnimation = true;
  isSelectedEpisode = true;
  selectedIndex = episodeIndex;
  uiEpisodeChapter->ShowChapter(episodeIndex, chapterIndex, stageIndex);
  for (int i = 0; i < totalEpisodeCount && i < std::ssize(uiEpisodes); ++i) {
    if (i < episodeIndex) uiEpisodes[i]->GoLeft();
    if (i == episodeIndex) uiEpisodes[i]->GoSelected();
    if (i > episodeIndex) uiEpisodes[i]->GoRight();
  }
  CallAfter(kExpandSeconds, {this, [this] { isAnimation = false; }});
}

void UIEpisodePanel::FoldEpisodeUI() {
  isAnimation = true;
  isSelectedEpisode = false;
  uiEpisodeChapter->HideChapter();
  folding.Restart(FoldProcess());
}

Task UIEpisodePanel::FoldProcess() {
  const int opened = selectedIndex;
  if (opened >= 0 && opened < std::ssize(uiEpisodes)) uiEpisodes[opened]->GoBack();
  co_await Seconds(kFoldFollowSeconds);
  for (int i = 0; i < totalEpisodeCount && i < std::ssize(uiEpisodes); ++i) {
    if (i != opened) uiEpisodes[i]->GoBack();
  }
  co_await Seconds(kFoldSeconds);
  isAnimation = false;
}

void UIEpisodePanel::GoBack() {
  if (isAnimation) return;
  if (isSelectedEpisode) return FoldEpisodeUI();
  Lobby::Instance()->GoBack();
}

// ---- Paging

void UIEpisodePanel::Press(bool isPress) {
  if (isAnimation || isSelectedEpisode) return;
  const std::optional<float> x = PointerX(isPress);
  if (!x) return;
  if (isPress) {
    lastEventX = *x;
    return;
  }
  const float moved = lastEventX - *x;
  if (moved > kShortestSwipe) MoveEpisodeButtons(true);
  if (moved < -kShortestSwipe) MoveEpisodeButtons(false);
}

void UIEpisodePanel::MoveEpisodeButtons(bool isRight) {
  if (isRight && firstEpisodeIndex < std::ssize(uiEpisodes) - kVisibleButtons) ++firstEpisodeIndex;
  if (!isRight && firstEpisodeIndex > 0) --firstEpisodeIndex;
  paging.Restart(PageRow());
}

Task UIEpisodePanel::PageRow() {
  isAnimation = true;
  const float from = objEpisodes->LocalPosition().x;
  const float to = ContainerX();
  for (const Interval span(kPageSeconds); span.IsRunning(); co_await NextFrame()) {
    objEpisodes->SetLocalPosition(std::lerp(from, to, MathDatas::easeOut(span.Elapsed(), 0, 1, 2, kPageSeconds)), 0);
  }
  objEpisodes->SetLocalPosition(to, 0);
  isAnimation = false;
}

}  // namespace tambrel
