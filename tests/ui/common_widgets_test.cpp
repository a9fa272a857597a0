/*
 * Drives shared UI widgets inside a test window and checks what they show. Most tests start from
 * the "Samples/Widgets" window, find a widget by its node name, act on it through scripted input
 * or direct calls, then let frames pass before reading positions, texts and counters. For the
 * recycling list, a callback records which entry each row was given, and that record is compared
 * with where the rows stand, frame by frame while it is flung. The last tests call static lookups
 * for names and icons and check the sprites against a real collection.
 */
#include <gmock/gmock.h>

#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "ui/widgets/scroll_view_recycler.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_moving_panel.h"
#include "ui/widgets/ui_page_button.h"
#include "ui/widgets/ui_page_dot.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/widgets/ui_timer.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

class CommonWidgets : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Show("Samples/Widgets");
  }
};

TEST_F(CommonWidgets, AButtonShrinksUnderTheFingerAndCallsItsLatestHandler) {
  const auto button = Find<UICustomButton>("button");
  int clicks = 0;
  // This handler fails the test when it runs, so the next call has to replace it, not add a second
  // one.
  button->SetDelegateOnClick([] { ADD_FAILURE() << "it was replaced"; });
  button->SetDelegateOnClick([&] { ++clicks; });
  Play("press button\n wait 0.3");
  EXPECT_FLOAT_EQ(button->GetNode().LocalScale().x, 0.9f);
  Play("release\n wait 0.3");
  EXPECT_FLOAT_EQ(button->GetNode().LocalScale().x, 1);
  // Zero means that the button keeps its size under the finger, not that it shrinks to nothing.
  button->SetButtonPressedScale(0);
  Play("press button\n wait 0.3");
  EXPECT_FLOAT_EQ(button->GetNode().LocalScale().x, 1);
  Play("release");
  // One click for each press and release; the press without shrinking counts too.
  EXPECT_EQ(clicks, 2);
}

TEST_F(CommonWidgets, TogglesAndPageControlsShowWhatTheyAreTold) {
  const auto toggle = Find<UICustomToggle>("switch");
  Play("tap switch");
  EXPECT_FALSE(toggle->IsOn());
  // The tap left the switch off, and this call without an argument has to bring goOn back and hide
  // goOff.
  toggle->SetToggleButton();
  EXPECT_TRUE(Shows("switch/goOn") && !Shows("switch/goOff"));

  Find<UIPageButton>("btnNext")->RefreshEnable(false);
  EXPECT_TRUE(driver->CanTap("btnPrevious") && !driver->CanTap("btnNext"));

  int index = 0;
  // Dots are numbered from 0 in child order and each hears that page 2 is current, so just the
  // third may light up.
  for (const auto& dot : FindVisible("dots").at(0)->GetComponentsInChildren<UIPageDot>()) {
    dot->Init(index++);
    dot->Refresh(2);
  }
  EXPECT_EQ(FindVisible("dots/goOn").size(), 1u);
  // goOn sits inside its dot, so the parent's sibling index tells which dot is lit.
  EXPECT_EQ(FindVisible("dots/goOn").at(0)->Parent()->SiblingIndex(), 2);
}

TEST_F(CommonWidgets, AGridSpacesItsShownChildrenByTheirColliders) {
  const auto grid = Find<UICustomGrid>("dots");
  Node& node = grid->GetNode();
  // A hidden child must take up no place: three positions are expected below, with no gap where
  // this one was.
  node.Child(1).SetActive(false);
  node.Child(2).GetComponent<BoxCollider>()->SetSize({40, 60});
  node.Child(2).GetComponent<BoxCollider>()->SetCenter({0, 10});
  // Lays the grid out again on each call, so that an expectation sees the settings assigned just
  // before it.
  const auto places = [&] {
    grid->Reposition();
    std::vector<Vec2> all;
    for (const Ref<Node>& child : grid->GetChildList()) all.emplace_back(child->LocalPosition());
    return all;
  };
  EXPECT_THAT(places(), ElementsAre(Vec2(0), Vec2(40, 0), Vec2(80, 0)));
  grid->arrangement = UICustomGrid::Arrangement::Vertical;
  // The changed collider reaches 40 above its node (10 + 30) and 20 below it. At -60 its top edge
  // is therefore at -20 and its bottom at -80, which leaves 20 to the neighbours' centres at 0 and
  // -100. Without the collider's centre in the sum, the middle child would be misplaced by 10.
  EXPECT_THAT(places(), ElementsAre(Vec2(0), Vec2(0, -60), Vec2(0, -100)));
  grid->gridType = UICustomGrid::GridType::Multiline;
  EXPECT_THAT(places(), ElementsAre(Vec2(0), Vec2(0, -68), Vec2(0, -100)));
  // With two lines the second child moves across by lineSpace instead of down, and the third
  // returns to x 0 one step lower.
  grid->lines = 2;
  grid->lineSpace = 50;
  EXPECT_THAT(places(), ElementsAre(Vec2(0), Vec2(50, 0), Vec2(0, -32)));
}

