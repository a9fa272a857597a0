// The practice menu's buttons, and the cover that they turn over.

#include "core/web/state/practice_data.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/mode_payloads.h"
#include "screens/modes/ui_flip_cover.h"
#include "screens/modes/ui_practice_button.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

class PracticeWidgets : public EssentialsTest {};

// A stage whose missions are done as given.
std::shared_ptr<PracticeData> Stage(std::vector<bool> done) {
  P_PracticeStage record{.stageId = "PA01"};
  std::vector<P_StageMission> missions;
  for (const bool complete : done)
    missions.push_back({.mission = "COIN:10", .reward = "GOLD:100", .complete = complete});
  record.mission = missions;
  return std::make_shared<PracticeData>(record);
}

TEST_F(PracticeWidgets, AButtonCountsItsKindsStarsInGreyUntilOneIsEarned) {
  const auto button = Templates::Instantiate<UIPracticeButton>("Practice/MenuButton");
  struct Case {
    std::vector<std::shared_ptr<PracticeData>> stages;
    const char* count;
    uint32_t star;
  };
  const Case cases[] = {
      {{Stage({false, false, false}), Stage({false, false, false})}, "[acafbc]0/6[-]", 0xACAFBC},
      {{Stage({false, true, false}), Stage({false, false, false})}, "[fead00]1[acafbc]/6[-]", 0xFEAD00},
      {{Stage({true, true, true}), Stage({})}, "[fead00]3[acafbc]/3[-]", 0xFEAD00},
  };
  for (const Case& each : cases) {
    button->RefreshData(PRACTICE_TYPE::CHARACTER, each.stages);
    EXPECT_EQ(button->lblMission->Text(), each.count);
    EXPECT_EQ(button->sprStar->color, Color::FromRgb(each.star)) << each.count;
    EXPECT_EQ(button->lblTitle->Text(), "Characters");
  }
  // Before the server has answered there is no list: the button keeps what it showed.
  button->RefreshData(PRACTICE_TYPE::PATTERN, {});
  EXPECT_EQ(button->lblMission->Text(), "[fead00]3[acafbc]/3[-]");
  EXPECT_EQ(button->lblTitle->Text(), "Characters");
}

TEST_F(PracticeWidgets, TheCoverTurnsEdgeOnShowsTheTitleAndTurnsBack) {
  const auto button = Templates::Instantiate<UIPracticeButton>("Practice/MenuButton");
  button->RefreshData(PRACTICE_TYPE::HURDLE, {Stage({false})});
  Node& card = button->uiFlipCover->GetNode();
  const auto cover = button->uiFlipCover->sprFlipCover;
  button->SetCover(true);
  EXPECT_FALSE(button->objTitle->IsActiveSelf());

  int done = 0;
  button->StartFlip([&] { ++done; });
  driver->Wait(0.1f);
  EXPECT_LT(card.LocalScale().x, 1);
  EXPECT_GT(card.LocalScale().x, 0);
  EXPECT_TRUE(cover->IsActiveSelf());
  EXPECT_FALSE(button->objTitle->IsActiveSelf());
  // Half-way the title is there and the cover gone.
  driver->Wait(0.1f);
  EXPECT_TRUE(button->objTitle->IsActiveSelf());
  EXPECT_FALSE(cover->IsActiveSelf());
  EXPECT_EQ(done, 0);
  driver->Wait(0.15f);
  EXPECT_EQ(card.LocalScale().x, 1);
  EXPECT_EQ(done, 1);

  // Stopped in its first half, it rests at once, and neither half of it is called.
  int halves = 0;
  button->SetCover(true);
  button->uiFlipCover->StartFlip([&] { ++halves; }, [&] { ++halves; });
  driver->Wait(0.05f);
  button->uiFlipCover->StopFlip();
  driver->Wait(0.4f);
  EXPECT_EQ(halves, 0);
  EXPECT_EQ(card.LocalScale().x, 1);
  EXPECT_FALSE(cover->IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
