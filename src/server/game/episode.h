#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/mode_payloads.h"
#include "records/run_records.h"
#include "records/shop_records.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// A chapter that the player has opened, and which of its three rewards were taken, one bit each.
struct OpenedChapter {
  int rewardsTaken = 0;
  JSON_FIELDS(rewardsTaken);
};

// A stage that the player has opened, and one bit for each of its missions done.
struct OpenedStage {
  bool isClear = false;
  int missionsDone = 0;
  JSON_FIELDS(isClear, missionsDone);
};

// Whether a run's counter meets a mission of an episode stage. Fewer is better for HIT, LANDING and PLAYTIME, which
// count only on a clear and must stay below the goal; any other counter must reach it.
bool MeetsEpisodeGoal(std::string_view counter, int64_t value, int64_t goal, bool isClear);

// The chapter that a stage belongs to: "1_1" of "1_1_10".
std::string ChapterOfStage(std::string_view stageId);

// The player's story, by the client's own chapter and stage tables. A record of a chapter or stage is what opens it.
struct Episodes {
  static constexpr std::string_view kDocumentName = "episodes";
  // A new account may play the first stage of the first chapter.
  static constexpr std::string_view kFirstChapter = "1_1";
  static constexpr std::string_view kFirstStage = "1_1_1";
  // A story stage pays this the first time that it is played.
  static constexpr int kStoryExperience = 200;

  // As the client reads them: every opened chapter, every opened stage, or those of one chapter.
  TextMap<P_EpisodeChapter> ChapterRecords() const;
  TextMap<P_EpisodeStage> StageRecords(Call& call, std::string_view chapter = {}) const;

  // Refuses a stage that is unknown or not open, a kind other than its row's, or a team without the stage's
  // character. A story stage is played out by its start: it is cleared and pays once, and the next stage opens.
  // Any other opens a run in place of one still open.
  void Start(Call& call, Purse& purse, const ToS_START_EPISODE_STAGE& request);
  // Refuses any finish but that of the open run, and closes it. Pays the missions first done and the run's gold.
  void Finish(Call& call, Purse& purse, const ToS_END_EPISODE_STAGE& request);
  // Refuses an unknown chapter or one open already, a free opening whose condition does not hold, or a price that
  // cannot be paid. It opens the chapter's first stage.
  void Open(Call& call, Purse& purse, const ToS_OPEN_CHAPTER& request);
  // Pays one chapter reward, earned and not yet taken, as cards; answers their box results.
  std::vector<std::string> TakeReward(Call& call, Purse& purse, const ToS_REWARD_CHAPTER& request);

  TextMap<OpenedChapter> chapters{{std::string(kFirstChapter), {}}};
  TextMap<OpenedStage> stages{{std::string(kFirstStage), {}}};
  std::string openRun;
  JSON_FIELDS(chapters, stages, openRun);
};

}  // namespace tambrel::server
