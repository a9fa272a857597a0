/*
 * Slides the list for one team place in and out, and writes the picked code into playSetting. A
 * tab click goes from OnClickTab to Open, which fills quickSettingDatas and starts BuildButtons
 * while the panel slides; a pick goes from OnSelectButton to RefreshLocalSetting and then Close.
 * Most methods depend on currentTab, which decides the place that is read and written and the kind
 * of objects listed. Open therefore sets it before anything else, and Close leaves it set until
 * the slide has ended.
 */
#include "screens/modes/quick_setting/ui_quick_setting.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/scroll_view.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/quick_setting/ui_quick_setting_button.h"
#include "screens/modes/quick_setting/ui_quick_setting_tab.h"
#include "ui/grow_pool.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

constexpr float kClosedX = -550;
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kButtonPitch = 80;
// A longer list is dragged. The strip behind a shorter one is drawn back, to end after its last button.
constexpr int kSlotsInView = 5;
constexpr float kFullStripX = -30;
constexpr float kEmptyStripX = -450;
constexpr float kStripY = -10;

// By TabType.
constexpr std::string PlaySetting::* kPlaceOfTab[] = {nullptr, &PlaySetting::character, &PlaySetting::ride,
                                                      &PlaySetting::pet, &PlaySetting::capsule};

// The strongest first, and the locked ones last.
bool ComesBefore(const QuickSettingData& a, const QuickSettingData& b) {
  // An open slot goes before a locked one. Two locked slots give false both ways, so they count as
  // equal and stable_sort keeps them in the order of the records.
  if (!a.isOpen || !b.isOpen) return a.isOpen;
  // The swapped sides sort level and awakening downwards, while the code sorts upwards to break
  // ties. Totals of 12 and 9 compare as 9 < 12, so the 12 comes first.
  return std::tuple(b.TotalLevel(), b.awakenCount, a.code) < std::tuple(a.TotalLevel(), a.awakenCount, b.code);
}

template <class Record>
std::vector<QuickSettingData> SortedSlots(const SharedList<Record>& records) {
  std::vector<QuickSettingData> slots;
  for (const auto& record : records) slots.emplace_back(*record);
  std::ranges::stable_sort(slots, ComesBefore);
  return slots;
}

}  // namespace

DEFINE_COMPONENT(UIQuickSetting) {
  FIELDS(btnCover, tabs, movingPanel, buttonsBackground, arrow, uiScrollView, buttonSrc);
}

void UIQuickSetting::OnStart() {
  btnCover->SetDelegateOnClick({this, &UIQuickSetting::Close});
  btnCover->SetButtonPressedScale(0);
  for (const Ref<UIQuickSettingTab>& tab : tabs) tab->onClickTab = {this, &UIQuickSetting::OnClickTab};
}

void UIQuickSetting::Init(PlaySetting team, SettingType type, bool showsLevels) {
  playSetting = std::move(team);
  settingType = type;
  isShowLevel = showsLevels;
  // Runs before the tabs are drawn, because it resets currentTab, which RefreshTabs hands to each
  // of them.
  CloseImmediate();
  RefreshTabs();
}

// Empty while no list is open, since None has a null entry in kPlaceOfTab. SetPlaySetting drops
// its write in that case.
std::string UIQuickSetting::GetSelectedSetting() const {
  const auto place = kPlaceOfTab[static_cast<int>(currentTab)];
  return place ? playSetting.*place : "";
}

void UIQuickSetting::SetPlaySetting(const std::string& id) {
  if (const auto place = kPlaceOfTab[static_cast<int>(currentTab)]) playSetting.*place = id;
}

// ---- Opening and closing

void UIQuickSetting::OnClickTab(Ref<Node> tab, TabType state) {
  if (movingPanel->IsMoving()) return;
  const float y = tab->LocalPosition().y;
  if (currentTab == state) {
    SetTweenData(y);
    Close();
  } else if (currentTab != TabType::None) {
    // The old list leaves at its own height.
    nextTab = state;
    // nextTab has to be set by now, as OnCompleteClose reads it to decide whether another list
    // follows. The new height is stored only after this call, ready for that Open.
    Close();
    SetTweenData(y);
  } else {
    SetTweenData(y);
    Open(state);
  }
}

void UIQuickSetting::SetTweenData(float y) {
  posClosed = {kClosedX, y, 0};
  posOpened = {0, y, 0};
}

void UIQuickSetting::Open(TabType state) {
  currentTab = state;
  // Cleared here, or the next close would find it still set and open this list again.
  nextTab = TabType::None;
  btnCover->SetActive(true);
  RefreshTabs();
  InitButtons();
  movingPanel->Move(posClosed, posOpened, kOpenSeconds, MathDatas::EASING::OUTBACK, 1);
  Lobby::Instance()->audioManager->PlaySound("SFX_COMMON_OPEN");
}

void UIQuickSetting::Close() {
  if (movingPanel->IsMoving()) return;
  movingPanel->Move(posOpened, posClosed, kCloseSeconds, MathDatas::EASING::OUT, 1,
                    {this, &UIQuickSetting::OnCompleteClose});
  Lobby::Instance()->audioManager->PlaySound("SFX_COMMON_CLOSE");
}

