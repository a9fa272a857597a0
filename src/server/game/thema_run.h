#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/mode_payloads.h"
#include "records/object_payloads.h"
#include "records/social_payloads.h"
#include "server/command_table.h"
#include "server/game/calendar.h"

namespace tambrel::server {

class Purse;

// One server day of the thema run: its thema comes round every eight days. Runs count until 22:00, and the last two
// hours of the day are spent preparing the next.
struct ThemaRunDay {
  static constexpr std::string_view kProgress = "PROGRESS";
  static constexpr std::string_view kPrepare = "PREPARE";
  static constexpr int64_t kRunningSeconds = 22 * kHour;
  static constexpr int kThemaCount = 8;
  static constexpr int kRivalCount = 49;
  static constexpr int kLastStartStage = 8;

  static ThemaRunDay Of(int64_t now) { return {DayOf(now)}; }

  int64_t StartsAt() const { return int64_t{number} * kDay - kZoneOffset; }
  int64_t RunsUntil() const { return StartsAt() + kRunningSeconds; }
  int64_t EndsAt() const { return StartsAt() + kDay; }
  bool IsRunning(int64_t now) const { return now < RunsUntil(); }
  // From 1.
  int ThemaCode() const { return number % kThemaCount + 1; }
  std::string Type() const;
  std::string Id() const { return "TR" + std::to_string(number); }
  // How far the rivals have come: from 0 at midnight to 1 when runs stop counting.
  double Progress(int64_t now) const;

  int number = 0;
};

// A finished day of the player's.
struct ThemaRunRecord {
  int day = 0;
  int64_t score = 0;
  int rank = 0;
  std::string reward;  // "EXP:500,GOLD:2000"; empty when nothing is paid for the place.
  bool isReceived = false;
  int64_t endedAt = 0;  // Unix seconds.
  JSON_FIELDS(day, score, rank, reward, isReceived, endedAt);
};

// The player's part in the thema run.
struct ThemaRun {
  static constexpr std::string_view kDocumentName = "themarun";
  // What the history lists.
  static constexpr int kListedRecords = 10;

  // Loaded, with the days that have ended since it was last used put into the history.
  static ThemaRun Of(Call& call);

  // Refuses a start while runs do not count, from a stage beyond the eighth, or with a member whom the player may not
  // field: any owned one in the costume that it comes in, and the thema's own character and ride even unowned.
  void Open(Call& call, int startStage, const P_PlaySetting& team);
  // Answers whether the run was open; only then is it recorded. Refuses a score that no run of its stage could make
  // in its time, and the run stays open.
  bool Finish(Call& call, int64_t score);
  // Pays the reward of that day once.
  std::string Receive(Call& call, Purse& purse, std::string_view themeRunId);

  P_ThemeRunInfoData Info(Call& call) const;
  // The player and the rivals, as far as they have come.
  TextMap<P_TRLeagueData> League(Call& call) const;
  std::vector<P_ThemeRunHistory> History(Call& call) const;

  // Puts a day that ended then into the history, placed and paid as a day that the player ran.
  void AddFinishedDay(Call& call, int finishedDay, int64_t score, int64_t endedAt);

  // The place of a score among that day's rivals once runs have stopped counting.
  static int PlaceOf(Call& call, const ThemaRunDay& day, int64_t score);
  // The rivals of that day, as championship players, for profiles.
  static TextMap<P_LeagueData> RivalsOn(Call& call, const ThemaRunDay& day, double progress);

  int day = 0;
  // The championship league that the day's rivals come from, as it was when the day began.
  int league = 1;
  int64_t best = 0;
  std::string team;  // That of the best run.
  bool isRunOpen = false;
  int runDay = 0;
  int runStage = 1;
  int64_t runOpenedAt = 0;
  std::vector<ThemaRunRecord> records;
  JSON_FIELDS(day, league, best, team, isRunOpen, runDay, runStage, runOpenedAt, records);

 private:
  void CloseDay(Call& call);
};

// The thema run's parts of a term record and of a finished run's answer.
template <class Answer>
void ReportThemaRun(Call& call, const ThemaRun& run, Answer& answer) {
  answer.themeRunInfo = run.Info(call);
  answer.themeRunLeagueDatas = run.League(call);
}

}  // namespace tambrel::server
