/*
 * Shows the stages of one kind of practice, with the kind taken from the lobby's menu state
 * through a table of lists and titles. Open and the return half of a sideways drag take the same
 * path: LoadList, then Select, then RefreshAll. Select sets the index and the detail row together,
 * and the refresh methods draw from that pair, so it has to run before them. Play puts up the
 * transition first and sends the request from behind it; the reply then either launches the run or
 * leads back to the panel.
 */
#include "screens/modes/ui_practice_hurdle_panel.h"

#include <string_view>

#include "core/app/math_datas.h"
#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "records/tables/static_data.h"
#include "run/stage/game_start_manager.h"
#include "screens/modes/ui_practice_mission.h"
#include "screens/modes/ui_practice_npc.h"
#include "screens/modes/ui_practice_tab.h"
#include "ui/interval.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_play_movie.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr float kMoveSeconds = 0.25f;
constexpr float kPauseBeforeReturn = 0.1f;

// Where each block rests, and how far it travels to come in or go out.
constexpr Vec2 kLeftAtRest{-428, -39};
constexpr Vec2 kRightAtRest{428, -268};
constexpr Vec2 kTopAtRest{-14, 65};
constexpr Vec2 kBottomAtRest{-14, -214};
constexpr Vec2 kNpcAtRest{356, -160};
constexpr float kBlockTravel = 500;
constexpr float kNpcOutX = 856;

// The list is named by a pointer to member, so it is looked up in GameData at each load and the
// table can stay constexpr.
struct PracticeList {
  Lobby::MenuState state;
  SharedList<PracticeData> GameData::* stages;
  std::string_view titleKey;
};

constexpr PracticeList kLists[] = {
    {Lobby::MenuState::PracticePattern, &GameData::patternPracticeDatas, "UI_PRACTICE_TITLE_PATTERN"},
    {Lobby::MenuState::PracticeCharacter, &GameData::characterPracticeDatas, "UI_PRACTICE_TITLE_CHARACTER"},
    {Lobby::MenuState::PracticeHurdle, &GameData::hurdlePracticeDatas, "UI_PRACTICE_TITLE_HURDLE"},
};

// The selected costume of the object that the column names; empty when the player's store lacks it.
template <class Record>
std::string CostumeOf(const std::shared_ptr<Record>& record) {
  return record ? record->GetCurrentSelectedCostume() : "";
}

}  // namespace

DEFINE_COMPONENT(UIPracticeHurdlePanel) {
  FIELDS(lblTitle, uiScrollView, uiCustomGrid, uiPracticeTabs, lblMovie, uiPlayMovie, lblMission, sprMission,
         lblMissionName, uiMissions, uiPracticeNpc, btnPlay, lblPlay, lblDailyGold, objLeft, objRight, objTop,
         objBottom, objNPC, objBubble);
}

void UIPracticeHurdlePanel::OnStart() {
  Base::OnStart();
  btnPlay->SetPlaySound("SFX_UI_START");
  btnPlay->SetDelegateOnClick({this, &UIPracticeHurdlePanel::OnClickPlay});
}

void UIPracticeHurdlePanel::Open(bool isAnimation) {
  Init();
  LoadList();
  int selected = 0;
  // A reference, so the clear() below empties the stored id itself: the stage it names is selected
  // for this opening alone. An empty id, or one that is not in the list, leaves the first stage
  // selected.
  std::string& played = GamePlayData::Get().practiceID;
  for (int i = 0; !played.empty() && i < std::ssize(practiceDatas); ++i) {
    if (practiceDatas[i]->id == played) {
      selected = i;
      break;
    }
  }
  Select(selected);
  played.clear();

  SetCaptions({{lblMovie, "UI_PRACTICE_MOVIE"}, {lblMission, "UI_PRACTICE_MISSION"}, {lblPlay, "TEXT_COMMON_START"}});
  lblDailyGold->SetText(GameData::Get().GetDailyGoldText());
  RefreshAll(true);

  // Without the animation this branch must set by hand all that AppearProcess ends with. The
  // motion is stopped first, or a running one would go on moving the blocks, and touch is turned
  // on because a stopped DisappearProcess would have left it off.
  if (isAnimation) {
    motion.Restart(AppearProcess(true));
  } else {
    motion.Stop();
    PlaceBlocksAtRest();
    objNPC->SetLocalPosition(kNpcAtRest.x, kNpcAtRest.y);
    objBubble->SetActive(true);
    Lobby::Instance()->SetTouchable(true);
  }
}

