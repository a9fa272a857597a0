// The camp by real taps against the local server: where it opens, turning its ring, its tabs and teams, and the one
// request that leaving it sends.

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "records/tables/object_rows.h"
#include "run/stage/game_play.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "screens/lobby/camp/ui_popup_experience.h"
#include "screens/lobby/lobby.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

using State = UICampPanel::State;

class CampJourney : public Journey {
 protected:
  // The requests pass a wire, which counts them.
  CampJourney() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // The game goes before the wire that its requests pass.
  ~CampJourney() override { driver.reset(); }

  int ChangeRequests() const { return wire->Served("ToS_CHANGE_PLAY_SETTING"); }

  void SignInWith(const std::string& account) { Play("account " + account + "\n signin\n until UILobby\n gone cover"); }
  // As a banner, a result or the shop would open it; then every preview has loaded.
  void OpenCamp(const std::string& option) {
    Lobby::Instance()->ExecuteSystemAction(option.empty() ? "CAMP" : "CAMP:" + option, "");
    Play("until UICampPanel\n wait 0.5");
  }
  void Leave() { Play("tap btnBack\n gone UICampPanel\n wait 0.2"); }
  // Turns the ring by a finger across its touch area, in pixels; the finger rests before it lifts.
  void Turn(int dx, float seconds = 0.3f) {
    Play("drag objTouchArea " + std::to_string(dx) + " 0 " + std::to_string(seconds));
    driver->Until([] { return !Panel().IsScrolling(); }, "the ring to stand still", 5);
    Play("wait 0.1");
  }

  static UICampPanel& Panel() { return *Lobby::Instance()->uiCampPanel; }
  static std::string FrontId() { return Panel().GetCurObjData() ? Panel().GetCurObjData()->id : ""; }
  static const PlaySetting& WorkingTeam() { return Panel().GetPlaySettingList().at(Panel().GetCurTeam()); }
  static std::string FirstOf(State kind) { return UICampPanel::GetObjectDatas(kind).front()->id; }
  // The preview of the object that the shown team wears, and where the marker stands.
  static std::vector<Ref<UIPreviewCamp>> ShownPreviews() {
    std::vector<Ref<UIPreviewCamp>> shown;
    Panel().GetNode().Walk(Search::ActiveOnly, [&](Node& each) {
      const Ref<UIPreviewCamp> preview = each.GetComponent<UIPreviewCamp>();
      if (preview && each.Name().starts_with("UICampPreview: ")) shown.push_back(preview);
    });
    return shown;
  }
  static Ref<UIPreviewCamp> PreviewWearing(const std::string& code) {
    for (const Ref<UIPreviewCamp>& preview : ShownPreviews()) {
      if (preview->objectID == code) return preview;
    }
    return {};
  }
  static Vec3 MarkerPlace() { return FindVisible("UIEffectEquipped").at(0)->WorldPosition(); }

  std::optional<FaultyWire> wire;
};

TEST_F(CampJourney, ItOpensWhereTheButtonOrTheActionPoints) {
  SignInWith("own=P003");
  const PlaySetting team = GameData::Get().CurPlaySetting();
  Play("tap btnCamp\n until UICampPanel\n wait 0.5");
  EXPECT_EQ(Panel().GetState(), State::CHAR);
  EXPECT_EQ(FrontId(), GameData::GetCode(team.character));
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Camp);
  Leave();

  struct Case {
    const char* option;
    State state;
    std::string front;
  };
  const Case cases[] = {
      {"RIDE", State::RIDE, GameData::GetCode(team.ride)}, {"P003@INFO", State::PET, "P003"},
      {"C099", State::CHAR, FirstOf(State::CHAR)},         {"R099@INFO", State::RIDE, FirstOf(State::RIDE)},
      {"None", State::CHAR, FirstOf(State::CHAR)},         {"CAPSULE", State::CAPSULE, GameData::GetCode(team.capsule)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.option);
    OpenCamp(each.option);
    EXPECT_EQ(Panel().GetState(), each.state);
    EXPECT_EQ(FrontId(), each.front);
    // One preview for each object of the kind, and the front one largest.
    const auto objects = UICampPanel::GetObjectDatas(each.state);
    const std::vector<Ref<UIPreviewCamp>> shown = ShownPreviews();
    ASSERT_EQ(shown.size(), objects.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(GameData::GetCode(shown[i]->objectID), objects[i]->id) << "preview " << i;
      if (static_cast<int>(i) != Panel().GetCurPage()) {
        EXPECT_LT(shown[i]->GetNode().LocalScale().x, shown[Panel().GetCurPage()]->GetNode().LocalScale().x);
      }
    }
    Leave();
  }
}

