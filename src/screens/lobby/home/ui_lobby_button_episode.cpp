#include "screens/lobby/home/ui_lobby_button_episode.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "resources/game_tables.h"
#include "resources/text_data_manager.h"
#include "web/state/episode_data.h"
#include "web/state/game_data.h"

namespace tambrel {
namespace {

constexpr float kSecondsPerEpisode = 2;

// The episodes of which the player has a chapter open, in order; the first one when none is.
std::vector<int> OpenEpisodes() {
  std::vector<int> open;
  for (int episode = 0; episode < Tables().GetEpisodeDataCount(); ++episode) {
    const auto chapters = GameData::Get().GetEpisodeChapterDatas(episode);
    if (std::ranges::any_of(chapters, [](const auto& chapter) { return !chapter->isLock; })) open.push_back(episode);
  }
  if (open.empty()) open.push_back(0);
  return open;
}

}  // namespace

DEFINE_COMPONENT(UILobbyButtonEpisode) {}

void UILobbyButtonEpisode::Init(Callback<> onClick) {
  InitButton("UI_LOBBY_EPISODE", std::move(onClick));
  rotation.Stop();
  if (Tables().GetEpisodeDataCount() == 0) {
    lblDesc->SetText(TextDataManager::GetText("UI_LOBBY_EPISODE_NONE"));
  } else if (GameData::Get().IsAllClearEpisode()) {
    lblDesc->SetText(TextDataManager::GetText("UI_LOBBY_EPISODE_ALL_CLEAR"));
  } else {
    rotation.Restart(RefreshInfoProcess());
  }
}

// Only the episodes that are open take their turn: a locked one has nothing played to tell.
Task UILobbyButtonEpisode::RefreshInfoProcess() {
  for (size_t turn = 0;; ++turn) {
    const std::vector<int> open = OpenEpisodes();
    const int index = open[turn % open.size()];
    const std::string title = TextDataManager::GetText(Format("UI_EPISODE_TITLE_{0}", index + 1));
    lblDesc->SetText(
        Format("{0} - {1}%", title, static_cast<int>(GameData::Get().GetEpisodeProgressValue(index) * 100)));
    co_await Seconds(kSecondsPerEpisode);
  }
}

}  // namespace tambrel
