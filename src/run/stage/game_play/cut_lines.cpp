// The scores to beat that the HUD shows during a run.

#include "core/resources/photo_download_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/stage/game_play.h"

namespace tambrel {

void GamePlay::InitCutLines() {
  // Bound by reference, so the assignments below replace the list held in the play data.
  std::vector<GameCutLineData>& lines = GamePlayData::Get().readyCutLineDatas;
  if (GameData::Get().IsTestPlay()) {
    lines = {{"C", 1000}, {"B", 2500}, {"A", 4000}, {"S", 5500}};
  } else if (IsStoryMode() || IsPracticeRunMode() || IsChallengeMode()) {
    // These modes have no scores to beat, and clearing keeps lines set for an earlier run from
    // staying in the list.
    lines.clear();
  } else if (IsThemaRunMode()) {
    lines = GameData::Get().GetThemarunCutLineDataList();
  } else {
    lines = GameData::Get().GetChampionshipCutLineDataList();
  }
}

void GamePlay::PreloadCutLinePhoto(int downloadCount) {
  const Ref<PhotoDownloadManager> photos = PhotoDownloadManager::Instance();
  if (!photos) return;
  for (const GameCutLineData& line : GamePlayData::Get().readyCutLineDatas) {
    // "N" is the server's word for no photo.
    if (line.type != CutLineType::ChampionshipFriend || line.cutFaceUrl.empty() || line.cutFaceUrl == "N") continue;
    photos->Download(line.cutFaceUrl, true, {}, {});
    // The count falls only for photos that were requested, so skipped lines do not use it up. With
    // a count of 2, a third friend's photo is not requested here.
    if (--downloadCount <= 0) return;
  }
}

}  // namespace tambrel
