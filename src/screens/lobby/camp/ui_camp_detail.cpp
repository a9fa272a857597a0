/*
 * Drives the pane that describes one object, choosing which of four pages is visible and keeping
 * the header, tabs and badges in step with it. RefreshData stores the object and costume, then
 * RefreshState picks the page, redraws the tabs and fills the page through RefreshPage. Tab clicks
 * and swipes both end in RefreshState followed by SlidePages, in that order, because RefreshState
 * hides and recentres the pages that the slide then moves. The refresh methods share objData and
 * state, and apart from RefreshData they expect an object to be present.
 */
#include "screens/lobby/camp/ui_camp_detail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "records/tables/parsing.h"
#include "screens/lobby/camp/ui_camp_ability.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

using State = UICampDetail::State;

// A release this far from its press, as a fraction of the screen's width, or less, is a tap and turns no page.
constexpr float kLeastSwipe = 0.05f;
// Where a page that slides out goes, and where one that slides in comes from.
constexpr float kSlideX = 1500;
// The tabs stand this far apart, and further on either side of the chosen one.
constexpr float kTabGap = 122;
// Used instead of kTabGap for one of the gaps in RefreshTabPlaces, which makes it 10 units wider.
constexpr float kChosenTabGap = 132;
// How far below the current tab's position its effect is placed.
constexpr float kTabEffectBelow = 32;

// The order in which swipes and slides take the pages.
constexpr std::array kPageOrder{State::ABILITY, State::EQUIPMENT, State::COSTUME, State::INFO};

// Turns a page into its position from 0 to 3, so that neighbours and slide directions can be
// worked out. COMINGSOON is not in the order and gives -1.
int OrderOf(State page) {
  for (size_t i = 0; i < kPageOrder.size(); ++i) {
    if (kPageOrder[i] == page) return static_cast<int>(i);
  }
  return -1;
}

// Of the pointer that has just gone down, or up, across the screen's width.
std::optional<float> PointerX(bool pressed) {
  // Takes the first pointer whose press or release matches. When none does, the result is empty
  // and the caller ignores the event.
  for (const Pointer& pointer : Input::Pointers()) {
    if (pressed ? pointer.pressed : pointer.released) return pointer.position.x / Screen::Size().x;
  }
  return std::nullopt;
}

void PlayHorizontalSound() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->audioManager) lobby->audioManager->PlaySound("SFX_UI_HORIZONTAL");
}

// On a selected tab the badge is smaller and sits closer in and higher up than on an unselected
// one.
void PlaceBadge(Image& badge, bool isTabSelected) {
  badge.GetNode().SetLocalPosition(isTabSelected ? Vec3(-18, 26, 0) : Vec3(-28, 19, 0));
  badge.SetSize(isTabSelected ? Vec2(8) : Vec2(10));
}

}  // namespace

DEFINE_COMPONENT(UICampDetail) {
  FIELDS(lblObjecyType, lblCostumeName, objAwaken, lblAwaken, lblLevel, lblEquipment, lblObjectName, tgAbility,
         tgEquipment, tgCostume, tgInfo, objComingSoon, lblComingSoon, uiCampAbility, uiCampEquipment, uiCampCostume,
         uiCampInfo, collider);
  // A template may leave these out, so each one is tested before it is used.
  OPTIONAL_FIELDS(uiEffectBackground, uiEffectTab, uiEffectComingSoon, sprCostumeBadge, sprEquipmentBadge);
}

void UICampDetail::OnStart() {
  // Handlers here and captions in kTabTexts are paired by index, so both arrays must keep the same
  // order.
  const std::array<std::pair<Ref<UICustomToggle>, void (UICampDetail::*)()>, 4> tabs{{
      {tgAbility, &UICampDetail::OnClickAbility},
      {tgEquipment, &UICampDetail::OnClickEquipment},
      {tgCostume, &UICampDetail::OnClickCostume},
      {tgInfo, &UICampDetail::OnClickInfo},
  }};
  constexpr std::array<std::string_view, 4> kTabTexts{"UI_CAMP_DETAIL_TAB_ABILITY", "UI_CAMP_DETAIL_TAB_EQUIPMENT",
                                                      "UI_CAMP_DETAIL_TAB_COSTUME", "UI_CAMP_DETAIL_TAB_INFO"};
  for (size_t i = 0; i < tabs.size(); ++i) {
    const auto& [tab, onClick] = tabs[i];
    tab->SetDelegateOnClick({this, onClick});
    tab->SetBtnText(TextDataManager::GetText(kTabTexts[i]));
    tab->SetButtonPressedScale(0);
  }
  lblComingSoon->SetText(TextDataManager::GetText("UI_CAMP_DETAIL_COMING_SOON_DESC"));
  PointerListener::Of(collider->GetNode()).onPress = {this,
                                                      [this](Ref<Node>, bool pressed) { OnPressDetector(pressed); }};
}

