// Which kind of run this is.

#include "core/web/state/game_play_data.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Answers what kind of run is on by comparing the play mode and sub mode in the shared
// GamePlayData with known names. Nothing is stored here, so an answer changes as soon as that data
// does. Some questions cover several modes: a championship may be single or multi, and a battle is
// a speed run, survivor or hunting.
bool IsMode(std::string_view mode) { return GamePlayData::Get().readyPlayMode == mode; }
bool IsSubMode(std::string_view subMode) { return GamePlayData::Get().readySubPlayMode == subMode; }

}  // namespace

bool GamePlay::IsChampionShip() { return IsMode(PlayMode::kChampionship) || IsChampionshipMulti(); }
bool GamePlay::IsChampionshipMulti() { return IsMode(PlayMode::kChampionshipMulti); }
bool GamePlay::IsThemaRunMode() { return IsMode(PlayMode::kThemaRun); }
bool GamePlay::IsBattle() { return IsSpeedRunMode() || IsSurvivorMode() || IsHuntingMode(); }
bool GamePlay::IsSpeedRunMode() { return IsMode(PlayMode::kSpeedRun); }
bool GamePlay::IsSurvivorMode() { return IsMode(PlayMode::kSurvivor); }
// The sub mode alone is not enough; the main mode has to match too.
bool GamePlay::IsSurvivorRedZoneMode() { return IsSurvivorMode() && IsSubMode(SubPlayMode::kRedZone); }
bool GamePlay::IsHuntingMode() { return IsMode(PlayMode::kHunting); }
bool GamePlay::IsHuntingBoomerangMode() { return IsHuntingMode() && IsSubMode(SubPlayMode::kBoomerang); }
bool GamePlay::IsEpisodeMode() { return IsMode(PlayMode::kEpisode); }
bool GamePlay::IsStoryMode() { return IsMode(PlayMode::kStory); }
bool GamePlay::IsPracticeRunMode() { return IsMode(PlayMode::kPractice); }
bool GamePlay::IsChallengeMode() { return IsMode(PlayMode::kChallenge); }

// Looks at the sub mode alone, so it can be true under any main mode.
bool GamePlay::IsExperienceMode() {
  return IsSubMode(SubPlayMode::kExperience) || IsSubMode(SubPlayMode::kExperienceFromSelectBox);
}

}  // namespace tambrel
