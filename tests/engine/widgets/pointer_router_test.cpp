/*
 * Sends presses, moves and releases at screen points and checks which collider receives them.
 * HitAt names the collider found at a point. The other tests read a log in which + is a press, - a
 * release and ! a click. The search goes from the top camera down and respects drawing order,
 * clipping and fading. A press then ties the pointer to its node until the release, which becomes
 * a click under the conditions tested here.
 */
#include "engine/render/camera.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_fixture.h"

namespace tambrel {
namespace {

using Pointers = WidgetTest;

TEST_F(Pointers, ReachTheTopColliderOfTheTopCameraThatHasOne) {
  Show(R"(<panel depth="50"><collider name="menu" size="800 600"/></panel>
          <camera name="popupCamera" depth="10" at="2000 0"><collider name="popup" size="200"/></camera>)");
  EXPECT_EQ(HitAt({0, 0}), "popup");
  // The popup reaches 100 units from the middle, so at 150 the search falls through to the camera
  // below.
  EXPECT_EQ(HitAt({150, 0}), "menu");
  EXPECT_EQ(HitAt({500, 0}), "");

  Camera& camera = Find<Camera>("popupCamera");
  camera.layers = LayerMask::Of(Layer::Named("Other"));
  EXPECT_EQ(HitAt({0, 0}), "menu");
  // The layers are restored first, so the render target alone explains the next miss.
  camera.layers = LayerMask::All();
  camera.target = Texture::Target(1136, 640);
  EXPECT_EQ(HitAt({0, 0}), "menu");
}

TEST_F(Pointers, FindATurnedCardThroughAPerspectiveCamera) {
  Show(R"(<camera name="eye" depth="1" at="2000 0 -320" projection="perspective" fieldOfView="90">
            <collider name="card" at="0 0 640" size="400"/>
            <collider name="behindTheEye" at="0 0 -320" size="1000"/>
          </camera>)");
  // At a distance of 640 with a 90 degree view, half the height shows 640 units on 320 of the
  // screen. The card's half width of 200 therefore appears as 100. The collider behind the eye
  // must not answer at 105.
  EXPECT_EQ(HitAt({95, 0}), "card");
  EXPECT_EQ(HitAt({105, 0}), "");
  // The turn leaves 200 * cos 80, about 35 units, to each side of the middle, so 5 still hits and
  // 50 misses.
  Find("card").SetLocalEuler({0, 80, 0});
  EXPECT_EQ(HitAt({5, 0}), "card");
  EXPECT_EQ(HitAt({50, 0}), "");
  // A card with no width has no inverse transform and must simply be missed.
  Find("card").SetLocalScale(0, 1);
  EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(Pointers, FollowTheDrawingOrder) {
  Show(R"(<panel name="back"><widget name="a" size="100" with="collider"/></panel>
          <widget name="b" size="100" with="collider"/>
          <widget name="c" size="100" with="collider"/>)");
  // The steps build up the precedence: a later sibling wins, a widget's depth beats sibling order,
  // a panel's depth beats widget depth, and sortingOrder beats the panels.
  EXPECT_EQ(HitAt({0, 0}), "c");
  Find("c").SetSiblingIndex(0);
  EXPECT_EQ(HitAt({0, 0}), "b");
  Find<Widget>("c").SetDepth(9);
  EXPECT_EQ(HitAt({0, 0}), "c");
  Find<Panel>("back").SetDepth(1);
  EXPECT_EQ(HitAt({0, 0}), "a");
  Find<Widget>("b").sortingOrder = 1;
  EXPECT_EQ(HitAt({0, 0}), "b");
  Find("b").DestroyNow();
  Find<BoxCollider>("a").SetEnabled(false);
  EXPECT_EQ(HitAt({0, 0}), "c");
}

TEST_F(Pointers, MissWhatIsClippedOrFadedFromAbove) {
  Show(R"(<panel name="outer" clip="true" size="400 100" rotate="90">
            <panel clip="true" size="200 400"><widget name="area" size="600" alpha="0" with="collider"/></panel>
          </panel>)");
  // Turned by 90 degrees, the outer clip reaches 50 across and 200 up, the inner one 200 across
  // and 100 up. What remains is 50 by 100, so 60 across and 110 up both miss. The widget's own
  // zero alpha does not hide it from pointers, while the panel's does.
  EXPECT_EQ(HitAt({40, 90}), "area");
  EXPECT_EQ(HitAt({60, 0}), "");
  EXPECT_EQ(HitAt({0, 110}), "");
  Find<Panel>("outer").alpha = 0;
  EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(Pointers, MeetAColliderThatFollowsItsWidgetUntilItIsSized) {
  Show(R"(<widget name="bar" size="100 40" pivot="left" with="collider"/>)");
  Find<Widget>("bar").SetWidth(300);
  // With a left pivot the bar grows to the right only, from 0 to 300.
  EXPECT_EQ(HitAt({290, 0}), "bar");
  EXPECT_EQ(HitAt({-10, 0}), "");
  // An explicit size ends the following. The collider keeps its centre at 150 and now spans 100 to
  // 200.
  Find<BoxCollider>("bar").SetSize({100, 40});
  EXPECT_EQ(HitAt({190, 0}), "bar");
  EXPECT_EQ(HitAt({290, 0}), "");
}

constexpr std::string_view kTwoButtons =
    R"(<collider name="jump" at="-200 0" size="200"/><collider name="skill" at="200 0" size="200"/>)";

TEST_F(Pointers, EachStayWithWhatTheyPressed) {
  Show(kTwoButtons);
  Press({-200, 0}, 1);
  Press({200, 0}, 2);
  Release({200, 0}, 2);
  EXPECT_EQ(TakeHeard(), "+jump +skill -skill !skill ");
  // Finger 1 lets go over the other button, so jump is released without a click and skill hears
  // nothing.
  Move({200, 0}, 1);
  Release({200, 0}, 1);
  EXPECT_EQ(TakeHeard(), "-jump ");
}

TEST_F(Pointers, ReleaseWithoutAClickWhenHiddenCoveredOrCancelled) {
  Show(kTwoButtons);
  Press({-200, 0});
  Find("jump").SetActive(false);
  Release({-200, 0});
  Find("jump").SetActive(true);

  Press({-200, 0});
  // The final true marks the release as cancelled, which suppresses the click even though the
  // pointer is still on the button.
  Send(PointerEvent{PointerEvent::Type::Release, 1, Pixel({-200, 0}), true});

  Press({-200, 0});
  // As the later sibling, skill now covers jump at the release point.
  Find("skill").SetLocalX(-200);
  Release({-200, 0});
  EXPECT_EQ(heard, "+jump -jump +jump -jump +jump -jump ");
}

TEST_F(Pointers, ClickAButtonThatShrankAwayFromThem) {
  Show(R"(<collider name="cover" size="900"/><collider name="button" size="200"/>)");
  Press({97, 0});
  // The edge moves from 100 in to 90, so the release at 97 lands on the cover. The click must
  // still go to the button, since pressing it is what shrank it.
  Find("button").SetLocalScale(Vec3(0.9f));
  Release({97, 0});
  EXPECT_EQ(heard, "+button -button !button ");
}

TEST_F(Pointers, SurviveAHandlerThatDestroysItsNode) {
  Show(kTwoButtons);
  PointerListener::Of(Find("jump")).onPress = [](Ref<Node> node, bool) { node->DestroyNow(); };
  // The drag and its release go on after the pressed node is gone. The tap that follows shows that
  // the router still works.
  Drag({-200, 0}, {-220, 0}, 2, 0);
  Tap({200, 0});
  EXPECT_EQ(heard, "+skill -skill !skill ");
}

TEST_F(Pointers, ForwardPressesAndDragsButNotClicks) {
  Show(R"(<collider name="strip" size="1"><collider name="banner" size="400" forwardTo="strip"/></collider>)");
  Vec2 dragged(0);
  PointerListener::Of(Find("strip")).onDrag = [&](Ref<Node>, Vec2 delta) { dragged += delta; };
  // The strip is 1 unit wide, so at 50 it can hear the press only through the banner.
  Tap({50, 0});
  EXPECT_EQ(TakeHeard(), "+banner +strip -banner -strip !banner ");
  Drag({50, 0}, {-50, 0}, 20, 0);
  EXPECT_EQ(TakeHeard(), "+banner +strip -banner -strip ");
  // The deltas add up to the full way, so starting a drag loses none of the movement.
  EXPECT_NEAR(dragged.x, -100, 0.01f);
}

TEST_F(Pointers, FlipAToggle) {
  Show(R"(<toggle with="collider" size="60"><node name="checkmark"/></toggle>)");
  EXPECT_FALSE(Find("checkmark").IsActiveSelf());
  Tap({0, 0});
  EXPECT_TRUE(Find<Toggle>("toggle").IsOn());
  EXPECT_TRUE(Find("checkmark").IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
