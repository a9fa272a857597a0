// A trial run from its popup to its result and back, with what goes over the wire.

#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "engine/base/json_record.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/run_records.h"
#include "records/tables/object_rows.h"
#include "run/hud/results/ui_result_experience.h"
#include "run/stage/game_play.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_popup_experience.h"
#include "screens/lobby/lobby.h"
#include "support/faulty_wire.h"
#include "support/title_journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

class TrialRun : public TitleJourney {
 protected:
  TrialRun() : wire(server->Address()) { options.launch.serverAddress = wire.Address(); }

  // What the client asked for: a request's body ends in its 40-character signature.
  ToS_PLAY_EXPERIENCE SentStart() const {
    const std::optional<std::string> body = wire.FirstBody("ToS_PLAY_EXPERIENCE");
    if (!body || body->size() < 40) return {};
    return FromJson<ToS_PLAY_EXPERIENCE>(body->substr(0, body->size() - 40)).value_or(ToS_PLAY_EXPERIENCE{});
  }

  // As the camp's info page opens it: the row's team in their first costumes.
  PlaySetting OpenTrial(const std::string& id) {
    const ExperienceData* row = Tables().GetExperienceData(id);
    EXPECT_TRUE(row) << id;
    if (!row) return {};
    PlaySetting team;
    team.character = row->characterID + "_C1";
    team.ride = row->rideID + "_C1";
    team.pet = row->petID + "_C1";
    team.capsule = row->capsuleID + "_C1";
    UIPopupExperience::Instance()->Open(id, team, {team.character, team.ride, team.pet, team.capsule}, false);
    Play("until UIPopupExperience\n wait 0.6");
    return team;
  }

  void UntilRunStarts() {
    driver->Until(
        [] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run->isGameStarted;
        },
        "the trial run to start", 120);
  }

  static Ref<UIResultExperience> Result() {
    const std::vector<Ref<Node>> shown = FindVisible("UIResultExperience");
    return shown.empty() ? nullptr : shown.front()->GetComponent<UIResultExperience>();
  }

  static std::string ScoreText() { return TextOf("UIResultExperience/lblScore"); }

  // The result again, over a score of the test's choosing.
  void ReopenWithScore(double score) {
    GameScoreData& scores = GamePlay::Instance()->scoreData;
    scores.Init();
    scores.AddCandyWorldZoneScore(score);
    Result()->Open();
    driver->Step();
  }

  FaultyWire wire;
};

