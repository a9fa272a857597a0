/*
 * Scrolls lists and strips with drags, flings, the wheel, a bar and a slider, and checks where
 * they come to rest. The scroll node itself moves, and its panel's clip offset moves the opposite
 * way, so the visible window stays still. Tests send input, run frames until motion has settled,
 * and then read the node's position. A strip also reports through onCenter which child it has
 * chosen, and the fixture keeps the latest name.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/center_on_child.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/widget_fixture.h"

namespace tambrel {
namespace {

class Scrolling : public WidgetTest {
 protected:
  // A view 300 high, with a row 80 high every 100 units. The content of ten rows travels from y 0 to y 680.
  void ShowList(int rows, std::string_view more = "") {
    Show(fmt::format(R"(<scroll with="panel" size="400 300" {}>
                          <repeat count="{}" step="0 -100"><collider name="row${{i}}" at="0 110" size="400 80"/></repeat>
                        </scroll>
                        <scrollbar at="300 0" with="collider" size="40 300">
                          <image name="foreground" size="10 300"/>
                        </scrollbar>)",
                     more, rows));
  }
  void ShowStrip(std::string_view components) {
    Show(fmt::format(R"(<scroll with="panel" size="300 100" movement="horizontal"><node name="strip" with="{}">
                          <repeat count="5" step="100 0"><collider name="face${{i}}" size="90"/></repeat>
                        </node></scroll>)",
                     components));
    // This overwrites the name each time, so a test sees the last child reported. The components
    // passed to ShowStrip must include CenterOnChild.
    Find<CenterOnChild>("strip").onCenter = [this](Ref<Node> node) { centered = node->Name(); };
  }

  ScrollView& View() const { return Find<ScrollView>("scroll"); }
  float Y() const { return PositionOf("scroll").y; }

  std::string centered;
};

TEST_F(Scrolling, ADragOnARowMovesTheListUnderAStillClipAndIsNoClick) {
  ShowList(10);
  Tap({0, 10});
  EXPECT_EQ(TakeHeard(), "+row1 -row1 !row1 ");
  Drag({0, 10}, {0, 40}, 10, 30);
  Run(60);
  EXPECT_EQ(TakeHeard(), "+row1 -row1 ");
  // The list moved up by 30, so row0 spans 100 to 180, but the clip still ends at 150: 145 hits it
  // and 155 misses. At 90 the pointer is in the gap between two rows and meets the view itself.
  EXPECT_NEAR(Y(), 30, 0.1f);
  EXPECT_NEAR(View().GetPanel().clipOffset.y, -30, 0.1f);
  EXPECT_EQ(HitAt({0, 145}), "row0");
  EXPECT_EQ(HitAt({0, 155}), "");
  EXPECT_EQ(HitAt({0, 90}), "scroll");
}

TEST_F(Scrolling, AFlingCoastsUntilItIsCaught) {
  ShowList(30);
  // The last argument of 0 lets the drag keep its speed. The drag covers 200 units, so passing 280
  // proves the coasting.
  Drag({0, -100}, {0, 100}, 10, 0);
  Run(10);
  EXPECT_GT(Y(), 280);
  heard.clear();
  Press({0, 0});
  const float caughtAt = Y();
  Release({0, 0});
  Run(60);
  EXPECT_EQ(Y(), caughtAt);
  // The press that stops a fling must not count as a click on the row beneath it.
  EXPECT_EQ(heard.find('!'), std::string::npos);
}

TEST_F(Scrolling, ResistsAtItsEndsAndComesToRestOnThem) {
  ShowList(10);
  Drag({0, 100}, {0, -100}, 10, 30);
  // Of the 200 units pulled beyond the top, the list follows by less than 100, and then springs
  // back.
  EXPECT_GT(Y(), -100);
  EXPECT_LT(Y(), -40);
  Run(90);
  EXPECT_NEAR(Y(), 0, 0.01f);

  Drag({0, -140}, {0, 300}, 5, 0);
  Run(120);
  EXPECT_NEAR(Y(), 680, 0.01f);
  EXPECT_FALSE(View().IsMoving());
}

TEST_F(Scrolling, TheWheelStopsDeadAtTheEnd) {
  ShowList(10);
  Send(WheelEvent{Pixel({0, 0}), -1});
  Run(60);
  EXPECT_NEAR(Y(), 90, 2);
  Send(WheelEvent{Pixel({0, 0}), 5});
  // The position is checked each frame, because an overshoot that springs back would be gone by
  // the last one. Five notches up are far more than the 90 units there are to travel.
  for (int frame = 0; frame < 60; ++frame) {
    Run(1);
    ASSERT_GT(Y(), -0.01f);
  }
  EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(Scrolling, ResetsToTheContentPivotEvenWhileHidden) {
  ShowList(10);
  root->SetActive(false);
  View().contentPivot = Pivot::Bottom;
  View().ResetPosition();
  EXPECT_NEAR(Y(), 680, 0.01f);
  // Two rows remain, 180 high in a view of 300, so the bottom pivot no longer applies.
  for (int row = 2; row < 10; ++row) Find(fmt::format("row{}", row)).SetActive(false);
  View().ResetPosition();
  EXPECT_NEAR(Y(), 0, 0.01f) << "content that fits stays at the top";
}

TEST_F(Scrolling, TheBarAndTheViewMoveEachOther) {
  ShowList(10, R"(scrollBar="scrollbar")");
  View().SpringTo({0, 340});
  Run(90);
  // The position 340 is half of the 680 units of travel.
  EXPECT_NEAR(Find<ScrollBar>("scrollbar").Value(), 0.5f, 0.001f);
  Drag({300, 0}, {300, -200}, 5, 0);
  EXPECT_NEAR(Y(), 680, 0.01f);
}

TEST_F(Scrolling, NestedViewsShareDragsByDirectionAndASliderKeepsItsOwn) {
  Show(R"(<scroll with="panel" size="400">
            <scroll name="inner" with="panel" size="400 100" movement="horizontal"><widget size="2000 100"/></scroll>
            <slider at="0 150" with="collider" size="200 40"><image name="foreground" size="200 20"/><node name="thumb"/>
            </slider>
            <widget size="10 2000"/>
          </scroll>)");
  Drag({0, 150}, {50, 170}, 5, 30);
  // The slider runs from -100 to 100, so 50 lies at 150 / 200. The 20 units of upward movement
  // must not reach the outer view.
  EXPECT_NEAR(Find<Slider>("slider").Value(), 0.75f, 0.001f);
  EXPECT_NEAR(PositionOf("thumb").x, 50, 0.1f);
  Drag({0, 0}, {-80, 10}, 5, 30);
  EXPECT_NEAR(PositionOf("inner").x, -80, 0.1f);
  EXPECT_EQ(Y(), 0);
  // This drag also begins on the inner view, but it is mostly vertical, so the outer view takes it
  // and the inner one stays at -80.
  Drag({0, 0}, {10, 80}, 5, 30);
  EXPECT_NEAR(PositionOf("inner").x, -80, 0.1f);
  EXPECT_NEAR(Y(), 80, 0.1f);
}

TEST_F(Scrolling, AStripSettlesOnTheNearestChild) {
  ShowStrip("CenterOnChild");
  Drag({100, 0}, {-70, 0}, 10, 30);
  // The strip was left at -170, nearest to face2 at -200. The choice is reported at the release,
  // before the strip gets there.
  EXPECT_EQ(centered, "face2");
  Run(90);
  EXPECT_NEAR(PositionOf("scroll").x, -200, 0.01f);
  Send(WheelEvent{Pixel({0, 0}), 1});
  EXPECT_EQ(centered, "face1");
}

TEST_F(Scrolling, AWrappedStripComesRoundAgain) {
  ShowStrip("CenterOnChild WrapContent");
  // Wrapping puts the last face to the left of the first.
  EXPECT_EQ(HitAt({-100, 0}), "face4");
  Drag({-140, 0}, {550, 0}, 40, 30);
  Run(90);
  // The drag of 690 to the right brings place -7 nearest to the middle, and five faces repeat, so
  // that is face3, with face2 and face4 beside it.
  EXPECT_EQ(centered, "face3");
  EXPECT_EQ(HitAt({-100, 0}) + HitAt({0, 0}) + HitAt({100, 0}), "face2face3face4");
}

}  // namespace
}  // namespace tambrel
