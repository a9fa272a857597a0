#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/audio/audio_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/course.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/static_data.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/stage_clock.h"
#include "support/journey.h"

namespace tambrel {

// Counts the starts of one sound, frame by frame.
class SoundCount {
 public:
  explicit SoundCount(std::string name) : name(std::move(name)) {}

  void Look() {
    const auto& sources = GamePlay::Instance()->audioManager->soundSource;
    last.resize(sources.size(), -1);
    for (size_t i = 0; i < sources.size(); ++i) {
      const AudioSource& source = *sources[i];
      const bool isOurs = source.IsPlaying() && source.Clip().Name() == name;
      const float time = isOurs ? source.PlayTime() : -1;
      if (isOurs && (last[i] < 0 || time < last[i])) ++starts;
      last[i] = time;
    }
  }

  int starts = 0;

 private:
  std::string name;
  std::vector<float> last;
};

inline P_StageMission Mission(std::string mission, std::string reward = "GOLD:100") {
  return {.mission = std::move(mission), .reward = std::move(reward)};
}

// Practice runs and challenges of the real rows, on drawn courses. The server opens a run as the panels' start would,
// or the test gives the player a record of its own and the run starts without it.
class ModeRunJourney : public Journey {
 protected:
  static constexpr char kPracticeBox[] = "UIPracticePlayInfo";
  static constexpr char kChallengeBox[] = "UIGameChallengeInfo";

  void PlayPractice(const std::string& id, std::string_view course, bool isBooked = true) {
    box = kPracticeBox;
    PracticeDetailData row = *Tables().GetPracticeData(id);
    PlaySetting team;
    team.character = row.character + "_C1";
    if (isBooked) Request([&](Callback<> done) { WebServer::Instance()->SendPlayPractice(id, team, done, {}); });
    row.startMap = row.middleMap = row.finishMap = kAnyMaps;
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartPracticeGame(row, team);
    PlayCourse(course, earlier);
  }

  void PlayChallenge(std::string_view course, bool isBooked = true) {
    box = kChallengeBox;
    const std::string type = GameData::Get().challengeData->challengeType;
    ChallengeDetailData row = *Tables().GetChallengeData(type);
    PlaySetting team;
    team.character = "C001_C1";
    if (isBooked) Request([&](Callback<> done) { WebServer::Instance()->SendPlayChallenge(type, team, done, {}); });
    row.startMap = row.middleMap = row.finishMap = kAnyMaps;
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartChallengeGame(row, team);
    PlayCourse(course, earlier);
  }

  // In place of the record that the server sent.
  static void GivePracticeRecord(const std::string& id, const std::vector<P_StageMission>& missions) {
    GameData& player = GameData::Get();
    for (auto* stages : {&player.hurdlePracticeDatas, &player.characterPracticeDatas, &player.patternPracticeDatas}) {
      std::erase_if(*stages, [&](const auto& stage) { return stage->id == id; });
    }
    player.patternPracticeDatas.push_back(std::make_shared<PracticeData>(P_PracticeStage{id, missions}));
  }
  static void GiveChallengeRecord(const std::string& type, const std::vector<P_StageMission>& missions) {
    const P_ChallengeInfoData record{.challengeId = "1", .challengeType = type, .mission = missions};
    GameData::Get().challengeData = std::make_shared<ChallengeData>(record);
  }

  void RunTo(int column) {
    driver->Until([&] { return Stage().LocalRunner().GetIndexX() >= kCourseStartColumn + column; }, "the runner");
  }
  void Jump() {
    driver->Press(Vec2(options.size) * Vec2{0.5f, 0.55f});
    driver->Wait(0.2f);
    driver->Release();
  }
  // Steps until the condition holds, looking out for the sounds on each frame. The runner waits for a tap after each
  // fall.
  void StepUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int frame = 0; frame < 60 * 30; ++frame) {
      for (SoundCount* sound : sounds) sound->Look();
      if (condition()) return;
      if (!FindVisible("lblTapToStart").empty()) Jump();
      driver->Step();
    }
    FAIL() << what << " (coins " << Stage().counters.coinCount_inplay << ", hits " << Stage().counters.playerHitCount
           << ", column " << Stage().LocalRunner().GetIndexX() - kCourseStartColumn << ")";
  }

  static GamePlay& Stage() { return *GamePlay::Instance(); }
  static float Now() { return StageClock::Get().time; }
  static bool Shows(const std::string& node) { return !FindVisible(node).empty(); }
  static std::string Text(const std::string& label) {
    return FindVisible(label).at(0)->GetComponent<Label>()->PlainText();
  }
  static std::string Sprite(const std::string& image) {
    return FindVisible(image).at(0)->GetComponent<Image>()->SpriteName();
  }

  // The mission box of the run.
  std::vector<Ref<Node>> Stars() const { return FindVisible(box + "/objStars"); }
  std::vector<Color> GoalColors() const {
    std::vector<Color> colors;
    for (const Ref<Node>& goal : FindVisible(box + "/lblGoalCounts"))
      colors.push_back(goal->GetComponent<Label>()->color);
    return colors;
  }

  // Books the stage with the server, as the story screen's start would, and waits for the answer.
  void BookEpisodeStage(const EpisodeStageDetailData& row, const PlaySetting& team) {
    Request([&](Callback<> answered) {
      WebServer::Instance()->SendPlayEpisodeGame(row.id, static_cast<int>(row.GetStageType()), team.GetPlaySetting(),
                                                 std::move(answered), {});
    });
  }

  // `earlier` is the run that was on when the launcher was asked, if any.
  void PlayCourse(std::string_view course, const GamePlay* earlier) {
    GamePlayData& play = GamePlayData::Get();
    ASSERT_TRUE(play.readyMapData) << "the launcher refused the run";
    play.readyMapData = BuildCourse(course);
    driver->Until(
        [&] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run.Get() != earlier && run->isGameStarted;
        },
        "the run to start");
    // Some runs wait for a tap before they set off.
    const int start = Stage().LocalRunner().GetIndexX();
    for (int frame = 0; frame < 300 && Stage().LocalRunner().GetIndexX() <= start + 1; ++frame) {
      if (Shows("lblTapToStart")) return driver->Tap(Vec2(options.size) * Vec2{0.5f, 0.55f});
      driver->Step();
    }
  }

  std::string box;
  SoundCount lit{"SFX_INGAME_MISSION_1"};
  SoundCount out{"SFX_INGAME_MISSION_2"};
  std::vector<SoundCount*> sounds{&lit, &out};

 private:
  // The launcher reads a row's maps before the course replaces them.
  static constexpr char kAnyMaps[] = "G_Stage1_1";

  void Request(const std::function<void(Callback<>)>& send) {
    const auto isAnswered = std::make_shared<bool>(false);
    send([isAnswered] { *isAnswered = true; });
    driver->Until([&] { return *isAnswered; }, "the server's answer");
  }
};

}  // namespace tambrel
