/*
 * Moves the player through the story's chapters and stages, held in one saved document of opened
 * chapters, opened stages and the open run. Open makes the record of a chapter and of its first
 * stage; Start and Finish then mark stages cleared and add the next one, in the order of the
 * shared stage table. A story stage is over with Start alone, while any other needs Finish after
 * it, joined to it by openRun. Missions done and rewards taken are bits, which the record methods
 * spread into lists of 0 and 1 and TakeReward tests against the table.
 */
#include "server/game/episode.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kFewerIsBetter[] = {"HIT", "LANDING", "PLAYTIME"};
constexpr size_t kChapterRewards = 3;
constexpr std::string_view kCardReward = "CARD";

// One of a stage's missions, "COIN:100"; empty for one without a goal, which is never done.
struct Mission {
  std::string counter;
  int64_t goal = 0;
};

// "COIN:100" gives COIN and 100. An empty counter, a number that cannot be read or a goal below 0
// gives none, while a goal of 0 is kept.
std::optional<Mission> ReadMission(std::string_view text) {
  const std::optional<TextPair> pair = SplitPair(text, ':');
  if (!pair || pair->key.empty()) return std::nullopt;
  const std::optional<int64_t> goal = ParseNumber<int64_t>(pair->value);
  if (!goal || *goal < 0) return std::nullopt;
  return Mission{.counter = std::string(pair->key), .goal = *goal};
}

// The mask with one bit set for each mission: three missions give (1 << 3) - 1 = 7. A row without
// missions gives 0, which any record satisfies.
int AllMissions(const EpisodeStageDetailData& row) { return (1 << row.missions.size()) - 1; }

// Compares whole chapter names, so that "1_1" does not take in the stages of "1_10", as a test of
// the prefix would. The order of the table must be kept: Open takes the front as the first stage,
// and NextStage takes the following entry as the next.
std::vector<const EpisodeStageDetailData*> StagesOf(Call& call, std::string_view chapter) {
  std::vector<const EpisodeStageDetailData*> stages;
  for (const auto& [id, row] : call.content.Shared().GetEpisodeStageDataDic()) {
    if (ChapterOfStage(row.id) == chapter) stages.push_back(&row);
  }
  return stages;
}

// The stage after this one in its chapter, in the table's order; none after the last.
const EpisodeStageDetailData* NextStage(Call& call, std::string_view stageId) {
  const std::vector<const EpisodeStageDetailData*> stages = StagesOf(call, ChapterOfStage(stageId));
  const auto found = std::ranges::find(stages, stageId, &EpisodeStageDetailData::id);
  // The first test guards the second: for an id that the table lacks, found is the end already and
  // must not be moved on.
  return found == stages.end() || found + 1 == stages.end() ? nullptr : *(found + 1);
}

P_EpisodeStage StageRecord(const OpenedStage& stage, const EpisodeStageDetailData* row) {
  P_EpisodeStage record{.clear = stage.isClear ? 1 : 0, .missionComplete = std::vector<int>{}};
  const size_t missions = row ? row->missions.size() : 0;
  // The shift binds before the &, so each step reads one bit: missionsDone 5 with three missions
  // gives 1, 0, 1. Without a row the list stays empty.
  for (size_t index = 0; index < missions; ++index) record.missionComplete->push_back(stage.missionsDone >> index & 1);
  return record;
}

// "RANK:10", "LEVEL:C003:20" or "AWAKE:C003:2", on what this server holds of the player.
bool HoldsFreeCondition(Call& call, const Purse& purse, std::string_view condition) {
  const std::vector<std::string> parts = Split(condition, ':');
  if (parts.size() < 2) return false;
  // A number that cannot be read becomes the largest int, so that a broken condition stays unmet
  // instead of opening the chapter for free.
  if (parts[0] == "RANK") return purse.Level() >= ParseNumber<int>(parts[1]).value_or(std::numeric_limits<int>::max());
  if (parts.size() < 3 || (parts[0] != "LEVEL" && parts[0] != "AWAKE")) return false;
  const Holding holding = Collection::Of(call).holdings.ValueOr(parts[1]);
  // An object that is not held fails here, so "AWAKE:C003:0" still asks for C003 itself.
  if (holding.level < 1) return false;
  const int need = ParseNumber<int>(parts[2]).value_or(std::numeric_limits<int>::max());
  return (parts[0] == "LEVEL" ? holding.level : holding.awakenCount) >= need;
}

