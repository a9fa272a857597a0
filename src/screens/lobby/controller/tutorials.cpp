#include <algorithm>
#include <string>

#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/ui_currency_panel.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "ui/currency/ui_global_currency.h"

namespace tambrel {
namespace {

using TutorialType = UIPopupTutorial::TutorialType;

// What a screen teaches on the first visit.
struct Lesson {
  Lobby::MenuState state;
  const char* step;
  TutorialType type;
  // The others are reported by the overlay, midway.
  bool isReportedAtEnd;
};

constexpr Lesson kLessons[] = {
    {Lobby::MenuState::Camp, "TUTO_CAMP", TutorialType::FORCE_6, false},
    {Lobby::MenuState::Shop, "TUTO_SHOP", TutorialType::FORCE_4, false},
    {Lobby::MenuState::Guild, "TUTO_GUILD", TutorialType::GUILD, true},
    {Lobby::MenuState::Practice, "TUTO_PRACTICE", TutorialType::PRACTICE_0, true},
    {Lobby::MenuState::Championship, "TUTO_CHAMP1", TutorialType::FORCE_10, true},
};

}  // namespace

void Lobby::RefreshTutorial() {
  if (!wasForceTutorialCleared) wasForceTutorialCleared = GameData::Get().IsCompletedTutorial("TUTO_CHAMP3");
  if (menuState == MenuState::Lobby) return CheckTutorial();
  const Lesson* lesson = std::ranges::find(kLessons, menuState, &Lesson::state);
  if (lesson == std::end(kLessons) || GameData::Get().IsCompletedTutorial(lesson->step)) return;
  Callback<> onComplete;
  if (lesson->isReportedAtEnd) onComplete = {this, [this, lesson] { CompleteTutorial(lesson->step); }};
  UIPopupTutorial::Instance()->Open(lesson->type, onComplete);
}

void Lobby::CheckTutorial() {
  if (CheckForceTutorialClear()) return;
  const GameData& data = GameData::Get();
  if (data.championshipScore > 0 && !data.IsCompletedTutorial("TUTO_CHAMP2")) {
    UIPopupTutorial::Instance()->Open(TutorialType::FORCE_0, {});
  }
}

// The server adds TUTO_CHAMP3 to the answer that completes the last forced step. The lesson that asked for it may have
// lines left, so the lobby celebrates once that lesson has closed and its home screen shows.
bool Lobby::CheckForceTutorialClear() {
  if (wasForceTutorialCleared.value_or(true) || !GameData::Get().IsCompletedTutorial("TUTO_CHAMP3")) return false;
  if (menuState != MenuState::Lobby || UIPopupTutorial::IsOpen()) return false;
  wasForceTutorialCleared = true;
  UIPopupTutorial::Instance()->ClearForceTutorial();
  return true;
}

void Lobby::CompleteTutorial(const std::string& step) {
  if (GameData::Get().IsCompletedTutorial(step)) return UIPopupTutorial::Instance()->Close();
  const auto showBalances = [this] {
    if (uiCurrencyPanel) uiCurrencyPanel->RefreshPanel();
  };
  const auto showReward = [this, showBalances] {
    UIPopupTutorial::Instance()->Close();
    if (GameData::Get().isChangedCurrency) UIGlobalCurrency::Instance()->Open({this, showBalances});
  };
  WebServer::Instance()->SendTutorialClear(step, {this, showReward});
}

}  // namespace tambrel
