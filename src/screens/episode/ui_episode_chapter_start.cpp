// Starting the selected stage: its lobby dialogues, the start request, and then either the end of a story stage in
// the lobby or the run behind the cube transition.

#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"
#include "run/stage/game_start_manager.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/lobby/lobby.h"
#include "ui/currency/ui_global_currency.h"

namespace tambrel {
namespace {

using Type = DialogueManager::DialogueType;

// The out-game dialogue waits a moment before the start dialogue that follows it.
constexpr float kBetweenDialogues = 0.25f;

// The costume that the player dresses the object in; empty for an object they do not have.
std::string CostumeOf(const std::string& objectId) {
  if (objectId.empty()) return "";
  const auto object = GameData::Get().GetObjectData(objectId);
  return object ? object->GetCurrentSelectedCostume() : "";
}

}  // namespace

std::string UIEpisodeChapter::SpeakerId() const { return Format("C{0:D3}", selectedEpisode + 1); }

void UIEpisodeChapter::OnClickStart() {
  if (!nowStageDetailData) return;
  const EpisodeStageDetailData& stage = *nowStageDetailData;
  GameData& data = GameData::Get();
  data.lastPlayedEpisodeDataStartScriptID = stage.scriptStartgame;
  data.lastPlayedEpisodeDataEndScriptID = stage.scriptEndgame;
  if (stage.scriptOutgame.empty()) return OnCompleteOutGameDialogue();
  DialogueManager::Instance()->SetDialogue(stage.scriptOutgame, Type::INTRO, SpeakerId(), stage.background,
                                           Util::ParseInt(stage.tile),
                                           {this, &UIEpisodeChapter::OnCompleteOutGameDialogue},
                                           stage.scriptStartgame.empty() ? 0 : kBetweenDialogues, false);
}

void UIEpisodeChapter::OnCompleteOutGameDialogue() {
  if (!nowStageDetailData) return;
  const EpisodeStageDetailData& stage = *nowStageDetailData;
  // A story stage is told whole in the lobby: its start dialogue plays here rather than in a run.
  if (stage.type != EpisodeStageDetailData::STORY || stage.scriptStartgame.empty()) return OnCompleteDialogue();
  DialogueManager::Instance()->SetDialogue(stage.scriptStartgame, Type::INTRO, SpeakerId(), stage.background,
                                           Util::ParseInt(stage.tile), {this, &UIEpisodeChapter::OnCompleteDialogue}, 0,
                                           false);
}

void UIEpisodeChapter::OnCompleteDialogue() {
  if (!nowStageDetailData) return;
  const EpisodeStageDetailData& stage = *nowStageDetailData;
  playSetting = PlaySetting();
  // The stage brings its own team; the player's choice of costumes dresses it.
  if (stage.type != EpisodeStageDetailData::STORY) {
    playSetting.character = CostumeOf(stage.character);
    playSetting.ride = CostumeOf(stage.ride);
    playSetting.pet = CostumeOf(stage.pet);
    playSetting.capsule = CostumeOf(stage.capsule);
  }
  WebServer::Instance()->SendPlayEpisodeGame(stage.id, static_cast<int>(stage.GetStageType()),
                                             playSetting.GetPlaySetting(),
                                             {this, &UIEpisodeChapter::OnCompletePlayEpisode}, {});
}

void UIEpisodeChapter::OnCompletePlayEpisode() {
  if (!nowStageDetailData) return;
  const EpisodeStageDetailData& stage = *nowStageDetailData;
  AppsFlyerManager::Instance()->SendEventTrack("15_episode_start" + stage.id);

  if (stage.type == EpisodeStageDetailData::STORY) {
    Lobby::Instance()->RefreshMenuDatas();
    UIGlobalCurrency::Instance()->Open();
    GameData::Get().CheckNpcFriend();
    RefreshChapter(selectedChapter, -1);
    return;
  }
  SceneManager& scenes = *SceneManager::Instance();
  if (stage.IsBossEpisode()) {
    scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_BOSS, stage.GetBossID());
  } else {
    scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_NORMAL, SceneManager::LOADING_TIP_NORMAL_DEFAULT);
  }
  scenes.ShowCubeTransition({this, &UIEpisodeChapter::OnCompleteCubeTransition}, TransitionColorType::GREEN);
}

void UIEpisodeChapter::OnCompleteCubeTransition() {
  if (!nowStageDetailData) return;
  GameStartManager::Instance()->StartEpisodeModeGame(*nowStageDetailData, playSetting);
}

}  // namespace tambrel