void UICampDetail::RefreshData(bool isInitialize, std::shared_ptr<ObjectBaseData> data, std::string costume,
                               std::string_view stateName) {
  // The new object and costume are stored before anything is drawn, because the refresh methods
  // read them from the members.
  objData = std::move(data);
  selectedCostume = std::move(costume);
  // Every method called below this check dereferences objData, so the empty case has to finish
  // here. Disabling the collider also stops swipes while there is nothing to turn.
  if (!objData) {
    // An empty ring: nothing to describe.
    for (const State page : kPageOrder) {
      if (const Ref<UICampDetailBase> pane = GetPage(page)) pane->SetActive(false);
    }
    objComingSoon->SetActive(false);
    collider->SetEnabled(false);
    return;
  }
  RefreshName();
  State page = state;
  if (isInitialize) page = Util::ParseEnum(std::string(stateName), State::ABILITY);
  RefreshState(page);
}

// Shows one page, or the notice for an object that is still to come. In the second case the
// requested page is dropped and state stays unchanged, so only the local variable shown says
// COMINGSOON.
void UICampDetail::RefreshState(State page) {
  State shown = State::COMINGSOON;
  if (objData->isComingSoon) {
    // The page stays as the player left it, for the next object that is in the game.
    collider->SetEnabled(false);
  } else {
    state = shown = page;
    collider->SetEnabled(true);
  }
  // Must follow the assignment to state, which the tabs and badges read to find the current page.
  RefreshTabs();

  objComingSoon->SetActive(false);
  if (uiEffectComingSoon) uiEffectComingSoon->Init();
  for (const State each : kPageOrder) {
    const Ref<UICampDetailBase> pane = GetPage(each);
    if (!pane) continue;
    // Every page is hidden and brought back to the centre, since an earlier slide can have left
    // one at 1500 or -1500.
    pane->SetActive(false);
    pane->GetNode().SetLocalPosition(Vec3(0));
  }

  if (shown == State::COMINGSOON) {
    objComingSoon->SetActive(true);
    if (uiEffectComingSoon) uiEffectComingSoon->StartEffect(false);
    return;
  }
  if (const Ref<UICampDetailBase> pane = GetPage(shown)) {
    // The page is made active before it is filled.
    pane->SetActive(true);
    pane->RefreshPage(objData, selectedCostume);
  }
}