void UIQuickSetting::OnCompleteClose() {
  // Passing straight on to Open skips CloseImmediate, so the cover stays active between the two
  // lists.
  if (nextTab != TabType::None) return Open(nextTab);
  CloseImmediate();
  RefreshTabs();
}

// Closes without a slide and also finishes a normal close. It doesn't redraw the tabs, so Init and
// OnCompleteClose call RefreshTabs after it.
void UIQuickSetting::CloseImmediate() {
  currentTab = nextTab = TabType::None;
  btnCover->SetActive(false);
  movingPanel->StopImmediate();
  movingPanel->GetNode().SetLocalPosition(kClosedX, 0);
}

// ---- The list

void UIQuickSetting::InitButtons() {
  // CostumeSlots looks up the object now in the open tab's place, so currentTab must already be
  // the new tab.
  quickSettingDatas = settingType == SettingType::Costume ? CostumeSlots() : ObjectSlots();
  building.Restart(BuildButtons());
}

// The costumes keep the order of costumeDatas, unlike the sorted objects. An empty place or an
// unknown code gives an empty list.
std::vector<QuickSettingData> UIQuickSetting::CostumeSlots() const {
  const auto object = GameData::Get().GetObjectData(GetSelectedSetting());
  if (!object) return {};
  return {object->costumeDatas.begin(), object->costumeDatas.end()};
}

std::vector<QuickSettingData> UIQuickSetting::ObjectSlots() const {
  const GameData& data = GameData::Get();
  switch (currentTab) {
    case TabType::Character: return SortedSlots(data.characterDataList);
    case TabType::Ride: return SortedSlots(data.rideDataList);
    case TabType::Pet: return SortedSlots(data.petDataList);
    case TabType::Capsule: return SortedSlots(data.capsuleDataList);
    case TabType::None: break;
  }
  return {};
}

Task UIQuickSetting::BuildButtons() {
  const int count = std::ssize(quickSettingDatas);
  buttonSrc->SetActive(false);
  GrowPool(buttonList, buttonSrc, count, "UIQuickSettingButton");
  // The pool may hold more buttons than this list needs, left from a longer one; RefreshButtons
  // hides the surplus.
  for (int i = 0; i < std::ssize(buttonList); ++i) buttonList[i]->GetNode().SetLocalX(i * kButtonPitch);
  co_await NextFrame();

  const bool isDraggable = count > kSlotsInView;
  // Three slots put the strip at -450 + 3 * 80 = -210 and five at -50. From six on it stays at -30
  // and the list can be dragged.
  buttonsBackground->SetLocalPosition(isDraggable ? kFullStripX : kEmptyStripX + count * kButtonPitch, kStripY);
  arrow->SetActive(isDraggable);
  co_await NextFrame();

  // The buttons first: the scroll view measures those that are shown. Without this a strip's first opening, whose new
  // buttons are not shown yet, would leave its list starting in the middle of the strip with the last buttons cut off.
  RefreshButtons();
  uiScrollView->ResetPosition();
  uiScrollView->draggable = isDraggable;
}

void UIQuickSetting::OnSelectButton(std::string id) {
  // The choice is stored before closing, because the end of the slide resets currentTab and
  // SetPlaySetting would then have no place to write to.
  RefreshLocalSetting(id);
  Close();
}

void UIQuickSetting::RefreshLocalSetting(const std::string& id) {
  SetPlaySetting(id);
  RefreshTabs();
  RefreshButtons();
}

// ---- Drawing

void UIQuickSetting::RefreshTabs() {
  const std::vector<std::string> codes = playSetting.GetPlaySettingCodes();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (i < codes.size()) {
      // Tabs and codes are matched by index, so the order of `tabs` must follow that of
      // GetPlaySettingCodes.
      tabs[i]->RefreshTab(codes[i], currentTab, isShowLevel);
    } else {
      tabs[i]->SetActive(false);
    }
  }
}

void UIQuickSetting::RefreshButtons() {
  for (size_t i = 0; i < buttonList.size(); ++i) {
    if (i < quickSettingDatas.size()) {
      buttonList[i]->RefreshButton(quickSettingDatas[i], {this, &UIQuickSetting::OnSelectButton}, isShowLevel);
      // Must follow RefreshButton, which puts back the plain open or locked sprite and would wipe
      // the mark of the chosen slot.
      buttonList[i]->RefreshSelectSprite(GetSelectedSetting());
    } else {
      buttonList[i]->SetActive(false);
    }
  }
}

void UIQuickSetting::RefreshTabsChampionshipTodaySpecialBonusLevel() {
  for (const Ref<UIQuickSettingTab>& tab : tabs) tab->RefreshChampionshipTodaySpecialBonusLevel();
}

// RefreshButton writes the level without the bonus, so this has to be called again after each
// RefreshButtons.
void UIQuickSetting::RefreshButtonsChampionshipTodaySpecialBonusLevel() {
  for (const Ref<UIQuickSettingButton>& button : buttonList) button->RefreshChampionshipTodaySpecialBonusLevel();
}

}  // namespace tambrel