bool IsOwned(Call& call, const std::string& object) { return Collection::Of(call).holdings.ValueOr(object).level > 0; }

// A costume of the forced object that the player may wear: its basic one or one held, of an object owned.
bool FitsSlot(Call& call, const std::string& object, const std::string& costume) {
  if (object.empty()) return costume.empty();
  // An empty place passes even where the row forces an object. CheckTeam has refused an empty
  // character before this, so only a ride, pet or capsule can be left out this way.
  if (costume.empty()) return true;
  return IsOwned(call, object) && ObjectOf(costume) == object &&
         (costume == BaseCostumeOf(object) ||
          Collection::Of(call).holdings.ValueOr(object).costumes.Find(costume) != nullptr);
}

// Pairs the row's forced object with the team's place for it, as pointers to members, so that one
// loop in CheckTeam serves all four kinds.
struct Slot {
  std::string EpisodeStageDetailData::* object;
  std::string P_PlaySetting::* costume;
};
constexpr Slot kSlots[] = {{&EpisodeStageDetailData::character, &P_PlaySetting::character},
                           {&EpisodeStageDetailData::ride, &P_PlaySetting::ride},
                           {&EpisodeStageDetailData::pet, &P_PlaySetting::pet},
                           {&EpisodeStageDetailData::capsule, &P_PlaySetting::capsule}};

void CheckTeam(Call& call, const EpisodeStageDetailData& row, const P_PlaySetting& team) {
  // A forced character that the player lacks, whether it comes empty or in its basic costume: the popup says whom
  // the stage needs.
  if (!row.character.empty() && (team.character.empty() || !IsOwned(call, row.character))) {
    throw Refusal(fmt::format("TEXT_SERVER_EPISODE_NEEDS_CHARACTER,TEXT_SERVER_CHARACTER_NAME_{}", row.character),
                  Refusal::Then::Continue);
  }
  for (const Slot& slot : kSlots) {
    if (!FitsSlot(call, row.*slot.object, team.*slot.costume)) {
      throw Refusal("TEXT_SERVER_BAD_TEAM", Refusal::Then::Continue);
    }
  }
  // No episode stage takes a relay character, whatever its row says.
  if (!team.relayChar.empty()) throw Refusal("TEXT_SERVER_BAD_TEAM", Refusal::Then::Continue);
}

const EpisodeChapterDetailData& ChapterRow(Call& call, std::string_view chapter) {
  const EpisodeChapterDetailData* row = call.content.Shared().GetEpisodeChapterData(chapter);
  if (!row) throw Refusal("TEXT_SERVER_NO_SUCH_CHAPTER", Refusal::Then::Continue);
  return *row;
}

}  // namespace

bool MeetsEpisodeGoal(std::string_view counter, int64_t value, int64_t goal, bool isClear) {
  // With a goal of 3 for HIT, 2 passes on a clear and 3 does not. COIN with a goal of 100 passes
  // at exactly 100, even in a run that was not cleared.
  if (std::ranges::count(kFewerIsBetter, counter) > 0) return isClear && value < goal;
  return value >= goal;
}

std::string ChapterOfStage(std::string_view stageId) {
  const size_t first = stageId.find('_');
  if (first == std::string_view::npos) return {};
  // In "1_1_10" the underscores stand at 1 and 3, so the first three characters are kept. An id
  // with fewer than two underscores belongs to no chapter and gives an empty text.
  const size_t second = stageId.find('_', first + 1);
  if (second == std::string_view::npos) return {};
  return std::string(stageId.substr(0, second));
}

TextMap<P_EpisodeChapter> Episodes::ChapterRecords() const {
  TextMap<P_EpisodeChapter> records;
  for (const auto& [id, chapter] : chapters) {
    P_EpisodeChapter record{.completeReward = std::vector<int>{}};
    // Always three entries, in the order of the reward types: rewardsTaken 5 gives 1, 0, 1.
    for (size_t index = 0; index < kChapterRewards; ++index) {
      record.completeReward->push_back(chapter.rewardsTaken >> index & 1);
    }
    records.Add(id, std::move(record));
  }
  return records;
}