// Redraws the current selection from the list as LoadList left it, without moving the scroll
// position or playing the coach's voice. That is why a tap on a tab uses this and not RefreshAll.
void UIPracticeHurdlePanel::RefreshPanel() {
  RefreshTabs(false);
  RefreshMovie();
  RefreshMissions();
  RefreshNpc(false);
}

void UIPracticeHurdlePanel::LoadList() {
  const Lobby::MenuState state = Lobby::Instance()->GetMenuState();
  for (const PracticeList& list : kLists) {
    if (list.state != state) continue;
    // The panel keeps its own vector of shared pointers, so the stages it shows stay alive even if
    // GameData replaces its list.
    practiceDatas = GameData::Get().*list.stages;
    titleKey = list.titleKey;
  }
  lblTitle->SetText(titleKey.empty() ? "" : TextDataManager::GetText(titleKey));
}

// An index outside the list falls back to 0 with no detail row. With an empty list, Select(0)
// gives index 0 and a null row, which the refresh methods and the play button take as nothing to
// start.
void UIPracticeHurdlePanel::Select(int index) {
  const bool has = index >= 0 && index < std::ssize(practiceDatas);
  nowTabIndex = has ? index : 0;
  practiceDetailData = has ? Tables().GetPracticeData(practiceDatas[index]->id) : nullptr;
}

void UIPracticeHurdlePanel::RefreshAll(bool withSound) {
  RefreshTabs(true);
  RefreshMovie();
  RefreshMissions();
  RefreshNpc(withSound);
}

// ---- The column of stages

void UIPracticeHurdlePanel::RefreshTabs(bool reposition) { tabRefresh.Restart(RefreshTabsProcess(reposition)); }

// The pool of tabs only grows. One tab and seven stages make six copies; five stages afterwards
// leave the last two tabs hidden, ready for a longer list.
Task UIPracticeHurdlePanel::RefreshTabsProcess(bool reposition) {
  // The scene must supply at least one tab, since the first is the pattern for the copies.
  const Node& first = uiPracticeTabs.front()->GetNode();
  while (uiPracticeTabs.size() < practiceDatas.size()) {
    const Ref<Node> copy = first.Clone(first.Parent());
    copy->SetLocalPosition(0, 0);
    copy->SetLocalScale(1, 1);
    copy->SetName(Format("UIPracticeTab: {0}", static_cast<int>(uiPracticeTabs.size())));
    uiPracticeTabs.push_back(copy->GetComponent<UIPracticeTab>());
  }
  co_await NextFrame();

  // Counted after the wait, so the tabs show the list and selection as they are in this frame, not
  // as they were when the task began.
  const int count = std::ssize(practiceDatas);
  for (int i = 0; i < std::ssize(uiPracticeTabs); ++i) {
    const Ref<UIPracticeTab>& tab = uiPracticeTabs[i];
    tab->SetActive(i < count);
    if (i < count) tab->RefreshData(i, practiceDatas[i], {this, &UIPracticeHurdlePanel::OnClickPracticeTab});
    // Comes after RefreshData, because the tab colours its stars from the stage it was given
    // there.
    tab->SetToggle(i == nowTabIndex);
  }
  // A tap on a tab ends here, so the column stays where the player scrolled it. Of seven stages,
  // index 3 gives 6 < 7 and the top, index 4 gives 8 and the bottom.
  if (!reposition) co_return;
  // Half of an odd count lies between two tabs: the middle one of seven is in the upper half.
  uiScrollView->contentPivot = 2 * nowTabIndex < count ? Pivot::Top : Pivot::Bottom;
  uiCustomGrid->Reposition();
  uiScrollView->ResetPosition();
}

void UIPracticeHurdlePanel::OnClickPracticeTab(int index) {
  Select(index);
  RefreshPanel();
}

// ---- The chosen stage

void UIPracticeHurdlePanel::RefreshMovie() {
  if (practiceDetailData) uiPlayMovie->StartPlayMovie(practiceDetailData->movies);
}