TEST_F(CommonWidgets, AMoveEndsExactlyUnlessItIsStopped) {
  const auto mover = Find<UIMovingPanel>("mover");
  int arrived = 0;
  // The callback adds 1 only if the mover already says that it has stopped, so the state must
  // change before the callback runs.
  mover->Move({0, 0, 5}, {100, 0, 5}, 0.25f, MathDatas::EASING::OUTBACK, 1, [&] { arrived += !mover->IsMoving(); });
  driver->Wait(0.15f);
  EXPECT_TRUE(mover->IsMoving());
  // OUTBACK overshoots: at 0.15 of 0.25 seconds the panel is already past 100, and it has to come
  // back to exactly the target.
  EXPECT_GT(mover->GetNode().LocalPosition().x, 100);
  driver->Wait(0.2f);
  EXPECT_EQ(mover->GetNode().LocalPosition(), Vec3(100, 0, 5));

  mover->Move({}, {100, 0, 0}, 1, MathDatas::EASING::IN, 1, [&] { ++arrived; });
  driver->Wait(0.5f);
  mover->StopImmediate();
  driver->Wait(1);
  // IN is quadratic here: half of the time gives 0.5 × 0.5 = 0.25 of the way, or 25 of 100. The
  // tolerance of 3 covers frame timing.
  EXPECT_NEAR(mover->GetNode().LocalPosition().x, 25, 3);
  // Still the arrival of the first move; a stopped move doesn't call its callback.
  EXPECT_EQ(arrived, 1);
}

TEST_F(CommonWidgets, ATimerReadsInEachOfItsForms) {
  using enum UITimer::TimerType;
  const auto timer = Find<UITimer>("timer");
  // DIGITAL shows the two largest units: 3725 seconds are 1 h 2 m 5 s and read 01:02, a full day
  // reads 01:00 as days and hours, and 59 seconds read 00:59. SIMPLE keeps one unit, so 90001
  // seconds are 1d. DEFAULT keeps two, even when the second is zero (1m0s), but a single one below
  // a minute. A deadline in the past reads as zero.
  for (const auto& [type, seconds, reading] : {std::tuple{DIGITAL, 3725, "(01:02)"},
                                               {DIGITAL, 86400, "(01:00)"},
                                               {DIGITAL, 59, "(00:59)"},
                                               {SIMPLE, 90001, "(1d)"},
                                               {DEFAULT, 90001, "(1d1h)"},
                                               {DEFAULT, 60, "(1m0s)"},
                                               {DEFAULT, 59, "(59s)"},
                                               {DEFAULT, -5, "(0s)"}}) {
    // No frame passes before the text is read, so Init has to write it itself. The format puts the
    // reading where {0} stands.
    timer->Init(type, DeadlineIn(seconds), "({0})");
    EXPECT_EQ(TextOf("timer"), reading);
  }
  timer->RefreshAgoTimeOnce(3725);
  EXPECT_EQ(TextOf("timer"), "1h 2m ago");
}

