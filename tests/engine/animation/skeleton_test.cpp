/*
 * Drives a Skeleton through small rigs written inline as XML and checks the poses, bounds,
 * completion events and faults that come out. The fixture mounts the sprites and the rig Doll, and
 * Show loads a skeleton that the tests move with Advance, SetTrackTime or world.Run before reading
 * it. The sprites differ in width, so the width of WorldBounds tells which one is shown. A rig
 * must be mounted before a skeleton names it.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animation_fixture.h"
#include "engine/render/camera.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lengths are divided by the rig's unit of 10: the arm sits 2 above the body, the hand 1 along the
// arm, and a sprite 70 wide measures 7. No sprite is named hat, which the optional slot allows.
class Skeletons : public AnimationFixture {
 protected:
  Skeletons() {
    MountCollection("Doll", {{"body", 10}, {"body_big", 30}, {"c2_body", 50}, {"wide", 70}});
    Mount("Doll.rig.xml", R"(
      <rig sprites="Doll" unit="10" mix="0.2">
        <bone name="body"><bone name="arm" at="0 20"><bone name="hand" at="10 0"/></bone><bone name="leg"/></bone>
        <slot name="body"/>
        <slot name="hat" bone="body" optional="true"/>
        <skin name="big" suffix="_big"/>
        <animation name="wave" length="1" curve="linear"><arm rotate="0 90"/><leg like="arm" shift="0.25"/></animation>
        <animation name="hurry" base="wave" length="0.5"/>
        <animation name="spin"><body rotate="350"/></animation>
        <animation name="puff" mix="0"><body sprite="0:body 0.5:wide 1:-"/></animation>
      </rig>)");
  }

  static Ref<Skeleton> Show(const std::string& attributes) {
    return Load("<skeleton " + attributes + "/>")->GetComponent<Skeleton>();
  }

  // Bounds are those of the pose where a camera may see them.
  Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
};

TEST_F(Skeletons, BonesFollowAnUnwrappedTrackTimeThatCanBeSet) {
  const auto doll = Show(R"(rig="Doll" animation="wave" timeScale="2")");
  const Bone hand = doll->FindBone("hand");
  // 0.75 seconds at scale 2 make 1.5, and a loop of length 1 is then posed at 0.5, so the arm is
  // at 45 of its 90 degrees. The leg lags by its shift and is posed at 0.25.
  doll->Advance(0.75f);
  EXPECT_FLOAT_EQ(doll->TrackTime(), 1.5f);
  EXPECT_NEAR(hand.WorldRotation(), 45, 1e-3);
  EXPECT_NEAR(hand.WorldY(), 2 + std::sqrt(0.5f), 1e-4);
  EXPECT_FLOAT_EQ(hand.Parent().LocalRotation(), 45);
  EXPECT_FLOAT_EQ(doll->FindBone("leg").LocalRotation(), 22.5f);

  doll->SetTrackTime(0);
  EXPECT_FLOAT_EQ(hand.WorldX(), 1);
  EXPECT_FALSE(doll->FindBone("wing"));
  doll->GetNode().DestroyNow();
  EXPECT_FALSE(hand);
}

TEST_F(Skeletons, TheSameOrAnUnknownNameChangesNothingAndAnEmptyOneClears) {
  const auto doll = Show(R"(rig="Doll" animation="wave")");
  doll->Advance(0.5f);
  // Were the false taken up, the track would stop at 90 degrees. It still loops instead: 0.5 plus
  // 0.75 is 1.25, which wraps to 0.25 and gives 22.5.
  doll->Play("wave", false);
  doll->Play("fly");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("fly")));
  doll->Advance(0.75f);
  EXPECT_FLOAT_EQ(doll->FindBone("arm").LocalRotation(), 22.5f);

  doll->Play("");
  EXPECT_EQ(doll->AnimationLength(), 0);
  doll->Play("wave");
  EXPECT_EQ(doll->TrackTime(), 0);
}

// Spin holds the body at 350 degrees, the same as -10, and wave has it at 0. Halfway through the
// mix of 0.2 seconds that gives -5, where blending the plain numbers would give 175.
TEST_F(Skeletons, AChangeFadesFromThePresentPoseTheShortWayRound) {
  const auto doll = Show(R"(rig="Doll" animation="spin")");
  const Bone body = doll->FindBone("body");
  EXPECT_NEAR(body.WorldRotation(), -10, 1e-3);
  doll->Play("wave");
  EXPECT_NEAR(body.WorldRotation(), -10, 1e-3);
  doll->Advance(0.1f);
  EXPECT_NEAR(body.WorldRotation(), -5, 1e-3);
  doll->Advance(0.1f);
  EXPECT_NEAR(body.WorldRotation(), 0, 1e-3);
}

TEST_F(Skeletons, CompletionComesOnceOrEachCycleAndAListenerMayTakeOver) {
  const auto doll = Show(R"(rig="Doll" animation="wave" loop="false")");
  std::vector<std::string> heard;
  doll->onComplete.Add([&](std::string_view name) { heard.emplace_back(name); });
  world.Run(3);
  EXPECT_THAT(heard, ElementsAre("wave"));

  // The listener removes itself by this id, captured by reference because it is known only after
  // Add returns. Left in place, it would call Play again at every completion.
  uint64_t once = 0;
  once = doll->onComplete.Add([&](std::string_view) {
    doll->onComplete.Remove(once);
    doll->Play("hurry", true);
  });
  doll->Play("puff");
  // Puff ends at 1, then hurry completes its half second cycles at about 1.5 and 2, and the next
  // end would fall after 2.2.
  world.Run(2.2f);
  EXPECT_THAT(heard, ElementsAre("wave", "puff", "hurry", "hurry"));
}

TEST_F(Skeletons, SkinsPrefixesAndKeysChooseTheSprite) {
  Mount("Costume.rig.xml", R"(<rig extends="Doll" prefix="c2_"/>)");
  EXPECT_FLOAT_EQ(Show(R"(rig="Costume")")->WorldBounds()->Size().x, 5);

  const auto doll = Show(R"(rig="Doll" loop="false")");
  EXPECT_FLOAT_EQ(doll->WorldBounds()->Size().x, 1);
  doll->SetSkin("big");
  EXPECT_FLOAT_EQ(doll->WorldBounds()->Size().x, 3);
  doll->Play("puff");
  doll->Advance(0.9f);
  EXPECT_FLOAT_EQ(doll->WorldBounds()->Size().x, 7);
  // At 1.1 the unlooped track rests on its last key, whose dash shows no sprite, so there are no
  // bounds. A loop would show the body again.
  doll->Advance(0.2f);
  EXPECT_FALSE(doll->WorldBounds());
}

TEST_F(Skeletons, AFrozenTrackHoldsItsPoseWhileASkinOrAFadeStillChangesIt) {
  const auto doll = Show(R"(rig="Doll" animation="wave" timeScale="0")");
  const Bone arm = doll->FindBone("arm");
  doll->SetTrackTime(0.5f);
  EXPECT_FLOAT_EQ(arm.LocalRotation(), 45);
  world.Run(0.5f);
  EXPECT_FLOAT_EQ(arm.LocalRotation(), 45);

  // Each change of skin is seen, back to the first one too.
  doll->SetSkin("big");
  EXPECT_FLOAT_EQ(doll->WorldBounds()->Size().x, 3);
  doll->SetSkin("default");
  EXPECT_FLOAT_EQ(doll->WorldBounds()->Size().x, 1);

  // The fade ignores the time scale.
  doll->Play("spin");
  EXPECT_FLOAT_EQ(arm.LocalRotation(), 45);
  doll->Advance(0.1f);
  EXPECT_NEAR(arm.LocalRotation(), 22.5f, 1e-3);
  doll->Advance(0.1f);
  EXPECT_NEAR(arm.LocalRotation(), 0, 1e-3);
}

TEST_F(Skeletons, OutOfViewItsBoundsHoldEveryPoseThatItsAnimationsFadesAndSkinsGive) {
  // Poses reach beyond the key values here: elastic and back overshoot, the scales of parent and
  // child multiply, and scaleX passes through a mirrored -2. Bounds taken from the keys alone
  // would be too small.
  Mount("Acrobat.rig.xml", R"(
    <rig sprites="Doll" unit="10" mix="0.5">
      <bone name="root"><bone name="arm" at="0 20" scale="1.5 1.5"><bone name="hand" at="10 0"/></bone></bone>
      <slot name="body" bone="root"/>
      <slot name="hand" sprite="body" at="5 0" scale="2 2"/>
      <skin name="big" suffix="_big"/>
      <animation name="swing" length="1"><arm rotate="0 180 360" scale="1 1.5,0.5 1"/>
                              <hand move="0:0,0 0.5:30,-10/elastic 1:0,0"/></animation>
      <animation name="hop" length="1"><root y="0:0 0.5:40/back 1:0" scaleX="1 -2 1"/><hand sprite="0:body 0.5:wide"/></animation>
    </rig>)");
  // Its bounds are tight, but for the overshoot of the curve.
  Mount("Dart.rig.xml", R"(
    <rig sprites="Doll" unit="10" mix="0.5">
      <bone name="root"/><slot name="body" bone="root"/>
      <animation name="swing" length="1"><root x="0 100/elastic"/></animation>
      <animation name="hop" length="1"><root x="0 -100/back"/></animation>
    </rig>)");
  const Layer unseen = Layer::Named("Unseen");
  camera->layers = LayerMask::Of({});
  for (const char* rig : {"Acrobat", "Dart"}) {
    const auto figure = Show(fmt::format(R"(rig="{}" animation="swing" timeScale="0")", rig));
    // Measures one pose twice, on a layer the camera sees and on one it does not. A failed ASSERT
    // leaves this lambda only, so later moments are still checked.
    const auto expectHeld = [&](const std::string& moment) {
      figure->GetNode().SetLayer({});
      const std::optional<Bounds> posed = figure->WorldBounds();
      figure->GetNode().SetLayer(unseen);
      const std::optional<Bounds> rough = figure->WorldBounds();
      ASSERT_TRUE(posed && rough) << moment;
      for (int axis = 0; axis < 2; ++axis) {
        EXPECT_LE(rough->Min()[axis], posed->Min()[axis]) << moment;
        EXPECT_GE(rough->Max()[axis], posed->Max()[axis]) << moment;
      }
      // Equal widths would mean that the pose was measured both times, and the comparisons above
      // would prove nothing.
      EXPECT_NE(rough->Size().x, posed->Size().x) << moment;
    };
    for (const char* skin : {"default", "big"}) {
      if (figure->HasSkin(skin)) figure->SetSkin(skin);
      for (const std::string animation : {"swing", "hop"}) {
        for (int step = 0; step <= 40; ++step) {
          const std::string moment = fmt::format("{} {} {} at {}", rig, skin, animation, step / 40.0f);
          figure->Play(animation);
          figure->SetTrackTime(step / 40.0f);
          expectHeld(moment);
          // Halfway through the fade into the other.
          figure->Play(animation == "swing" ? "hop" : "swing");
          // The incoming animation is taken from its other end, so at step 10 a pose at 0.25
          // blends into one at 0.75. With a time scale of 0, Advance moves the fade alone.
          figure->SetTrackTime(1 - step / 40.0f);
          figure->Advance(0.25f);
          expectHeld(moment + ", fading");
        }
      }
    }
  }
}

TEST_F(Skeletons, AnExtendingRigChangesAnAnimationTogetherWithThoseBasedOnIt) {
  Mount("Fox.rig.xml", R"(<rig extends="Doll">
                            <bone name="arm" rotate="5"/><bone name="tail" parent="body"/>
                            <animation name="wave"><tail rotate="0:0 1:40"/></animation>
                          </rig>)");
  const auto fox = Show(R"(rig="Fox" animation="hurry")");
  // Hurry plays wave in half the length, so 0.25 here is 0.5 there: the tail is halfway to 40, and
  // the arm's 45 adds to its new rest of 5.
  fox->Advance(0.25f);
  EXPECT_FLOAT_EQ(fox->FindBone("tail").LocalRotation(), 20);
  EXPECT_FLOAT_EQ(fox->FindBone("arm").LocalRotation(), 50);
  EXPECT_FLOAT_EQ(fox->FindBone("arm").WorldY(), 2);
}

TEST_F(Skeletons, ASplitLeavesRoomForARiderInClonesToo) {
  Mount("Horse.rig.xml", R"(<rig extends="Doll"><split after="body"/></rig>)");
  // The two parts get the orders -1 and 1, which leaves 0 free for something drawn between them.
  const auto copy = Show(R"(rig="Horse" sortingOrder="-1")")->GetNode().Clone();
  const auto parts = copy->GetComponent<Skeleton>()->Parts();
  ASSERT_EQ(parts.size(), 2);
  EXPECT_EQ(parts[0]->sortingOrder, -1);
  EXPECT_EQ(parts[1]->sortingOrder, 1);
}

TEST_F(Skeletons, ABrokenRigIsRefusedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<bone name="a" parent="nobody"/>)", "Bad.rig.xml:2: there is no bone 'nobody'"},
      {R"(<bone name="body" parent="hand"/>)", "Bad.rig.xml:2: a bone must come after"},
      {R"(<slot name="body" before="body"/>)", "Bad.rig.xml:2: a slot cannot"},
      {R"(<animation name="wave" base="hurry"/>)", "Bad.rig.xml:2: the animation is based on itself"},
      {R"(<animation name="a"><arm rotate="0 9"/></animation>)", "Bad.rig.xml:2: rotate: keys without times"},
      {R"(<animation name="a"><arm alpha="1"/></animation>)", "Bad.rig.xml:2: there is no slot 'arm'"},
      {R"(<animation name="a"><arm turn="1"/></animation>)", "Bad.rig.xml:2: there is no key named 'turn'"},
      {R"(<bone name="a"></slot>)", "Bad.rig.xml:2"},
      {R"(<animation name="a"><body sprite="gone"/></animation>)", "no sprite 'gone'"},
  };
  // The line under test is the second of the file, hence the 2 in the messages. Mounting Bad again
  // must replace the rig refused before, or a later case would report an earlier error.
  for (const auto& [line, error] : cases) {
    Mount("Bad.rig.xml", std::string("<rig extends='Doll'>\n") + line + "\n</rig>");
    EXPECT_FALSE(Load(R"(<skeleton rig="Bad"/>)"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(error)));
  }
  Mount("Bad.rig.xml", R"(<rig extends="Bad"/>)");
  EXPECT_THROW(Rig::Load("Bad"), ContentError);
}

}  // namespace
}  // namespace tambrel