// Writes the header texts and then places them by their widths, so the texts must be set before
// the positions are computed. The first character of the ID picks the object type's caption.
void UICampDetail::RefreshName() {
  const std::string& id = objData->id;
  lblObjecyType->SetText(TextDataManager::GetText(Format("UI_CAMP_DETAIL_OBJECT_TYPE_{0}", id.substr(0, 1))));
  // Without an open object or a chosen costume, the prefix falls back to the costume whose ID ends
  // in _C1.
  const bool wearsChoice = objData->isOpen && !selectedCostume.empty();
  const FontStyle nameStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  lblCostumeName->fontStyle = lblObjectName->fontStyle = nameStyle;
  lblCostumeName->SetText(UIUtil::GetCostumePrefix(wearsChoice ? selectedCostume : id + "_C1"));
  lblObjectName->SetText(UIUtil::GetObjectNameText(id));
  lblAwaken->SetText(std::to_string(objData->awakenCount));
  lblLevel->SetText(Format("Lv.{0}", objData->level));
  lblEquipment->SetText(objData->equipmentLevel >= 1 ? Format("+{0}", objData->equipmentLevel) : std::string());

  // Right to left from the object's name, each label's right edge at its place.
  const Vec3 name = lblObjectName->GetNode().LocalPosition();
  // Suppose the name is at x 400 and 100 wide, the equipment label 30 wide and the level label 50
  // wide. Equipment goes to 400 - 103 = 297, the level to 297 - 32 = 265 and the awaken mark to
  // 265 - 75 = 190. With no equipment level, the level label goes straight to 400 - 105 = 295.
  float levelX = name.x - (lblObjectName->Width() + 5);
  float levelY = name.y;
  if (objData->equipmentLevel >= 1) {
    const float equipmentX = name.x - (lblObjectName->Width() + 3);
    lblEquipment->GetNode().SetLocalPosition(Vec3(equipmentX, 138, lblEquipment->GetNode().LocalPosition().z));
    levelX = equipmentX - (lblEquipment->Width() + 2);
    levelY = 144;
  }
  lblLevel->GetNode().SetLocalPosition(Vec3(levelX, levelY, lblLevel->GetNode().LocalPosition().z));
  objAwaken->SetLocalPosition(Vec3(levelX - (lblLevel->Width() + 25), 150, objAwaken->LocalPosition().z));
  const Vec3 costume = lblCostumeName->GetNode().LocalPosition();
  lblObjecyType->GetNode().SetLocalPosition(
      Vec3(costume.x - (lblCostumeName->Width() + 5), 188, lblObjecyType->GetNode().LocalPosition().z));
}

// Brings the tabs, effects and badges in line with state. For an object still to come all tabs are
// disabled and unselected, although state keeps the last page.
void UICampDetail::RefreshTabs() {
  const bool isComingSoon = objData->isComingSoon;
  for (const State page : kPageOrder) {
    const Ref<UICustomToggle> tab = page == State::ABILITY     ? tgAbility
                                    : page == State::EQUIPMENT ? tgEquipment
                                    : page == State::COSTUME   ? tgCostume
                                                               : tgInfo;
    tab->SetButtonEnabled(!isComingSoon);
    tab->SetToggle(!isComingSoon && page == state);
  }
  // Has to run before the tab effect is placed, because the effect copies the current tab's
  // position.
  RefreshTabPlaces();

  if (uiEffectBackground) {
    uiEffectBackground->Init();
    uiEffectBackground->StartEffect(false);
  }
  if (uiEffectTab) {
    // Resetting comes before the check, so an object still to come leaves the effect reset and not
    // started.
    uiEffectTab->Init();
    if (!isComingSoon) {
      const Ref<UICustomToggle> current = state == State::EQUIPMENT ? tgEquipment
                                          : state == State::COSTUME ? tgCostume
                                          : state == State::INFO    ? tgInfo
                                                                    : tgAbility;
      uiEffectTab->StartEffect(false);
      uiEffectTab->GetNode().SetLocalPosition(current->GetNode().LocalPosition() - Vec3(0, kTabEffectBelow, 0));
    }
  }
  RefreshBadges();
}

void UICampDetail::RefreshTabPlaces() {
  const bool isComingSoon = objData->isComingSoon;
  const auto gap = [&](State after) { return !isComingSoon && state == after ? kChosenTabGap : kTabGap; };
  // The ability tab is the fixed anchor; each later tab is placed from the one before, so a change
  // to one gap shifts all the tabs after it.
  Vec3 place = tgAbility->GetNode().LocalPosition();
  place.x += gap(State::EQUIPMENT);
  tgEquipment->GetNode().SetLocalPosition(place);
  place.x += gap(State::ABILITY);
  tgCostume->GetNode().SetLocalPosition(place);
  place.x += gap(State::COSTUME);
  tgInfo->GetNode().SetLocalPosition(place);
}