TEST_F(CommonWidgets, ATimerShowsZeroForATickAndCatchesUpAfterAPause) {
  const auto timer = Find<UITimer>("timer");
  int completed = 0, ticks = 0;
  timer->Init(DeadlineIn(10), [&] { ++completed; }, [&] { ++ticks; });
  // The deadline goes on running while the time scale is 0. After the wait of 9 seconds about 1 of
  // the 10 is left, and the next 1.2 seconds use it up.
  Time::SetScale(0);
  driver->Wait(9);
  Time::SetScale(1);
  driver->Wait(1.2f);
  EXPECT_EQ(TextOf("timer"), "0s");
  // The seconds of the pause are not made up for with ticks of their own.
  EXPECT_EQ(ticks, 2);
  // Reaching zero is not yet completion: 0s stays readable for a while, and the callback follows
  // later, once.
  EXPECT_EQ(completed, 0);
  driver->Wait(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(CommonWidgets, ASplitTimerLaysOutItsPartsAndTellsWhenTheLastHourBegins) {
  const auto timer = Find<UISplitTimer>("splitTimer");
  int changes = 0;
  timer->SetOnChangeHourToMinute([&] { ++changes; });
  timer->RefreshLeftTime(86400);
  timer->Init(DeadlineIn(3600));
  // TextOf joins the texts of the labels with a bar, so numbers and units are seen to be in labels
  // of their own.
  EXPECT_EQ(TextOf("splitTimer"), "1|h|0|m");
  driver->Wait(2.5f);
  EXPECT_EQ(TextOf("splitTimer"), "59|m|58|s");
  // The callback runs once, when the reading goes from hours to minutes, and not again for the
  // seconds after that.
  EXPECT_EQ(changes, 1);
  const auto& labels = timer->lblTimes;
  // The third label has to begin where the first two end, whatever width their texts have.
  EXPECT_FLOAT_EQ(labels[2]->GetNode().LocalPosition().x, labels[0]->Width() + labels[1]->Width());
  timer->RefreshAgoTimeOnce(7200);
  // The unit and the word "ago" share the second label; the last two are emptied, not left with
  // the old reading.
  EXPECT_EQ(TextOf("splitTimer"), "2|h ago||");
}

TEST_F(CommonWidgets, TheFixedListCopiesItsRow) {
  // The copies are looked at after one frame.
  driver->Step();
  const auto& rows = Find<ScrollViewRecycler>("copies")->listItems;
  // ASSERT rather than EXPECT, because rows[3] would be out of range in a shorter list.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3]->LocalPosition().y, -3 * 77);
}

class LongList : public CommonWidgets {
 protected:
  // Entry n belongs at y = -80 × n. Positions are compared exactly, so this has to be the list's
  // real spacing.
  static constexpr float kRowHeight = 80;

  void Fill(int count) {
    list = Find<UIRecycleScroll>("list");
    // The callback writes into a fixed array of nine without a range check, so row has to stay
    // below 9. A second Fill doesn't clear the array: a row that isn't given a new entry keeps its
    // old number there.
    list->Init(count, [this](int row, int entry) { entryOfRow[row] = entry; });
  }

  // The entries at the view's top and bottom edges. Checks that every one between has a row, in its place.
  std::pair<int, int> EntriesInView(int count) {
    // No scroll offset is added below, so this rectangle has to be in the same coordinates as the
    // rows.
    const Rect view = list->GetComponent<Panel>()->ClipRect();
    const auto entryAt = [&](float y) {
      // Rows are centred on their place, hence the rounding: -119 belongs to entry 1 and -121 to
      // entry 2. The clamp covers a list pulled past either end, and needs a count of at least 1.
      return std::clamp(static_cast<int>(std::round(-y / kRowHeight)), 0, count - 1);
    };
    // One pixel inside each edge, so that a row which merely touches the edge isn't demanded. With
    // the bottom edge at -120, entry 1 is the last; without the pixel it would be 2.
    const int first = entryAt(view.max.y - 1), last = entryAt(view.min.y + 1);
    for (int entry = first; entry <= last; ++entry) {
      const auto row = std::ranges::find(entryOfRow, entry);
      // The search result is tested first, since the end of the array is no valid row number.
      EXPECT_TRUE(row != entryOfRow.end() &&
                  list->GetContent<UIContentBase>(row - entryOfRow.begin())->GetNode().LocalPosition().y ==
                      -entry * kRowHeight)
          << "a gap at " << entry;
    }
    return {first, last};
  }

  // Lifts the finger while it still moves fast, and watches every frame until the list has nearly stopped.
  void Fling(float pixelsPerFrame) {
    // Fits a list filled with 1000 entries, as that count is fixed in the checks below. Each event
    // gets a frame of its own, which gives the list a speed to go on with after the release.
    Vec2 place(300, 360);
    const auto post = [&](PointerEvent::Type type) {
      Input::Post(PointerEvent{type, 0, place});
      driver->Step();
      EntriesInView(1000);
    };
    post(PointerEvent::Type::Press);
    for (int frame = 0; frame < 4; ++frame) {
      place.y += pixelsPerFrame;
      post(PointerEvent::Type::Move);
    }
    post(PointerEvent::Type::Release);
    for (int frame = 0; frame < 40; ++frame) {
      driver->Step();
      EntriesInView(1000);
    }
  }

  Ref<UIRecycleScroll> list;
  std::array<int, 9> entryOfRow{};
};

TEST_F(LongList, FlungToItsEndAndBackItShowsNoGapAndKeepsItsRows) {
  Fill(1000);
  // Ends at the last entry, at the first failure, so that one gap isn't reported hundreds of
  // times, or after 60 flings.
  for (int fling = 0; fling < 60 && EntriesInView(1000).second < 999 && !HasFailure(); ++fling) Fling(400);
  driver->Wait(2);
  // Seven entries are in view at rest, which leaves two of the nine rows to be reused beyond the
  // edges.
  EXPECT_EQ(EntriesInView(1000), std::pair(993, 999));
  Fling(-400);
  EXPECT_LT(EntriesInView(1000).first, 980);
  EXPECT_EQ(list->GetContentsFromChild().size(), entryOfRow.size());

  // The list is still scrolled far down here. Filling it with 3 entries has to bring it back to
  // the top and hide the rows that have nothing to show.
  Fill(3);
  driver->Wait(1);
  EXPECT_EQ(EntriesInView(3), std::pair(0, 2));
  EXPECT_EQ(FindVisible("lblEntry").size(), 3u);
}

TEST_F(LongList, ARowThatFailsIsLoggedAndTheOthersGoOnMoving) {
  Fill(1000);
  // From here on row 0 has no node, so moving it fails while the other rows are intact.
  list->GetContent<UIContentBase>(0)->GetNode().DestroyNow();
  // The driver stops at the frame's fault; the list must not.
  std::vector<std::string> faults;
  const auto step = [&] {
    try {
      driver->Step();
    } catch (const StepFailure& failure) {
      faults.emplace_back(failure.what());
    }
  };
  Vec2 place(300, 360);
  Input::Post(PointerEvent{PointerEvent::Type::Press, 0, place});
  for (int frame = 0; frame < 10; ++frame) {
    step();
    place.y += 40;
    Input::Post(PointerEvent{PointerEvent::Type::Move, 0, place});
  }
  Input::Post(PointerEvent{PointerEvent::Type::Release, 0, place});
  for (int frame = 0; frame < 60; ++frame) step();
  // Ten is nine past entry 1, one full turn of the rows, so row 1 has been reused after the fault.
  EXPECT_GE(entryOfRow[1], 10);
  // Each passes on an empty list, so the list must also be shown to hold something. Every fault
  // has to name row 0, and so none may come from another row.
  EXPECT_THAT(faults, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("row 0"))));
}