TEST_F(TrialRun, StartsAtTheRememberedStageCountsItsScoreAndLeavesForTheObjectsInfoPage) {
  SignIn();
  kHudShots.UseLanguage();
  Play("until UILobby\n gone cover");
  GameOptions::SetExperienceStartStage("C001", 5);
  const PlaySetting team = OpenTrial("C001");
  Play("expect uiControllerStartStage/uiContents[1] 6\n tap btnExperience");
  UntilRunStarts();

  // Shown and sent from 1, and given to the launcher from 0: its first stage is the sixth.
  const ToS_PLAY_EXPERIENCE sent = SentStart();
  EXPECT_EQ(sent.startStage, 6);
  EXPECT_EQ(sent.objectLv, 10);
  ASSERT_TRUE(sent.playSetting);
  EXPECT_EQ(sent.playSetting->character, team.character);
  EXPECT_EQ(GamePlayData::Get().readyChampionShipLevel, 6);
  EXPECT_EQ(GamePlayData::Get().readyExperienceAwaken, 1);
  EXPECT_EQ(GameData::Get().experienceCount, 2);

  driver->Until([] { return Result() != nullptr; }, "the trial's result", 400);
  EXPECT_EQ(wire.Served("ToS_FINISH_EXPERIENCE"), 1);
  EXPECT_EQ(GameData::Get().targetMenu, "CAMP:C001@INFO");
  const PlaySetting& ran = team;
  const std::vector<std::pair<const char*, std::string>> icons = {{"textureIconChar", ran.character},
                                                                  {"textureIconRide", ran.ride},
                                                                  {"textureIconPet", ran.pet},
                                                                  {"textureIconCap", ran.capsule}};
  for (const auto& [icon, code] : icons) {
    EXPECT_EQ(FindVisible(icon).front()->GetComponent<TextureImage>()->texture, ResourceManager::GetFaceImage(code));
  }
  EXPECT_EQ(TextOf("lblLevelChar"), "1");
  EXPECT_TRUE(Shows("UIResultExperience/btnSkip"));
  EXPECT_FALSE(Shows("UIResultExperience/btnClose"));
  Play("wait 1.1");
  EXPECT_EQ(ScoreText(), Util::GetCommaString(MathDatas::RoundToLong(GamePlay::Instance()->scoreData.GetTotalScore())));
  EXPECT_FALSE(Shows("UIResultExperience/btnSkip"));
  EXPECT_TRUE(Shows("UIResultExperience/btnClose"));

  ReopenWithScore(1234.5);
  Play("wait 0.4");
  kHudShots.Take(*driver, "trial_result_counting");
  Play("wait 1.2");
  kHudShots.Take(*driver, "trial_result_done");

  // The count runs for a second, and rounds halves to even.
  ReopenWithScore(1234.5);
  Play("wait 0.5");
  const int64_t halfway = std::stoll(ReplaceAll(ScoreText(), ",", ""));
  EXPECT_GT(halfway, 500);
  EXPECT_LT(halfway, 750);
  EXPECT_FALSE(Shows("UIResultExperience/btnClose"));
  Play("wait 0.6");
  EXPECT_EQ(ScoreText(), "1,234");
  EXPECT_TRUE(Shows("UIResultExperience/btnClose"));

  // A skip ends it at once.
  ReopenWithScore(1234.5);
  Play("tap UIResultExperience/btnSkip");
  EXPECT_EQ(ScoreText(), "1,234");
  EXPECT_FALSE(Shows("UIResultExperience/btnSkip"));
  EXPECT_TRUE(Shows("UIResultExperience/btnClose"));

  // The back key leaves while the score still counts.
  ReopenWithScore(1234.5);
  Play("key back");
  driver->Until([] { return SceneManager::GetSceneName() == SceneManager::LOBBY; }, "the lobby", 30);
  // The lobby opens the camp at the object that was tried, on its info page.
  Play("until UICampPanel 30");
  const Ref<UICampPanel> camp = Lobby::Instance()->uiCampPanel;
  ASSERT_TRUE(camp && camp->GetCurObjData());
  EXPECT_EQ(camp->GetState(), UICampPanel::State::CHAR);
  EXPECT_EQ(camp->GetCurObjData()->id, "C001");
  Play("until uiCampDetail/uiCampInfo");
  EXPECT_EQ(wire.Served("ToS_FINISH_EXPERIENCE"), 1);
}

// The player, told that the answer was lost, asks again from the popup that stayed: the server counts one run.
TEST_F(TrialRun, ALostAnswerToTheStartCostsOneRunWhenItIsAskedForAgain) {
  SignIn();
  Play("until UILobby\n gone cover");
  ASSERT_EQ(GameData::Get().experienceCount, 3);
  OpenTrial("C002");
  wire.Break("ToS_PLAY_EXPERIENCE", WireFault::Dropped);
  Play("tap btnExperience\n until UISystemPopup");
  ASSERT_TRUE(wire.HasStruck());
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
  EXPECT_FALSE(GamePlay::Instance());
  EXPECT_TRUE(Shows("UIPopupExperience"));
  wire.Heal();

  Play("tap btnExperience");
  UntilRunStarts();
  EXPECT_EQ(wire.Served("ToS_PLAY_EXPERIENCE"), 2);
  EXPECT_EQ(GameData::Get().experienceCount, 2);
  EXPECT_EQ(GameData::Get().experienceID, "C002");
}

}  // namespace
}  // namespace tambrel