void UIPracticeHurdlePanel::RefreshMissions() {
  // An empty list has no stage to show or start.
  const std::shared_ptr<PracticeData> stage =
      nowTabIndex < std::ssize(practiceDatas) ? practiceDatas[nowTabIndex] : nullptr;
  // The same condition that OnClickPlay and RequestPlay test before they go on.
  const bool canStart = stage && practiceDetailData;
  btnPlay->SetButtonEnabled(canStart);
  if (const Ref<Image> face = btnPlay->GetNode().GetComponent<Image>()) {
    face->SetSprite(canStart ? "Button_Sun" : "Button_Disabled");
  }
  sprMission->SetActive(practiceDetailData != nullptr);
  lblMissionName->SetActive(practiceDetailData != nullptr);
  // Zero without a detail row, so the loop below never dereferences a null one. Missions beyond
  // the number of widgets are not shown.
  const int shown = stage && practiceDetailData ? std::ssize(stage->missionDatas) : 0;
  for (int i = 0; i < std::ssize(uiMissions); ++i) {
    uiMissions[i]->SetActive(i < shown);
    if (i < shown) uiMissions[i]->RefreshData(stage->missionDatas[i], *practiceDetailData);
  }
  if (!practiceDetailData) return;
  sprMission->SetSprite(practiceDetailData->missionIcon);
  lblMissionName->SetText(TextDataManager::GetText(practiceDetailData->missionTitle));
}

void UIPracticeHurdlePanel::RefreshNpc(bool withSound) {
  uiPracticeNpc->Init(practiceDetailData ? practiceDetailData->npcTexts : TextList{}, withSound);
}

// ---- The start

void UIPracticeHurdlePanel::OnClickPlay() {
  if (!practiceDetailData || nowTabIndex >= std::ssize(practiceDatas)) return;
  SceneManager& scenes = *SceneManager::Instance();
  scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_NORMAL, SceneManager::LOADING_TIP_NORMAL_DEFAULT);
  scenes.ShowCubeTransition({this, &UIPracticeHurdlePanel::RequestPlay}, TransitionColorType::YELLOW);
}

void UIPracticeHurdlePanel::RequestPlay() {
  // Tested again because this runs as the transition's callback, later than the tap that was
  // checked in OnClickPlay.
  if (!practiceDetailData || nowTabIndex >= std::ssize(practiceDatas)) return;
  // The stage chooses the team; the player's costumes dress it.
  const GameData& data = GameData::Get();
  // The setting is a member that outlives this call, since launch reads it when the reply comes.
  // It is reset so that nothing stays from the previous request.
  playSetting = {};
  playSetting.character = CostumeOf(data.GetCharacterData(practiceDetailData->character));
  playSetting.ride = CostumeOf(data.GetRideData(practiceDetailData->ride));
  playSetting.pet = CostumeOf(data.GetPetData(practiceDetailData->pet));
  playSetting.capsule = CostumeOf(data.GetCapsuleData(practiceDetailData->capsule));

  // The row is captured by value, so the run that starts is the one requested even if the
  // selection changes before the reply.
  const PracticeDetailData* row = practiceDetailData;
  const auto launch = [this, row] { GameStartManager::Instance()->StartPracticeGame(*row, playSetting); };
  const auto stay = [](const P_Popup& error) {
    // The transition still covers the panel at this point, so the popup's callback has to take it
    // away.
    UISystemPopup::Instance()->Open(error.text, [] { SceneManager::Instance()->HideCubeTransition(); });
  };
  WebServer::Instance()->SendPlayPractice(practiceDatas[nowTabIndex]->id, playSetting, {this, launch}, {this, stay});
}

// ---- The blocks' motions

void UIPracticeHurdlePanel::PlaceBlocksAtRest() {
  objLeft->SetLocalPosition(kLeftAtRest.x, kLeftAtRest.y);
  objRight->SetLocalPosition(kRightAtRest.x, kRightAtRest.y);
  objTop->SetLocalPosition(kTopAtRest.x, kTopAtRest.y);
  objBottom->SetLocalPosition(kBottomAtRest.x, kBottomAtRest.y);
}