using Lookups = WindowTest;

TEST_F(Lookups, LeaguesRunFromFiveUpToOneInEachStep) {
  // Five leagues make a step, counted down from V to I: 1 is V, 5 is I, 6 opens the next step and
  // 7 is its IV. League 0 has no numeral. Past the last league, 31 has no icon, but its numeral
  // and skin go on as if a new step began.
  for (const auto& [league, icon, numeral, skin] : {std::tuple{0, "Icon_Championship_Unrank", "", 0},
                                                    {1, "Icon_Championship_Bronze", "V", 5},
                                                    {5, "Icon_Championship_Bronze", "I", 1},
                                                    {7, "Icon_Championship_Silver", "IV", 4},
                                                    {30, "Icon_Championship_Legend", "I", 1},
                                                    {31, "", "V", 5}}) {
    EXPECT_EQ(UIUtil::GetChampionshipLeagueIconSpriteName(league), icon);
    EXPECT_EQ(UIUtil::GetChampionshipLeagueNumberText(league), numeral);
    EXPECT_EQ(UIUtil::GetChampionshipBoxSkin(league), skin);
  }
  // The last two digits decide before the last one does: 22 takes "nd", but 11 and 112 take "th".
  for (const auto& [rank, ending] : {std::pair{1, "st"}, {22, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {112, "th"}}) {
    EXPECT_EQ(UIUtil::GetRankingText(rank), ending);
  }
}

TEST_F(Lookups, EveryIconAndNameThatTheyGiveExists) {
  std::vector<std::string> sprites{UIUtil::GetAbilityIconSpriteName("ADD_P007_RESCUE_SCORE"),
                                   UIUtil::GetAbilityIconSpriteName("ADD_R008_RIDE_TIME")};
  for (int league = 0; league <= 30; ++league) {
    sprites.push_back(UIUtil::GetChampionshipLeagueIconSpriteName(league));
    // For league 0 the numeral is empty, and any text ends with that.
    EXPECT_THAT(UIUtil::GetChampionshipLeagueText(league),
                testing::EndsWith(UIUtil::GetChampionshipLeagueNumberText(league)));
  }
  for (const auto thema : Words("FOREST GHOST SKY TOY GLACIER SEA DESERT DESSERT")) {
    sprites.push_back(UIUtil::GetThemaIconSpriteName(thema));
  }
  for (const auto currency : Words("GOLD RUBY CRYSTAL SCROLL EXP SPECIALTICKET GXP GCOIN")) {
    for (const bool isBig : {false, true}) sprites.push_back(UIUtil::GetCurrencyIconSpriteName(currency, isBig));
    // The text isn't compared; the call has only to get through for each currency.
    UIUtil::GetCurrencyText(currency);
  }
  // Every name collected above has to be found in this one collection, that of the image in the
  // row.
  const SpriteCollectionPtr kit = Show("Common/Row")->GetComponent<Image>()->Collection();
  for (const std::string& sprite : sprites) EXPECT_TRUE(kit->FindSprite(sprite)) << sprite;
}

}  // namespace
}  // namespace tambrel