TEST_F(CampJourney, TheRingTurnsAndAnOwnedObjectAtTheFrontIsWorn) {
  // Pets: P001 to P004 are owned, P005 on are locked.
  SignInWith("lock=P003");
  OpenCamp("P004");
  ASSERT_EQ(FrontId(), "P004");
  EXPECT_EQ(GameData::GetCode(WorkingTeam().pet), "P004") << "an owned object brought to the front is worn";
  const std::string worn = WorkingTeam().pet;

  // A slow drag to the left brings the next one from the right: locked, so the team keeps its pet, and the marker
  // stays under the one that it wears.
  Turn(-60);
  EXPECT_EQ(FrontId(), "P005");
  EXPECT_EQ(WorkingTeam().pet, worn);
  const Ref<UIPreviewCamp> wearing = PreviewWearing(worn);
  ASSERT_TRUE(wearing);
  EXPECT_NEAR(MarkerPlace().x, wearing->GetNode().WorldPosition().x, 0.01f);
  EXPECT_LT(MarkerPlace().y, wearing->GetNode().WorldPosition().y);

  // Two to the right: P004, and then the locked P003, which changes nothing either.
  Turn(60);
  Turn(60);
  EXPECT_EQ(FrontId(), "P003");
  EXPECT_EQ(WorkingTeam().pet, worn);
  Turn(60);
  EXPECT_EQ(FrontId(), "P002");
  EXPECT_EQ(GameData::GetCode(WorkingTeam().pet), "P002");
  EXPECT_NEAR(MarkerPlace().x, PreviewWearing(WorkingTeam().pet)->GetNode().WorldPosition().x, 0.01f);

  // A tap keeps the page.
  Play("tap objTouchArea\n wait 0.2");
  EXPECT_EQ(FrontId(), "P002");

  // A fling spins on past several pets, slowing, and the tabs wait until it stands still.
  const int before = Panel().GetCurPage();
  Play("drag objTouchArea -600 0 0.1");
  EXPECT_TRUE(Panel().IsScrolling());
  Play("tap btnChar");
  EXPECT_EQ(Panel().GetState(), State::PET) << "a tab was taken while the ring turned";
  driver->Until([] { return !Panel().IsScrolling(); }, "the spin to end", 5);
  const int pets = static_cast<int>(Panel().GetObjDatas().size());
  EXPECT_GE((Panel().GetCurPage() - before + pets) % pets, 3);
}

TEST_F(CampJourney, TabsAndTeamsChangeWhatIsShown) {
  SignInWith("level=10");
  OpenCamp("");
  Play("tap btnRide\n wait 0.5");
  EXPECT_EQ(Panel().GetState(), State::RIDE);
  EXPECT_EQ(FrontId(), GameData::GetCode(WorkingTeam().ride));

  // The shown team's toggle does nothing; another team returns to the characters.
  Play("tap btnTeam1\n wait 0.3");
  EXPECT_EQ(Panel().GetState(), State::RIDE);
  Play("tap btnTeam2\n wait 0.5");
  EXPECT_EQ(Panel().GetCurTeam(), 1);
  EXPECT_EQ(Panel().GetState(), State::CHAR);
  EXPECT_EQ(FrontId(), GameData::GetCode(GameData::Get().playSettingList.at(1).character));
}

TEST_F(CampJourney, LeavingSendsTheTeamsOnceChangedOrNotAndTheRunnerWearsThem) {
  SignInWith("level=10");
  // Unchanged: the store's own copy is spoiled after opening, and the server's answer puts the team back.
  OpenCamp("PET");
  const std::string pet = GameData::Get().CurPlaySetting().pet;
  GameData::Get().CurPlaySetting().pet.clear();
  const int sent = ChangeRequests();
  Turn(-60);
  Turn(60);
  EXPECT_EQ(ChangeRequests(), sent) << "nothing is sent while the player looks around";
  Leave();
  EXPECT_EQ(ChangeRequests(), sent + 1);
  EXPECT_EQ(GameData::Get().CurPlaySetting().pet, pet);

  // Changed: another owned pet, and the second team, go to the server and stay there.
  OpenCamp("PET");
  Play("tap btnTeam2\n wait 0.5\n tap btnPet\n wait 0.5");
  const std::string before = WorkingTeam().pet;
  Turn(-60);
  const std::string chosen = WorkingTeam().pet;
  ASSERT_NE(chosen, before);
  Leave();
  EXPECT_EQ(ChangeRequests(), sent + 2);
  EXPECT_EQ(GameData::Get().curTeamIndex, 1);
  EXPECT_EQ(GameData::Get().CurPlaySetting().pet, chosen);

  Launch();
  SignIn();
  EXPECT_EQ(GameData::Get().curTeamIndex, 1);
  EXPECT_EQ(GameData::Get().CurPlaySetting().pet, chosen);
}

// A trial run leaves the lobby with the camp open: the visit's teams go to the server first, and are there when the
// lobby comes back.
TEST_F(CampJourney, LeavingTheLobbyWithTheCampOpenKeepsTheVisit) {
  SignInWith("level=10");
  OpenCamp("PET");
  Turn(-60);
  const std::string chosen = WorkingTeam().pet;
  ASSERT_NE(chosen, GameData::Get().CurPlaySetting().pet);
  const int sent = ChangeRequests();

  // As the info page starts it: the trial row's team in its first costumes.
  const ExperienceData* row = Tables().GetExperienceData("C001");
  ASSERT_TRUE(row);
  PlaySetting trialTeam;
  trialTeam.character = row->characterID + "_C1";
  trialTeam.ride = row->rideID + "_C1";
  trialTeam.pet = row->petID + "_C1";
  trialTeam.capsule = row->capsuleID + "_C1";
  UIPopupExperience::Instance()->Open("C001", trialTeam,
                                      {trialTeam.character, trialTeam.ride, trialTeam.pet, trialTeam.capsule}, false);
  Play("until UIPopupExperience\n wait 0.6\n tap btnExperience");
  driver->Until(
      [] {
        const Ref<GamePlay> run = GamePlay::Instance();
        return run && run->isGameStarted;
      },
      "the trial run", 120);
  EXPECT_EQ(ChangeRequests(), sent + 1);
  EXPECT_EQ(GameData::Get().CurPlaySetting().pet, chosen);

  Launch();
  SignIn();
  EXPECT_EQ(GameData::Get().CurPlaySetting().pet, chosen);
}

}  // namespace
}  // namespace tambrel
