/*
 * Follows the missions of an episode stage during the run. Init splits the stage's table row into
 * parallel lists, one entry per mission, and lays out the slots; RefreshMissonObjects then weighs
 * the run's counts against the goals. A mission to be reached is cleared there at once, while a
 * limit can only fail there and is cleared by RefreshClearMissions. An active objMission means
 * that the slot is not cleared yet, and both passes skip the rest.
 */
#include "run/hud/ui_game_episode_info.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr char kClearSound[] = "SFX_INGAME_MISSION_1";
// From one slot's centre to the next.
constexpr float kSlotStep = 212;

// The record may be shorter than the list of missions; one beyond its end counts as not yet
// complete.
bool WasCompleteBefore(size_t mission) {
  const std::vector<bool>& before = GameData::Get().episodeMissionCompleteBeforePlayGame;
  return mission < before.size() && before[mission];
}

}  // namespace

DEFINE_COMPONENT(UIGameEpisodeInfo) {
  FIELDS(sprMissionIcon, lblMissionValue, lblMissionMaxValue, objClear, objFail, objMission);
}

// With these lists empty SlotCount gives 0, so a later pass over the slots touches no widget.
void UIGameEpisodeInfo::OnDestroy() {
  sprMissionIcon.clear();
  lblMissionValue.clear();
  lblMissionMaxValue.clear();
  objClear.clear();
  objFail.clear();
  objMission.clear();
}

// The missions come from the table and the widgets from the component's fields, so their numbers
// may differ. The shortest list sets the bound, which keeps an index valid in all of them.
size_t UIGameEpisodeInfo::SlotCount() const {
  return std::min({missionType.size(), sprMissionIcon.size(), lblMissionValue.size(), lblMissionMaxValue.size(),
                   objClear.size(), objFail.size(), objMission.size()});
}

// A mission written without its goal is left out; its slot stays empty, so that each slot keeps its mission's place
// in the player's record.
void UIGameEpisodeInfo::Init() {
  missionType.clear();
  missionValue.clear();
  lastMissionCount.clear();
  const EpisodeStageDetailData* row = Tables().GetEpisodeStageData(GamePlayData::Get().episodeID);
  std::vector<std::string> icons;
  if (row) {
    for (size_t i = 0; i < row->missions.size(); ++i) {
      // A mission is written as its type and goal: "TYPE:30" gives the type "TYPE" and the goal
      // 30.
      const std::vector<std::string> parts = Split(row->missions[i], ':');
      const bool isWritten = parts.size() >= 2 && !parts[0].empty();
      missionType.push_back(isWritten ? parts[0] : "");
      missionValue.push_back(isWritten ? Util::ParseInt(parts[1]) : 0);
      lastMissionCount.push_back(0);
      icons.push_back(i < row->missionIcons.size() ? row->missionIcons[i] : "");
    }
  }
  const auto shown = std::ranges::count_if(missionType, [](const std::string& type) { return !type.empty(); });
  // Counts the slots shown so far, not their index, so an empty slot leaves no gap. Two shown
  // slots stand at -106 and 106, three at -212, 0 and 212.
  float placed = 0;
  for (size_t slot = 0; slot < objMission.size(); ++slot) {
    const bool hasMission = slot < missionType.size() && !missionType[slot].empty();
    const Ref<Node> group = objMission[slot]->Parent();
    group->SetActive(hasMission);
    if (!hasMission) continue;
    // The shown slots stand centred over the run, however many the stage has.
    group->SetLocalPosition((placed++ - 0.5f * static_cast<float>(shown - 1)) * kSlotStep, 0);
    // "Training_Mission_3", for example, becomes "Training_Mission_S_3".
    sprMissionIcon[slot]->SetSprite(ReplaceAll(icons[slot], "Training_Mission", "Training_Mission_S"));
    sprMissionIcon[slot]->SetGrey(false);
    const int goal = missionValue[slot];
    lblMissionValue[slot]->SetText(GamePlay::IsReverseMission(missionType[slot]) ? std::to_string(goal) : "0");
    lblMissionMaxValue[slot]->SetText("/" + std::to_string(goal));
    objMission[slot]->SetActive(true);
    objClear[slot]->SetActive(false);
    objFail[slot]->SetActive(false);
  }
}

int64_t UIGameEpisodeInfo::GetPracticeCurrentCount(const std::string& missionType) {
  return GamePlay::Instance()->GetMissionValue(missionType);
}

void UIGameEpisodeInfo::Clear(size_t slot) {
  // Asked before the mark is set, so the sound plays just when the slot turns from open to
  // cleared.
  if (!objClear[slot]->IsActiveSelf()) GamePlay::Instance()->audioManager->PlaySound(kClearSound);
  objClear[slot]->SetActive(true);
  objMission[slot]->SetActive(false);
}

void UIGameEpisodeInfo::RefreshMissonObjects() {
  if (GamePlay::Instance()->IsGameEndProcessing()) return;
  for (size_t i = 0; i < SlotCount(); ++i) {
    if (missionType[i].empty() || !objMission[i]->IsActiveSelf()) continue;
    // A mission completed before this run gets its mark without Clear, and so without the sound.
    if (WasCompleteBefore(i)) {
      objClear[i]->SetActive(true);
      objMission[i]->SetActive(false);
      continue;
    }
    const int64_t goal = missionValue[i];
    const int64_t count = GetPracticeCurrentCount(missionType[i]);
    if (GamePlay::IsReverseMission(missionType[i])) {
      // Reaching the limit already breaks it: with a goal of 3, a count of 2 shows 1 left and a
      // count of 3 fails. The slot's objMission stays active, so the fail mark does not pass for a
      // clear.
      if (goal - count < 1) {
        sprMissionIcon[i]->SetGrey(true);
        objFail[i]->SetActive(true);
        lblMissionValue[i]->SetText("");
        lblMissionMaxValue[i]->SetText("");
      } else {
        lblMissionValue[i]->SetText(std::to_string(goal - count));
      }
      continue;
    }
    lblMissionValue[i]->SetText(std::to_string(count));
    // Clear switches objMission off, so the slot is skipped from then on and stays cleared even if
    // the count were to fall.
    if (count >= goal) Clear(i);
  }
}

// A limit that has been broken keeps its fail mark.
void UIGameEpisodeInfo::RefreshClearMissions() {
  for (size_t i = 0; i < SlotCount(); ++i) {
    if (missionType[i].empty() || !objMission[i]->IsActiveSelf()) continue;
    if (!GamePlay::IsReverseMission(missionType[i])) continue;
    // The reverse of the failing test above: with a goal of 3, a count of 2 is cleared here and a
    // count of 3 is not.
    if (missionValue[i] - GetPracticeCurrentCount(missionType[i]) > 0) Clear(i);
  }
}

}  // namespace tambrel
