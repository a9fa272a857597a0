// The trial popup: the team's faces, its three pickers and what it remembers, against the local server.

#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/object_rows.h"
#include "screens/lobby/camp/ui_content_experience.h"
#include "screens/lobby/camp/ui_experience_controller.h"
#include "screens/lobby/camp/ui_popup_experience.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

class TrialPopup : public Journey {
 protected:
  void SignInWith(const std::string& settings) {
    Launch();
    AccountPreset preset;
    for (const std::string& setting : Split(settings, ' ')) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignIn();
    kHudShots.UseLanguage();
    Play("until UILobby\n gone cover");
  }

  // As the camp's info page opens it: the row's team in their first costumes, the object on trial first.
  void OpenTrial(const std::string& id) {
    const ExperienceData* row = Tables().GetExperienceData(id);
    ASSERT_TRUE(row) << id;
    team = {};
    team.character = row->characterID + "_C1";
    team.ride = row->rideID + "_C1";
    team.pet = row->petID + "_C1";
    team.capsule = row->capsuleID + "_C1";
    faces = {team.character, team.ride, team.pet, team.capsule};
    if (id.starts_with('R')) faces = {team.ride, team.character, team.pet, team.capsule};
    UIPopupExperience::Instance()->Open(id, team, faces, false);
    Play("until UIPopupExperience\n wait 0.6");
  }

  void CloseTrial() { Play("tap UIPopupExperience/btnClose\n gone UIPopupExperience"); }

  static Ref<Node> Picker(std::string_view name) {
    const std::vector<Ref<Node>> found = FindVisible(name);
    return found.empty() ? nullptr : found.front();
  }

  // The values on the strip, in the order of its rows.
  static std::vector<std::string> Values(std::string_view picker) { return TextsIn(*Picker(picker)); }

  // The row at rest in the middle of the strip, which alone is drawn as chosen; empty when that is not one row.
  static std::string Centred(std::string_view picker) {
    const Ref<Node> strip = Picker(picker);
    std::string centred;
    int chosen = 0;
    const Ref<Node> rows = FindVisible(std::string(picker) + "/strip").at(0);
    for (int i = 0; i < rows->ChildCount(); ++i) {
      const Node& row = rows->Child(i);
      const Ref<UIContentExperience> content = row.GetComponent<UIContentExperience>();
      if (!row.IsActiveSelf() || content->lblText->fontSize != static_cast<float>(content->focusSize)) continue;
      ++chosen;
      if (std::abs(row.WorldPosition().x - strip->WorldPosition().x) < 0.01f) centred = content->lblText->Text();
    }
    return chosen == 1 ? centred : "";
  }

  // One row's width to the left, at rest before the finger lifts.
  void DragOneRowLeft(std::string_view picker, float rowWidth) {
    const Vec2 from = driver->Aim(std::string(picker) + "/uiScrollView");
    const float pixels = rowWidth * 720.0f / 640.0f;
    driver->Drag(from, from - Vec2(pixels, 0), 0.5f);
    driver->Wait(0.8f);
  }

  PlaySetting team;
  std::vector<std::string> faces;
};

TEST_F(TrialPopup, OffersEveryTenUpToTheHighestAndOpensAtTheLevelThatTheObjectHasEarned) {
  SignInWith("objlevel=C002:12,C003:21,C005:21 awaken=C002:1,C003:2,C005:2 lock=C004");
  ASSERT_EQ(ObjectBaseData::GetMaxLevel(), 30);
  ASSERT_GE(ObjectBaseData::GetMaxAwaken(), 3);
  GameOptions::SetExperienceLevel("C005", 10);

  struct Case {
    const char* id;
    std::vector<std::string> levels;
    const char* awakening;
  };
  const Case cases[] = {
      {"C002", {"20", "30", "10"}, "2"},  // Level 12 rounds up to 20.
      {"C003", {"30", "10", "20"}, "3"},  // Level 21 to 30.
      {"C004", {"10", "20", "30"}, "1"},  // Not owned.
      {"C005", {"10", "20", "30"}, "1"},  // At 21, but 10 was chosen last time.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    OpenTrial(c.id);
    EXPECT_EQ(Values("uiControllerLevel"), c.levels);
    EXPECT_EQ(Centred("uiControllerLevel"), c.levels.front());
    EXPECT_EQ(GameOptions::GetExperienceLevel(c.id), std::stoi(c.levels.front()));
    for (const Ref<Node>& label : FindVisible("UIPopupExperience/lblAwakens")) {
      EXPECT_EQ(label->GetComponent<Label>()->Text(), c.awakening);
    }
    CloseTrial();
  }
}