// Open passes true with the list already loaded. After a drag it is false, and the new list is
// loaded here, while the blocks are out of place, starting at its first stage and without the
// voice.
Task UIPracticeHurdlePanel::AppearProcess(bool withNPC) {
  if (!withNPC) {
    LoadList();
    Select(0);
    RefreshAll(false);
  }
  // On opening, the coach waits 500 to the right of its place, at 856 instead of 356, with its
  // bubble hidden until it arrives. After a drag it does not move.
  objNPC->SetLocalPosition(withNPC ? kNpcOutX : kNpcAtRest.x, kNpcAtRest.y);
  objBubble->SetActive(!withNPC);

  for (const Interval span(kMoveSeconds); span.IsRunning(); co_await NextFrame()) {
    const auto ease = [&span](float from, float to) {
      // The easing takes a start and a change, hence to - from. The left block runs from -928 to
      // -428, the top one from 565 to 65.
      return MathDatas::easeOutBack(span.Elapsed(), from, to - from, 1, kMoveSeconds);
    };
    objLeft->SetLocalPosition(ease(kLeftAtRest.x - kBlockTravel, kLeftAtRest.x), kLeftAtRest.y);
    objRight->SetLocalPosition(ease(kRightAtRest.x + kBlockTravel, kRightAtRest.x), kRightAtRest.y);
    objTop->SetLocalPosition(kTopAtRest.x, ease(kTopAtRest.y + kBlockTravel, kTopAtRest.y));
    objBottom->SetLocalPosition(kBottomAtRest.x, ease(kBottomAtRest.y - kBlockTravel, kBottomAtRest.y));
  }
  // The loop ends once the time is up, without a step at exactly the end, so the final positions
  // are set here.
  PlaceBlocksAtRest();

  if (withNPC) {
    for (const Interval span(kMoveSeconds); span.IsRunning(); co_await NextFrame()) {
      objNPC->SetLocalPosition(
          MathDatas::easeOutBack(span.Elapsed(), kNpcOutX, kNpcAtRest.x - kNpcOutX, 1, kMoveSeconds), kNpcAtRest.y);
    }
    objNPC->SetLocalPosition(kNpcAtRest.x, kNpcAtRest.y);
    objBubble->SetActive(true);
  }
  Lobby::Instance()->SetTouchable(true);
}

void UIPracticeHurdlePanel::StartAnimationDisappearToLeft(Lobby::MenuState /*next*/) {
  motion.Restart(DisappearProcess(true));
}

void UIPracticeHurdlePanel::StartAnimationDisappearToRight(Lobby::MenuState /*next*/) {
  motion.Restart(DisappearProcess(false));
}

Task UIPracticeHurdlePanel::DisappearProcess(bool toLeft) {
  Lobby::Instance()->SetTouchable(false);
  // The left column always leaves to the left; the rest go the way of the drag.
  const float rightTo = toLeft ? -1072 : 1928;
  // Each target lies 1500 from rest: 428 - 1500 = -1072 and -14 - 1500 = -1514, or the same
  // distance to the right. The bottom block shares this target because it rests at the same x as
  // the top one.
  const float topTo = toLeft ? -1514 : 1486;
  // Rate 0 is at rest and 1 is fully out. Halfway to the left, the left block stands at -678 and
  // the right one at -322.
  const auto place = [&](float rate) {
    const auto at = [rate](float from, float to) { return from + (to - from) * rate; };
    objLeft->SetLocalPosition(at(kLeftAtRest.x, kLeftAtRest.x - kBlockTravel), kLeftAtRest.y);
    objRight->SetLocalPosition(at(kRightAtRest.x, rightTo), kRightAtRest.y);
    objTop->SetLocalPosition(at(kTopAtRest.x, topTo), kTopAtRest.y);
    objBottom->SetLocalPosition(at(kBottomAtRest.x, topTo), kBottomAtRest.y);
  };
  for (const Interval span(kMoveSeconds); span.IsRunning(); co_await NextFrame()) {
    place(MathDatas::easeOut(span.Elapsed(), 0, 1, 1, kMoveSeconds));
  }
  place(1);
  co_await Seconds(kPauseBeforeReturn);
  // Awaited inside this task, so the way out and the way back are one motion, and touch stays off
  // until the return has finished.
  co_await AppearProcess(false);
}

}  // namespace tambrel
