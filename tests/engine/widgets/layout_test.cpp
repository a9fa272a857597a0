/*
 * Checks where anchors, stretched widgets, grids and tables put their nodes, and how the UI scales
 * to the window. Each test builds a tree, changes a size or the window, and compares positions and
 * sizes with hand-computed ones. The anchor tests allow a single frame after the change, so
 * dependent widgets must settle in the right order within it.
 */
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_fixture.h"

namespace tambrel {
namespace {

using WidgetLayout = WidgetTest;

TEST_F(WidgetLayout, FitsTheUiToTheWindow) {
  Show(R"(<anchor name="frame" side="topRight"/><anchor name="screen" side="topRight" area="screen"/>
          <anchor name="halfway" side="left" reach="0.5"/><anchor name="kept" side="right" reach="0"/>
          <widget name="backdrop" stretch="true" anchorArea="screen"/>)");
  // Halfway and kept follow the frame beyond 16:9 by half and not at all.
  const struct {
    // The shorter fit decides the scale: a 2500 by 1000 window is 640 units high and 1600 wide, so
    // its corner is at 800. The frame stops growing at 693. Halfway goes half of the way from 568,
    // to 568 + 125 / 2 = 630.5. The square window keeps the width of 1136 and gains height
    // instead.
    int width, height;
    Vec2 frameCorner, screenCorner;
    float halfwayX;
  } kCases[] = {{1136, 640, {568, 320}, {568, 320}, -568},
                {1900, 1000, {568, 320}, {608, 320}, -568},
                {2000, 1000, {640, 320}, {640, 320}, -604},
                {2500, 1000, {693, 320}, {800, 320}, -630.5f},
                {800, 800, {568, 568}, {568, 568}, -568}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.width);
    Screen::SetSize(test.width, test.height);
    Run(1);
    EXPECT_LT(glm::distance(PositionOf("frame"), test.frameCorner), 0.01f);
    EXPECT_LT(glm::distance(PositionOf("screen"), test.screenCorner), 0.01f);
    EXPECT_NEAR(PositionOf("halfway").x, test.halfwayX, 0.01f);
    EXPECT_NEAR(PositionOf("kept").x, 568, 0.01f);
    EXPECT_LT(glm::distance(Find<Widget>("backdrop").Size(), test.screenCorner * 2.0f), 0.01f);
    // The root's scale makes the height of the window two world units.
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1 / test.screenCorner.y);
  }
}

TEST_F(WidgetLayout, AChainOfAnchorsSettlesInOneFrameEvenAtScaleZero) {
  // The widgets are written in the reverse of the order they depend on, so updating them as listed
  // would need several frames.
  Show(R"(<node name="window">
            <widget name="icon" size="20" anchorTo="plate" anchorRight="left-4"/>
            <widget name="plate" pivot="left" anchorTo="text" stretch="true" inset="-10 -5"/>
            <node at="100 0"><widget name="text" size="60 30"/></node>
          </node>)");
  // Anchoring that divides by world scale would break down here.
  Find("window").SetLocalScale(Vec3(0));
  Find<Widget>("text").SetWidth(100);
  Run(1);
  // The text spans x 50 to 150. The plate adds 10 at each side, giving 40 to 160, and its left
  // pivot puts it at 40. The icon's right edge is at 40 - 4 = 36, its centre 10 further left.
  EXPECT_EQ(Find<Widget>("plate").Size(), Vec2(120, 40));
  EXPECT_EQ(PositionOf("plate"), Vec2(40, 0));
  EXPECT_EQ(PositionOf("icon"), Vec2(26, 0));
  EXPECT_EQ(Find<Widget>("icon").Size(), Vec2(20));
}

TEST_F(WidgetLayout, AClonesAnchorsFollowItsOwnWidgets) {
  Show(
      R"(<widget name="row" size="100"><widget name="badge" size="10" anchorRight="right" anchorTop="top"/></widget>)");
  const Ref<Node> copy = Find("row").Clone(root);
  copy->GetComponent<Widget>()->SetSize({200, 40});
  Run(1);
  // The copy's right and top edges are at 100 and 20, and the badge's centre is 5 inside each. The
  // original must keep following its own row.
  EXPECT_EQ(Vec2(copy->Child(0).LocalPosition()), Vec2(95, 15));
  EXPECT_EQ(Vec2(Find("row").Child(0).LocalPosition()), Vec2(45, 45));
}

TEST_F(WidgetLayout, GridsAndTablesSkipHiddenChildren) {
  Show(R"(<grid cellSize="50 40" columns="2" pivot="top">
            <node name="a"/><node active="false"/><node name="b"/><node name="c"/>
          </grid>
          <table spacing="0 10">
            <widget name="tall" size="100 60"/><widget size="500" active="false"/>
            <node name="hanging"><widget size="40 20" pivot="top"/></node>
          </table>)");
  EXPECT_EQ(PositionOf("a"), Vec2(-25, 0));
  // The hidden node takes no cell, so b sits beside a and c starts the next row, 40 lower.
  EXPECT_EQ(PositionOf("b"), Vec2(25, 0));
  EXPECT_EQ(PositionOf("c"), Vec2(-25, -40));
  EXPECT_EQ(PositionOf("tall"), Vec2(0, -30));
  // The tall widget takes 60 and the spacing 10. This widget hangs from its top pivot, so its node
  // lies on the row's upper edge, not at its middle.
  EXPECT_EQ(PositionOf("hanging"), Vec2(0, -70));
}

}  // namespace
}  // namespace tambrel