TEST_F(TrialPopup, ShowsTheFacesAsGivenAndTheRunsLeft) {
  SignInWith("trials=2");
  OpenTrial("R002");
  const std::vector<Ref<Node>> shown = FindVisible("UIPopupExperience/textureFaces");
  ASSERT_EQ(shown.size(), faces.size());
  for (size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(shown[i]->GetComponent<TextureImage>()->texture, ResourceManager::GetFaceImage(faces[i])) << i;
  }
  driver->Expect("lblExperienceCount", TextDataManager::GetText("POPUP_EXPERIENCE_LEFT_COUNT", 2));
  // The worlds: at random, and then each by its number.
  EXPECT_EQ(Values("uiControllerThema").size(), GameData::Get().characterDataList.size() + 1);
  EXPECT_EQ(Centred("uiControllerThema"), TextDataManager::GetText("POPUP_EXPERIENCE_OPTION_THEMA_0"));
  EXPECT_EQ(Values("uiControllerStartStage"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  kHudShots.Take(*driver, "trial_popup");
}

TEST_F(TrialPopup, APickerCentresTheRowDraggedToTheMiddleAndTheNextOpeningStartsThere) {
  SignInWith("trials=3");
  GameOptions::SetExperienceStartStage("C001", 3);
  OpenTrial("C001");
  EXPECT_EQ(Centred("uiControllerStartStage"), "4");
  DragOneRowLeft("uiControllerStartStage", 120);
  EXPECT_EQ(Centred("uiControllerStartStage"), "5");
  EXPECT_EQ(GameOptions::GetExperienceStartStage("C001"), 4);

  DragOneRowLeft("uiControllerThema", 240);
  EXPECT_EQ(Centred("uiControllerThema"), TextDataManager::GetText("POPUP_EXPERIENCE_OPTION_THEMA_1"));
  EXPECT_EQ(GameOptions::GetExperienceThema("C001"), 1);
  CloseTrial();

  OpenTrial("C001");
  EXPECT_EQ(Values("uiControllerStartStage").front(), "5");
  EXPECT_EQ(Centred("uiControllerStartStage"), "5");
  EXPECT_EQ(Centred("uiControllerThema"), TextDataManager::GetText("POPUP_EXPERIENCE_OPTION_THEMA_1"));
}

// A shorter list fills the first rows; those that a longer one made keep what they showed.
TEST_F(TrialPopup, AShorterListKeepsTheRowsThatALongerOneLeft) {
  SignInWith("trials=3");
  OpenTrial("C001");
  ASSERT_EQ(Values("uiControllerThema").size(), 9u);
  Picker("uiControllerThema")->GetComponent<UIExperienceController>()->RefreshData({1, 2, 3}, 2);
  Play("wait 0.6");
  const auto name = [](int thema) {
    return TextDataManager::GetText("POPUP_EXPERIENCE_OPTION_THEMA_" + std::to_string(thema));
  };
  std::vector<std::string> expected{name(1), name(2), name(3)};
  for (int thema = 3; thema <= 8; ++thema) expected.push_back(name(thema));
  EXPECT_EQ(Values("uiControllerThema"), expected);
  EXPECT_EQ(Centred("uiControllerThema"), name(2));
  EXPECT_EQ(GameOptions::GetExperienceThema("C001"), 2);
}

TEST_F(TrialPopup, WithNoRunsLeftItSaysSoAndAsksNothing) {
  SignInWith("trials=0");
  OpenTrial("C001");
  Play("tap btnExperience\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetText("POPUP_EXPERIENCE_NOT_ENOUGH_EXPERIENCE_COUNT"));
  // A request would have met the server's own refusal in the next frame.
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 1");
  EXPECT_TRUE(FindVisible("UISystemPopup").empty());
  EXPECT_FALSE(FindVisible("UIPopupExperience").empty());
  EXPECT_EQ(GameData::Get().experienceCount, 0);
}

}  // namespace
}  // namespace tambrel