// Shows the costume badge while any collection has a reward to take, and the equipment badge while
// any piece is on the new list and its page is not current. Viewing the equipment page also
// removes entries from that list, so this method changes shared game data as well as the display.
void UICampDetail::RefreshBadges() {
  const bool isComingSoon = objData->isComingSoon;
  const std::string& id = objData->id;
  if (sprCostumeBadge) {
    bool isReceptible = false;
    if (!isComingSoon) {
      for (const CostumeCollectionData& collection : GameData::Get().GetCostumeCollectionDatas(id)) {
        isReceptible = isReceptible || collection.IsReceptible();
      }
    }
    sprCostumeBadge->SetActive(isReceptible);
    if (isReceptible) PlaceBadge(*sprCostumeBadge, state == State::COSTUME);
  }
  if (sprEquipmentBadge) {
    // A reference and not a copy, so the erasing below takes effect in GameData.
    std::vector<std::string>& newEquipment = GameData::Get().newEquipmentList;
    bool isNew = false;
    if (!isComingSoon) {
      for (const EquipmentData& equipment : objData->equipmentDatas) {
        isNew = isNew || std::ranges::find(newEquipment, equipment.id) != newEquipment.end();
      }
    }
    const bool isShown = isNew && state != State::EQUIPMENT;
    if (isNew && state == State::EQUIPMENT) {
      // The player has now seen the object's new pieces.
      for (size_t i = newEquipment.size(); i-- > 0;) {
        if (newEquipment[i].starts_with(id)) newEquipment.erase(newEquipment.begin() + static_cast<ptrdiff_t>(i));
      }
    }
    sprEquipmentBadge->SetActive(isShown);
    if (isShown) PlaceBadge(*sprEquipmentBadge, false);
  }
}

void UICampDetail::ChangePage(State page) {
  if (!objData || page == state) return;
  // Saved first because RefreshState overwrites state, and the slide needs to know the page being
  // left.
  beforeState = state;
  RefreshState(page);
  if (OrderOf(beforeState) >= 0) SlidePages(beforeState, page);
}

// Sends the old page out on one side while the new one comes in from the other. From ABILITY to
// COSTUME the order rises from 0 to 2, so the old page goes to -1500 and the new one starts at
// 1500; going back swaps the signs.
void UICampDetail::SlidePages(State from, State to) {
  const float direction = OrderOf(to) > OrderOf(from) ? 1.0f : -1.0f;
  if (const Ref<UICampDetailBase> old = GetPage(from)) {
    // RefreshState has just hidden the old page, so it must be made active again to be seen
    // leaving. It stays active off to the side until a later refresh hides it.
    old->SetActive(true);
    old->Move(0, -kSlideX * direction);
  }
  if (const Ref<UICampDetailBase> page = GetPage(to)) page->Move(kSlideX * direction, 0);
}

// Called for both press and release. A press only records where it began; the release measures the
// distance and may turn the page.
void UICampDetail::OnPressDetector(bool pressed) {
  const std::optional<float> x = PointerX(pressed);
  if (!x || !objData) return;
  if (pressed) {
    lastEventX = *x;
    return;
  }
  // Both ends are fractions of the screen's width: a press at 0.60 released at 0.40 gives -0.20
  // and turns the page, while a move of 0.04 counts as a tap.
  const float dx = *x - lastEventX;
  if (std::abs(dx) <= kLeastSwipe) return;
  if (objData->isComingSoon) {
    PlayHorizontalSound();
    return;
  }
  // Moving left goes to the next page and moving right to the previous one. The order does not
  // wrap: a swipe right on ABILITY gives -1 and returns without a slide or a sound.
  const int order = OrderOf(state) + (dx < 0 ? 1 : -1);
  if (order < 0 || order >= static_cast<int>(kPageOrder.size())) return;
  beforeState = state;
  const State page = kPageOrder[static_cast<size_t>(order)];
  RefreshState(page);
  SlidePages(beforeState, page);
  PlayHorizontalSound();
}

Ref<UICampDetailBase> UICampDetail::GetPage(State page) const {
  switch (page) {
    case State::EQUIPMENT: return uiCampEquipment;
    case State::COSTUME: return uiCampCostume;
    case State::INFO: return uiCampInfo;
    // Covers COMINGSOON as well as ABILITY, so callers that care about the difference must test
    // for it first, as RefreshState does.
    default: return uiCampAbility;
  }
}

Ref<Node> UICampDetail::GetCardIcon() const {
  if (!uiCampAbility) return {};
  // The field has the base type, so the concrete page is looked up on the same node to reach its
  // card icon.
  const Ref<UICampAbility> ability = uiCampAbility->GetNode().GetComponent<UICampAbility>();
  return ability ? ability->GetCardIcon() : Ref<Node>();
}

}  // namespace tambrel
