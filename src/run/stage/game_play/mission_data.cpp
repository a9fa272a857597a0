// The run's counters under the keys by which the server and the goals know them.

#include <algorithm>
#include <span>

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/mission_manager.h"
#include "engine/base/format.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Turns the counters of a run into keyed numbers, by two routes. SetMissionData writes them in one
// go into the shared missionDatas map, while GetMissionValue reads a single one live from the
// counters and never looks at the map. Both use the same key tables, so a key means the same
// number on either route. InitMissionData has to run before a new run, because writing replaces or
// adds entries but removes none.
struct CounterKey {
  std::string_view key;
  // A pointer to member, so that one row serves both to write the counter and to look it up. The
  // counter has to be an int64_t field of MissionCounters.
  int64_t MissionCounters::* counter;
};

// A row added here is both sent and available to GetMissionValue. Keys have to stay unique: the
// lookup stops at the first match, while in the map the last one written would win.
constexpr CounterKey kCounterKeys[] = {
    {"STAR", &MissionCounters::starCount_inplay},
    {"CSTAR", &MissionCounters::crystalstarCount_inplay},
    {"COIN", &MissionCounters::coinCount_inplay},
    {"CCOIN", &MissionCounters::crystalcoinCount_inplay},
    {"COINBOX", &MissionCounters::coinboxCount_inplay},
    {"WINGSTAR", &MissionCounters::wingstarCount_inplay},
    {"CWINGSTAR", &MissionCounters::crystalwingstarCount_inplay},
    {"BALLOON", &MissionCounters::balloonCount_inplay},
    {"MONSTER", &MissionCounters::monsterCount_inplay},
    {"GMONSTER", &MissionCounters::goldmonsterCount_inplay},
    {"BUBBLEITEM", &MissionCounters::bubbleitemCount_inplay},
    {"BUBBLE", &MissionCounters::bubbleCount_inplay},
    {"RING", &MissionCounters::ringCount_inplay},
    {"CRING", &MissionCounters::crystalringCount_inplay},
    {"PETRESCUEALL", &MissionCounters::petrescueCount_inplay},
    {"RIDE", &MissionCounters::rideCount_inplay},
    {"MAGNET", &MissionCounters::magnetCount_inplay},
    {"DOUBLESCORE", &MissionCounters::scorebonusitemCount_inplay},
    {"DOUBLECOIN", &MissionCounters::coinbonusCount_inplay},
    {"RANDOMITEM", &MissionCounters::randomitemCount_inplay},
    {"GMONSTERITEM", &MissionCounters::goldmonsteritemCount_inplay},
    {"MONSTERCOMBO", &MissionCounters::monstercombo_inplay},
    {"STARBONUS", &MissionCounters::stargroupbonus_inplay},
    {"PURPLE", &MissionCounters::objectchangeitemCount_inplay},
    {"FEVERITEM", &MissionCounters::feveritemCount_inplay},
    {"SHIELD", &MissionCounters::shieldItem_count},
    {"EPOTIONS", &MissionCounters::energy_Recovery_01},
    {"EPOTIONL", &MissionCounters::energy_Recovery_02},
    {"PETRELEASE", &MissionCounters::petReleaseCount_inplay},
    {"PETWINGSTAR", &MissionCounters::petWingStarCount},
    {"PETCWINGSTAR", &MissionCounters::petCrystalWingStarCount},
    {"PSTAR", &MissionCounters::purpleStarCount},
    {"RIDESKILLSTAR_R001", &MissionCounters::glideStarCount},
    {"PWINGSTAR", &MissionCounters::purpleWingStarCount},
    {"PRING", &MissionCounters::purpleRingCount},
    {"FLAMERING", &MissionCounters::fireRingCount},
    {"RIDESKILLRING_R005", &MissionCounters::breathRingCount},
    {"PICOPICO", &MissionCounters::picopicoCount},
    {"RIDESKILLKILL_R001", &MissionCounters::glideMonsterCount},
    {"RIDESKILLKILL_R002", &MissionCounters::stampMonsterCount},
    {"RIDESKILLKILL_R005", &MissionCounters::breathMonsterCount},
    {"GBUBBLE", &MissionCounters::goldBubbleCount},
    {"PCOIN", &MissionCounters::purpleCoinCount},
    {"HIT", &MissionCounters::playerHitCount},
    {"LANDING", &MissionCounters::landingCount},
    {"STONE", &MissionCounters::stoneCount},
    {"SCORETICKET", &MissionCounters::scoreTicketCount},
    {"ITEMGIANTCOUNT", &MissionCounters::giantItemCount},
    {"CHARSKILL", &MissionCounters::charskill_countAll},
};