TextMap<P_EpisodeStage> Episodes::StageRecords(Call& call, std::string_view chapter) const {
  TextMap<P_EpisodeStage> records;
  for (const auto& [id, stage] : stages) {
    if (!chapter.empty() && ChapterOfStage(id) != chapter) continue;
    records.Add(id, StageRecord(stage, call.content.Shared().GetEpisodeStageData(id)));
  }
  return records;
}

void Episodes::Start(Call& call, Purse& purse, const ToS_START_EPISODE_STAGE& request) {
  const EpisodeStageDetailData* row = call.content.Shared().GetEpisodeStageData(request.stageId);
  if (!row) throw Refusal("TEXT_SERVER_NO_SUCH_STAGE", Refusal::Then::Continue);
  OpenedStage* stage = stages.Find(request.stageId);
  if (!stage) throw Refusal("TEXT_SERVER_EPISODE_LOCKED", Refusal::Then::Continue);
  if (request.stageType != static_cast<int>(row->GetStageType())) {
    throw Refusal("TEXT_SERVER_EPISODE_WRONG_KIND", Refusal::Then::Continue);
  }

  if (row->type == EpisodeStageDetailData::STORY) {
    // The experience hangs on the first clear, so playing the stage again pays nothing.
    if (!stage->isClear) {
      stage->isClear = true;
      purse.Add("EXP", kStoryExperience);
    }
    // Stands outside the test for a first clear, so a replay also opens a next stage that has no
    // record yet.
    if (const EpisodeStageDetailData* next = NextStage(call, row->id)) stages[next->id];
  } else {
    CheckTeam(call, *row, request.playSetting.value_or(P_PlaySetting{}));
    // Set only once the team has passed, so a refused start leaves an earlier run open and Finish
    // still accepts that one.
    openRun = request.stageId;
  }
  call.account.Save(*this);
}

void Episodes::Finish(Call& call, Purse& purse, const ToS_END_EPISODE_STAGE& request) {
  // The test for an empty openRun is needed: without it, a request with an empty stage id would
  // equal it and be paid without a run.
  if (openRun.empty() || openRun != request.stageId)
    throw Refusal("TEXT_SERVER_EPISODE_NO_RUN", Refusal::Then::Restart);
  // Closed before anything is paid and saved with the rest at the end, so the same finish sent
  // twice is refused the second time.
  openRun.clear();
  const EpisodeStageDetailData* row = call.content.Shared().GetEpisodeStageData(request.stageId);
  OpenedStage& stage = stages[request.stageId];
  const bool isClear = request.isClear == 1;

  // A stage whose row has left the table pays no missions, but its clear and its gold still count.
  if (row) {
    const TextMap<int64_t>& counters = OrEmpty(request.playData);
    for (size_t index = 0; index < row->missions.size(); ++index) {
      const int bit = 1 << index;
      const std::optional<Mission> mission = ReadMission(row->missions[index]);
      // A mission done in an earlier run is passed over, so its reward is paid once. With
      // missionsDone 1, meeting the second mission adds bit 2 and makes it 3.
      if ((stage.missionsDone & bit) != 0) continue;
      if (!mission) {
        Log::Error("server: the episode stage {} has a mission without a goal: {}", row->id, row->missions[index]);
        continue;
      }
      // Missions are judged whether or not the run was cleared; isClear matters here only to the
      // counters where fewer is better.
      if (!MeetsEpisodeGoal(mission->counter, counters.ValueOr(mission->counter), mission->goal, isClear)) continue;
      stage.missionsDone |= bit;
      // The list of rewards may be shorter than that of missions; a mission beyond its end is
      // marked done and pays nothing.
      if (index < row->missionRewards.size()) purse.AddReward(row->missionRewards[index]);
    }
  }
  if (isClear) {
    stage.isClear = true;
    if (const EpisodeStageDetailData* next = NextStage(call, request.stageId)) stages[next->id];
  }
  purse.AddRunGold(request.playGold);
  purse.AddRunGold(request.bonusGold);
  call.account.Save(*this);
}

