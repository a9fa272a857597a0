/*
 * Turns horizontal swipes on the lobby's touch area into moves between neighbouring screens.
 * OnPressScreen stores the time and place of the press, and at the release measures the move and
 * passes it to DragLeft or DragRight. These step menuState along one of two rows: the three
 * practice tabs, which share a panel, or Battle, Boss and Challenge, which have a panel each and
 * scroll. OnCompleteScrollPanel runs when an incoming panel has arrived.
 */
#include <cmath>
#include <optional>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "screens/championship/ui_battle_panel.h"
#include "screens/lobby/controller/entry_timing.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_boss_panel.h"
#include "screens/modes/ui_challenge_panel.h"
#include "screens/modes/ui_practice_hurdle_panel.h"

namespace tambrel {
namespace {

// A press held for exactly this long no longer counts as a swipe.
constexpr float kLongestSwipeSeconds = 0.5f;
// In fractions of the screen.
constexpr float kShortestSwipe = 0.1f;
constexpr float kMostDrift = 0.2f;
// How far a panel has come in from the left when its parts follow.
constexpr float kPartsFollowAt = 0.8f;

// Of the pointer that has just gone down, or up.
std::optional<Vec2> PlaceOfPointer(bool pressed) {
  // The first pointer that changed in this frame decides. Dividing by the screen size makes the
  // limits independent of resolution: on a screen 1000 wide, x 300 becomes 0.3.
  for (const Pointer& pointer : Input::Pointers()) {
    if (pressed ? pointer.pressed : pointer.released) return pointer.position / Screen::Size();
  }
  return std::nullopt;
}

}  // namespace

void Lobby::OnPressScreen(bool pressed) {
  const std::optional<Vec2> place = PlaceOfPointer(pressed);
  if (!isTouchable || !place) return;
  if (pressed) {
    touchStartTime = Time::Now();
    touchStartPlace = *place;
    return;
  }
  // With a press at x 0.7 and a release at 0.5 after 0.3 seconds, move.x is -0.2, beyond the limit
  // of 0.1, so DragLeft runs. A vertical move above 0.2 either way drops the swipe.
  const Vec2 move = *place - touchStartPlace;
  if (Time::Now() - touchStartTime >= kLongestSwipeSeconds || std::abs(move.y) > kMostDrift) return;

  const MenuState before = menuState;
  if (move.x < -kShortestSwipe) DragLeft();
  if (move.x > kShortestSwipe) DragRight();
  // A swipe at the end of a row, or towards a mode still locked by level, leaves menuState as it
  // was and so makes no sound.
  if (menuState != before) audioManager->PlaySound("SFX_UI_HORIZONTAL");
}

// The outgoing panel is fetched while menuState still holds the old mode; changing the state first
// would put the new mode in force before the old panel is told to leave.
template <class Panel>
void Lobby::ScrollLeftTo(MenuState state, Ref<Panel> next) {
  CurrentPanel()->StartScrollPanel(false, ScrollDirection::Left, {});
  menuState = state;
  next->Open();
  next->StartScrollPanel(true, ScrollDirection::Left, {this, &Lobby::OnCompleteScrollPanel});
  next->UIAnimationStart(kModeEntryDelay, kEntrySeconds);
}

// Unlike the move to the left, the new panel comes in with its tweens off. They are turned on, and
// the panel opened, by showParts at 0.8 of the way.
template <class Panel>
void Lobby::ScrollRightTo(MenuState state, Ref<Panel> next) {
  CurrentPanel()->StartScrollPanel(false, ScrollDirection::Right, {});
  menuState = state;
  next->Init();
  next->SetActiveTweenList(false);
  // Takes next by value because it runs after this method has returned.
  const auto showParts = [next] {
    next->SetActiveTweenList(true);
    next->Open();
    next->UIAnimationStart(0, kEntrySeconds);
  };
  next->StartScrollPanel(true, ScrollDirection::Right, {this, &Lobby::OnCompleteScrollPanel}, kPartsFollowAt,
                         showParts);
}

// The level is checked against the mode being entered, not the one being left. From
// PracticePattern or Challenge there is nothing further, and the swipe does nothing.
void Lobby::DragLeft() {
  const int level = GameData::Get().level;
  if (menuState == MenuState::PracticeHurdle || menuState == MenuState::PracticeCharacter) {
    menuState = menuState == MenuState::PracticeHurdle ? MenuState::PracticeCharacter : MenuState::PracticePattern;
    GetUIPracticeHurdlePanel()->StartAnimationDisappearToLeft(menuState);
  } else if (menuState == MenuState::Battle && level >= GameData::BOSS_UNLOCK_LEVEL) {
    ScrollLeftTo(MenuState::Boss, GetUIBossPanel());
  } else if (menuState == MenuState::Boss && level >= GameData::CHALLENGE_UNLOCK_LEVEL) {
    ScrollLeftTo(MenuState::Challenge, GetUIChallengePanel());
  }
}

void Lobby::DragRight() {
  const int level = GameData::Get().level;
  if (menuState == MenuState::PracticeCharacter || menuState == MenuState::PracticePattern) {
    menuState = menuState == MenuState::PracticePattern ? MenuState::PracticeCharacter : MenuState::PracticeHurdle;
    GetUIPracticeHurdlePanel()->StartAnimationDisappearToRight(menuState);
  } else if (menuState == MenuState::Boss && level >= GameData::BATTLE_UNLOCK_LEVEL) {
    ScrollRightTo(MenuState::Battle, GetUIBattlePanel());
  } else if (menuState == MenuState::Challenge && level >= GameData::BOSS_UNLOCK_LEVEL) {
    ScrollRightTo(MenuState::Boss, GetUIBossPanel());
  }
}

void Lobby::OnCompleteScrollPanel() {
  isTouchable = true;
  // The panels are tested first because either may not exist yet.
  if (menuState == MenuState::Battle && uiBossPanel) uiBossPanel->Close();
  if (menuState == MenuState::Boss && uiBattlePanel) uiBattlePanel->Close();
}

}  // namespace tambrel