// The position in this list is the index into counters.rideCount: RIDE_R003 stands at 2 and reads
// rideCount.at(2). Reordering the keys would credit the wrong rides.
constexpr std::string_view kRideKeys[] = {"RIDE_R001", "RIDE_R002", "RIDE_R003", "RIDE_R004",
                                          "RIDE_R005", "RIDE_R006", "RIDE_R007"};
// The goals can follow all but the last ride during a run; the server is told of every one.
constexpr size_t kLiveRideKeyCount = std::size(kRideKeys) - 1;

// Writes whatever it is given, 0 included, over any earlier value of the key.
void SetMissionDataValue(std::string_view key, int64_t value) {
  GameData::Get().missionDatas[std::string(key)] = value;
}

// A count of 0 is left out, but for the hits: there it is the achievement.
void AddMissionDataValue(std::string_view key, int64_t value) {
  // Skipping a 0 does not erase an entry that is already in the map.
  if (value > 0 || key == "HIT") SetMissionDataValue(key, value);
}

void SetPetRescueData(const MissionCounters& counters) {
  for (size_t i = 0; i < counters.rescuepetCount.size(); ++i) {
    // Pets are numbered from 1 and slots from 0, so slot 11 goes out as pet 12.
    AddMissionDataValue(Format("PETRESCUE_P{0:D3}", i + 1), counters.rescuepetCount[i]);
  }
}

}  // namespace

void GamePlay::InitMissionData() {
  // Counters and map are emptied together; otherwise a key whose new count is 0 would keep the
  // value of the run before.
  counters = {};
  GameData::Get().missionDatas.clear();
}

void GamePlay::SetMissionData() {
  const GamePlayData& play = GamePlayData::Get();
  for (const auto& [key, counter] : kCounterKeys) AddMissionDataValue(key, counters.*counter);
  for (size_t i = 0; i < std::size(kRideKeys); ++i) AddMissionDataValue(kRideKeys[i], counters.rideCount.at(i));
  // The event coin's key comes from the play data, so it cannot be in the table; with no event
  // coin set there is no key to write under.
  if (!play.eventCoinID.empty()) AddMissionDataValue(play.eventCoinID, counters.eventCoinCount);
  AddMissionDataValue("PLAYTIME", RefreshTotalPlayTime());
  // This key carries the runner's name and its own counter, apart from the CHARSKILL row of the
  // table, which reads charskill_countAll.
  AddMissionDataValue("CHARSKILL_" + LocalRunner().GetCharAniName(), counters.charskill_count);
  AddMissionDataValue("CAPSKILL_" + GameData::GetCode(play.readyCapsuleCode), counters.capSkillCount);
  SetPetRescueData(counters);

  // Written directly, so the pet number goes out whatever its value.
  if (counters.getscroll_Flag == 1) SetMissionDataValue("SCROLL", MissionManager::Instance()->scrollMissionPetNumber);
  // A stage counts as cleared when the next one starts, which leaves out the last of a run that was won.
  if (const int64_t cleared = counters.lastClearChampionShipNum; cleared != 0) {
    // With 3 as the last cleared stage, a successful run reports 4 and a failed one 3. At 0 the
    // key is left out, even after a success.
    SetMissionDataValue("STAGE", play.isEndSuccessed ? cleared + 1 : cleared);
  }
  AddMissionDataValue("RUBY", counters.bossD_Ruby);
  AddMissionDataValue("CRYSTAL", counters.bossD_Crystal);
}

// SetMissionData does not touch this key, so the value stays until the next call here or
// InitMissionData.
void GamePlay::SetBossDamageMissionData(int damage) { SetMissionDataValue("DAMAGE", damage); }

// Keys that only SetMissionData builds, such as STAGE, RUBY or the pet rescues, give 0 here, as
// unknown keys do.
int64_t GamePlay::GetMissionValue(std::string_view key) {
  if (const auto row = std::ranges::find(kCounterKeys, key, &CounterKey::key); row != std::end(kCounterKeys)) {
    return counters.*row->counter;
  }
  const auto liveRideKeys = std::span(kRideKeys).first(kLiveRideKeyCount);
  if (const auto ride = std::ranges::find(liveRideKeys, key); ride != liveRideKeys.end()) {
    // The distance from the start of the list is the ride's index: RIDE_R002 is found at 1 and
    // reads rideCount.at(1).
    return counters.rideCount.at(ride - liveRideKeys.begin());
  }
  return key == "PLAYTIME" ? RefreshTotalPlayTime() : 0;
}

// The match is exact, and any other type, an unknown one included, gives false.
bool GamePlay::IsReverseMission(std::string_view missionType) {
  return missionType == "HIT" || missionType == "LANDING" || missionType == "PLAYTIME";
}

}  // namespace tambrel