void Episodes::Open(Call& call, Purse& purse, const ToS_OPEN_CHAPTER& request) {
  const EpisodeChapterDetailData& row = ChapterRow(call, request.chapterId);
  // Only a client that lost the answer which opened it still offers it: its views are stale until it signs in again.
  if (chapters.Find(row.id)) throw Refusal("TEXT_SERVER_CHAPTER_OPEN", Refusal::Then::Restart);
  if (request.openKind == 0) {
    if (!HoldsFreeCondition(call, purse, row.unlockFree)) {
      throw Refusal("TEXT_SERVER_CHAPTER_NOT_FREE", Refusal::Then::Continue);
    }
  } else if (request.openKind == 1) {
    const std::optional<TextPair> price = SplitPair(row.unlockPrice, ':');
    // "GOLD:500" gives 500. A price that is missing or cannot be read counts as 0, and so as not
    // for sale.
    const int amount = price ? ParseNumber<int>(price->value).value_or(0) : 0;
    if (amount < 1) throw Refusal("TEXT_SERVER_CHAPTER_NOT_FOR_SALE", Refusal::Then::Continue);
    // Paid before the records below are made, so a refusal here leaves the chapter closed.
    purse.Spend(price->key, amount);
  } else {
    throw MalformedRequest();
  }
  chapters[row.id];
  const std::vector<const EpisodeStageDetailData*> rows = StagesOf(call, row.id);
  if (!rows.empty()) stages[rows.front()->id];
  call.account.Save(*this);
}

std::vector<std::string> Episodes::TakeReward(Call& call, Purse& purse, const ToS_REWARD_CHAPTER& request) {
  if (request.rewardType < 1 || request.rewardType > static_cast<int>(kChapterRewards)) throw MalformedRequest();
  const EpisodeChapterDetailData& row = ChapterRow(call, request.chapterId);
  OpenedChapter* chapter = chapters.Find(row.id);
  if (!chapter) throw Refusal("TEXT_SERVER_REWARD_NOT_EARNED", Refusal::Then::Continue);
  // Reward types 1, 2 and 3 become the bits 1, 2 and 4.
  const int index = request.rewardType - 1;
  const int bit = 1 << index;
  // As with an open chapter: the client's view of it is stale.
  if ((chapter->rewardsTaken & bit) != 0) throw Refusal("TEXT_SERVER_REWARD_TAKEN", Refusal::Then::Restart);

  // 1: the chapter is open; 2: every stage of it cleared; 3: every mission of every stage done.
  bool isEarned = true;
  for (const EpisodeStageDetailData* stageRow : StagesOf(call, row.id)) {
    if (index == 0) break;
    const OpenedStage* stage = stages.Find(stageRow->id);
    // A stage without a record is not done. The mask ignores bits beyond the row's present
    // missions: with three missions the mask is 7, so 5 fails and 15 passes.
    const bool isDone =
        stage &&
        (index == 1 ? stage->isClear : (stage->missionsDone & AllMissions(*stageRow)) == AllMissions(*stageRow));
    isEarned = isEarned && isDone;
  }
  if (!isEarned) throw Refusal("TEXT_SERVER_REWARD_NOT_EARNED", Refusal::Then::Continue);

  // "CARD:C002*10"
  const std::vector<std::string> entries = Split(row.reward, ',');
  const std::string entry = static_cast<size_t>(index) < entries.size() ? entries[index] : "";
  const std::optional<TextPair> kind = SplitPair(entry, ':');
  // Splits in two steps: "CARD:C002*10" gives CARD and "C002*10", and the latter gives C002 and
  // 10.
  const std::optional<TextPair> cards = kind ? SplitPair(kind->value, '*') : std::nullopt;
  const int count = cards ? ParseNumber<int>(cards->value).value_or(0) : 0;
  // A count of at least 1 also proves that cards holds a value, which GiveOne's arguments below
  // rely on.
  if (!kind || kind->key != kCardReward || count < 1) {
    Log::Error("server: the chapter {} has no reward {}: {}", row.id, request.rewardType, entry);
    throw Refusal("TEXT_SERVER_REWARD_NOT_EARNED", Refusal::Then::Continue);
  }
  // Marked only after the last refusal above, so a broken row does not use up the reward.
  chapter->rewardsTaken |= bit;
  call.account.Save(*this);

  // The cards go into the collection, a document of its own that needs its own save.
  Collection collection = Collection::Of(call);
  std::string result = GiveOne(call, collection, purse, std::string(cards->key), count);
  call.account.Save(collection);
  if (result.empty()) return {};
  return {std::move(result)};
}

}  // namespace tambrel::server
