/*
 * Tells the player's progress in the story, one episode at a time. Init chooses between a fixed
 * line and the endless turns of RefreshInfoProcess. That choice is made only there, so finishing
 * the last episode during the turns changes the line to the all-clear text only at the next Init.
 */
#include "screens/lobby/home/ui_lobby_button_episode.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr float kSecondsPerEpisode = 2;

}  // namespace

DEFINE_COMPONENT(UILobbyButtonEpisode) {}

void UILobbyButtonEpisode::Init(Callback<> onClick) {
  InitButton("UI_LOBBY_EPISODE", std::move(onClick));
  // Turns left from an earlier Init would soon write over a fixed line.
  rotation.Stop();
  // Without an episode to tell of, the turns would have nothing to take the next from (a division by zero).
  if (Tables().GetEpisodeDataCount() == 0) {
    lblDesc->SetText(TextDataManager::GetText("UI_LOBBY_EPISODE_NONE"));
  } else if (GameData::Get().IsAllClearEpisode()) {
    lblDesc->SetText(TextDataManager::GetText("UI_LOBBY_EPISODE_ALL_CLEAR"));
  } else {
    rotation.Restart(RefreshInfoProcess());
  }
}

// Needs at least one episode, which Init makes sure of. With three, the index runs 0, 1, 2, 0,
// while the title keys count from 1.
Task UILobbyButtonEpisode::RefreshInfoProcess() {
  const int episodeCount = Tables().GetEpisodeDataCount();
  for (int index = 0;; index = (index + 1) % episodeCount) {
    const std::string title = TextDataManager::GetText(Format("UI_EPISODE_TITLE_{0}", index + 1));
    // Rounded down, so that 0.999 reads 99% and an unfinished episode is not shown as complete.
    const double progress = std::floor(GameData::Get().GetEpisodeProgressValue(index) * 100);
    lblDesc->SetText(Format("{0} - {1}%", title, static_cast<int>(progress)));
    co_await Seconds(kSecondsPerEpisode);
  }
}

}  // namespace tambrel
