/*
 * Turns a plan written as words into a championship run and waits on its progress. The server is
 * asked to open an ordinary run with the player's own team; then the planned team, level, stage,
 * mode and course are put in place in the local game data alone. The parts share the GameData and
 * GamePlayData singletons, so the order matters: sign in, ask the server, lend the team, launch,
 * and then write over what the launcher prepared.
 */
#include "drive/run.h"

#include <algorithm>

#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/course.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"

namespace tambrel {
namespace {

constexpr float kLongestRunSec = 900;

// A new number setting needs a field in RunPlan and a row here.
constexpr std::pair<std::string_view, int RunPlan::*> kNumbers[] = {
    {"level", &RunPlan::level}, {"stage", &RunPlan::stage}, {"world", &RunPlan::world}};
struct RaceKind {
  std::string_view name;
  const char* mode;
  const char* subMode;
};
constexpr RaceKind kRaceKinds[] = {{"speedrun", PlayMode::kSpeedRun, ""},
                                   {"survivor", PlayMode::kSurvivor, ""},
                                   {"redzone", PlayMode::kSurvivor, SubPlayMode::kRedZone},
                                   {"hunting", PlayMode::kHunting, ""},
                                   {"boomerang", PlayMode::kHunting, SubPlayMode::kBoomerang},
                                   {"party", PlayMode::kChampionshipMulti, ""}};

// A code's first letter picks its place in the team. The relay runner has no row, as its code
// would look like the character's; it is set by relay=CODE.
constexpr std::pair<char, std::string RunPlan::*> kPlaces[] = {
    {'C', &RunPlan::character}, {'R', &RunPlan::ride}, {'P', &RunPlan::pet}, {'K', &RunPlan::capsule}};

void Request(Driver& driver, std::string_view what, const std::function<void(Callback<>)>& send) {
  // Shared with the callback, so that an answer that comes after Until has given up still finds
  // the flag alive.
  const auto isAnswered = std::make_shared<bool>(false);
  send([isAnswered] { *isAnswered = true; });
  driver.Until([&] { return *isAnswered; }, what);
}

// The server hears of the player's real team and the first stage, which it cannot refuse.
void OpenRunOnServer(Driver& driver) {
  GameData& player = GameData::Get();
  const Ref<WebServer> web = WebServer::Instance();
  if (player.championshipResetLeftsec == 0) {
    Request(driver, "the term's record", [&](Callback<> done) { web->SendRefreshTermRecordData(done, {}); });
  }
  Request(driver, "the server to open the run", [&](Callback<> done) {
    web->SendPlayGame(player.CurPlaySetting().GetPlaySetting(), player.curTeamIndex, "NORMAL", 1, done, {});
  });
}

// On this side only. Gives the costume's code.
std::string Lend(const std::string& code, int level) {
  if (code.empty()) return {};
  const auto object = GameData::Get().GetObjectData(code);
  if (!object) throw StepFailure("there is no object " + code);
  object->isOpen = true;
  object->level = level;
  object->awakenCount = ObjectBaseData::GetExperienceAwaken(level);
  // C003 becomes C003_C1, while C003_C2 names its costume already and stays as it is.
  return Contains(code, "_") ? code : code + "_C1";
}

PlaySetting LendTeam(const RunPlan& plan) {
  PlaySetting team;
  team.character = Lend(plan.character, plan.level);
  team.ride = Lend(plan.ride, plan.level);
  team.pet = Lend(plan.pet, plan.level);
  team.capsule = Lend(plan.capsule, plan.level);
  team.relayChar = Lend(plan.relay, plan.level);
  return team;
}

void Launch(const RunPlan& plan) {
  GameData& player = GameData::Get();
  // A plan counts stages from 1 and the launcher from 0: stage=4 is passed on as 3.
  player.championshipSeletedStage = plan.stage - 1;
  const PlaySetting team = LendTeam(plan);
  GameStartManager& launcher = *GameStartManager::Instance();
  // A course keeps to one world, so that no other has to be loaded.
  if (const int world = plan.course.empty() ? plan.world : std::max(plan.world, 1); world > 0) {
    launcher.StartChampionshipGameForTest(plan.stage - 1, world, 0, 0, team);
  } else {
    launcher.StartChampionshipGame(plan.stage - 1, team);
  }

  GamePlayData& play = GamePlayData::Get();
  // Has to come before a course is put in below, which would hide that the launcher left no map.
  if (!play.readyMapData) throw StepFailure("the launcher refused the run");
  if (!plan.mode.empty()) {
    const auto kind = std::ranges::find(kRaceKinds, plan.mode, &RaceKind::name);
    if (kind == std::end(kRaceKinds)) throw StepFailure("there is no race of the kind " + plan.mode);
    play.readyPlayMode = kind->mode;
    play.readySubPlayMode = kind->subMode;
  }
  if (plan.course.empty()) return;
  // The course takes the place of the prepared map, and the list of maps is emptied so that none
  // of the drawn ones remains in it.
  play.readyMapData = BuildCourse(plan.course);
  play.readyChampionShipMaps.clear();
}

}  // namespace

void RunPlan::Set(std::string_view word) {
  // A bare code such as R002 gives one part, which is then both the name and the value; level=30
  // gives two.
  const std::vector<std::string> parts = Split(word, '=');
  const std::string& value = parts.back();
  for (const auto& [letter, place] : kPlaces) {
    // The count of parts keeps relay=C002 from being taken for the character's code, since its
    // value begins with C too.
    if (parts.size() == 1 && value.starts_with(letter)) return void(this->*place = value);
  }
  for (const auto& [name, field] : kNumbers) {
    // A value that is no number matches no row, so level=abc falls through to the error at the
    // end.
    const std::optional<int> number = ParseNumber<int>(value);
    if (parts[0] == name && number) return void(this->*field = *number);
  }
  if (parts[0] == "relay") return void(relay = value);
  if (parts[0] == "mode") return void(mode = value);
  if (parts[0] != "course") throw StepFailure(fmt::format("{} is no code and no setting of a run", word));
  // The file is read as the word is set, so a missing or empty one fails before anything is
  // launched.
  course = ReadFile(value).value_or("");
  if (course.empty()) throw StepFailure("there is no course in " + value);
}

void LaunchRun(Driver& driver, const RunPlan& plan) {
  const std::string& scene = SceneManager::GetSceneName();
  if (scene != SceneManager::LOBBY && scene != SceneManager::GAME_PLAY) SignInToLobby(driver);
  // Comes before Launch, which marks objects as open and changes their levels.
  OpenRunOnServer(driver);
  Launch(plan);
}

void StartRun(Driver& driver, const RunPlan& plan) {
  const Ref<GamePlay> earlier = GamePlay::Instance();
  LaunchRun(driver, plan);
  driver.Until(
      [&] {
        const Ref<GamePlay> run = GamePlay::Instance();
        // An earlier run has to be gone first, or its own started state would pass for the new
        // one's.
        return !earlier && run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
      },
      "the runner to set off");
}

void ReachColumn(Driver& driver, int column) {
  const Ref<GamePlay> run = GamePlay::Instance();
  if (!run) throw StepFailure("there is no run");
  // Beyond the column counts too, as a fast runner may cross more than one between two checks.
  const auto isThere = [&] { return run->LocalRunner().GetIndexX() >= column; };
  driver.Until([&] { return isThere() || run->IsGameEndProcessing(); }, "the runner to arrive", kLongestRunSec);
  // Asked again because the wait also ends when the run does.
  if (!isThere()) throw StepFailure(fmt::format("the run ended in column {}", run->LocalRunner().GetIndexX()));
}

}  // namespace tambrel
