/*
 * Plays clips written as XML in each test and checks the events they call, the fields and nodes
 * they change and the clip that is current afterwards. Show builds a small tree: a Puppet at the
 * root that hears events, the animator below it, and a box for the clips to move. A test then
 * steps the animator itself with Advance, or lets the world run it, and compares the letters that
 * the root has gathered. The last test loads faulty clips instead and reads the faults they leave.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/animation/animation_fixture.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has fields for clips to write, and notes the events that it hears.
class Puppet final : public Component {
  COMPONENT(Puppet, Component);

 public:
  void Note(std::string what) {
    // The log grows before the callback runs, so a handler finds its own event already in `heard`.
    heard += what;
    if (onNote) onNote();
  }

  Color color;
  int count = 0;
  std::string sprite;
  std::string heard;
  std::function<void()> onNote;
};

// Clips reach a component by the names listed here: `call="Note"` needs the event, and
// `Puppet.count` or `sprite` needs the field.
DEFINE_COMPONENT(Puppet) {
  FIELDS(color, count, sprite);
  EVENTS(Note);
}

class Animators : public AnimationFixture {
 protected:
  void Show(const std::string& clips, const std::string& attributes = R"(start="A")") {
    // The box has a Puppet of its own for clips to write fields on, while the tests read events
    // from the one at the root.
    const auto root = Load("<Puppet><animator name='rig' " + attributes + "><Puppet name='box' at='100 0'/>" + clips +
                           "</animator></Puppet>");
    listener = root->GetComponent<Puppet>();
    animator = root->FindChild("rig")->GetComponent<Animator>();
    box = root->FindDescendant("box");
  }

  // The events stand out of time order: a is at 0, b at 0.5, and c, which gives no time, follows
  // b. B then repeats and calls L in the middle of each round.
  static constexpr const char* kChain = R"(
    <clip name="A" length="1" next="B">
      <box y="0 10" curve="linear"/>
      <event call="Note" value="c"/><event at="0" call="Note" value="a"/><event at="0.5" call="Note" value="b"/>
    </clip>
    <clip name="B" length="1" loop="true"><event at="0.5" call="Note" value="L"/></clip>)";

  Ref<Puppet> listener;
  Ref<Animator> animator;
  Ref<Node> box;
};

TEST_F(Animators, EventsComeOnceEachAndInOrderWhateverTheStep) {
  // In four seconds A takes the first and B fills three rounds, with L at 1.5, 2.5 and 3.5,
  // whether that comes as one step or as 400. B does not move the box, so it stays at 10.
  for (const int steps : {1, 4, 7, 400}) {
    Show(kChain);
    for (int i = 0; i < steps; ++i) animator->Advance(4.0f / static_cast<float>(steps));
    EXPECT_EQ(listener->heard, "abcLLL") << steps;
    EXPECT_EQ(box->LocalPosition().y, 10);
  }
}

TEST_F(Animators, AHandlerSeesThePoseOfItsMomentAndMayTakeOver) {
  // Each action is taken from within the handler of b, in the middle of a step of ten seconds. The
  // rest of that step must be dropped: Play("A") yields just one more a, not a whole new round.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { animator->GetNode().DestroyNow(); }, "ab"},
      {[&] { animator->SetActive(false); }, "ab"},
      {[&] { animator->Stop(); }, "ab"},
      {[&] { animator->Play("A"); }, "aba"},
      {[&] { animator->Play("B"); }, "ab"},
  };
  for (const auto& [takeOver, expected] : cases) {
    Show(kChain);
    listener->onNote = [&] {
      // Acting on exactly "ab" keeps the handler from taking over again when the restarted clip
      // calls a.
      if (listener->heard != "ab") return;
      // The box stands halfway from 0 to 10 at 0.5 seconds, although the step goes far beyond that
      // moment.
      EXPECT_EQ(box->LocalPosition().y, 5);
      takeOver();
    };
    animator->Advance(10);
    world.Step();
    EXPECT_EQ(listener->heard, expected);
    listener->GetNode().DestroyNow();
  }
}

TEST_F(Animators, ClipsWriteFieldsAndMoveNodesFromWhereCodePutsThem) {
  Show(R"(<clip name="A" length="1" curve="linear">
            <box move="0,0 10,0" alpha="1 0" Puppet.count="0 9" sprite="0:up 0.5:down" active="0:1 0.9:0"/>
          </clip>
          <clip name="Back" base="A" reverse="true" length="2"/>)");
  const auto puppet = box->GetComponent<Puppet>();
  EXPECT_EQ(puppet->sprite, "up");
  // At three quarters, `move` adds 7.5 to the box's own 100, alpha falls to 0.25, and the count of
  // 6.75 is rounded to 7.
  animator->Advance(0.75f);
  EXPECT_FLOAT_EQ(box->LocalPosition().x, 107.5f);
  EXPECT_FLOAT_EQ(puppet->color.a, 0.25f);
  EXPECT_EQ(puppet->count, 7);
  EXPECT_EQ(puppet->sprite, "down");

  box->SetLocalX(200);
  animator->Advance(1);
  EXPECT_FALSE(box->IsActiveSelf());
  // Back plays A in reverse over two seconds, so 1.5 seconds is A's phase 0.25. The offset of 2.5
  // is added to the 200 that code has set since, and `active` is still 1 there.
  animator->Sample("Back", 1.5f);
  EXPECT_FLOAT_EQ(box->LocalPosition().x, 202.5f);
  EXPECT_TRUE(box->IsActiveSelf());
}

TEST_F(Animators, TriggersWaitForTheirStateAndConditionsStartAClipOnce) {
  Show(R"(<clip name="A" length="1" next="Idle"/>
          <clip name="Idle" length="1" loop="true"/>
          <clip name="Leave" trigger="end" from="Idle"/>
          <clip name="Phase" when="phase=2 once=1" length="0.5" next="Idle"/>)");
  // Leave can start from Idle alone, so the trigger is kept while A plays and takes effect once A
  // has given way to Idle after one second.
  animator->SetTrigger("end");
  EXPECT_EQ(animator->CurrentClip(), "A");
  world.Run(1.1f);
  EXPECT_EQ(animator->CurrentClip(), "Leave");

  animator->SetInteger("phase", 2);
  EXPECT_EQ(animator->CurrentClip(), "Leave");
  animator->SetBool("once", true);
  EXPECT_EQ(animator->CurrentClip(), "Phase");
  world.Run(0.6f);
  EXPECT_EQ(animator->CurrentClip(), "Idle");
  // Phase has ended although its conditions still hold. They must fail and be met again before it
  // starts a second time.
  animator->SetBool("once", false);
  animator->SetBool("once", true);
  EXPECT_EQ(animator->CurrentClip(), "Phase");
}

TEST_F(Animators, DisablingPausesButShowingAgainRestarts) {
  Show(kChain, R"(start="A" realTime="true")");
  Time::SetScale(0);
  world.Run(0.6f);
  // The clip stands at 0.6 seconds here, and 0.1 more leaves it at 0.7. Had the two disabled
  // seconds counted, c would have been heard as well.
  animator->SetEnabled(false);
  world.Run(2);
  animator->SetEnabled(true);
  world.Run(0.1f);
  EXPECT_EQ(listener->heard, "ab");

  animator->SetActive(false);
  animator->SetActive(true);
  // The first pose is back as soon as the node is shown, while the event at 0 waits for the next
  // step.
  EXPECT_EQ(box->LocalPosition().y, 0);
  world.Step();
  EXPECT_EQ(listener->heard, "aba");
}

TEST_F(Animators, WhatAClipNamesInVainIsRefusedWithTheClipsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<clip name="A"><event call="Nobody"/></clip>)", "no component answers the event 'Nobody'"},
      {R"(<clip name="A"><ghost x="1"/></clip>)", "there is no node 'ghost'"},
      {R"(<clip name="A"><self weight="1"/></clip>)", "'Sample' has no field 'weight'"},
      {R"(<clip name="A" next="Z"/>)", "there is no clip 'Z'"},
      {R"(<clip name="A" next="B"/><clip name="B" next="A"/>)", "the clip repeats without taking any time"},
      {R"(<clip name="A" length="1"><event at="2" call="Note"/></clip>)", "2 is outside"},
  };
  for (const auto& [line, error] : cases) {
    Mount("Bad.clips.xml", std::string("<clips>\n") + line + "\n</clips>");
    EXPECT_FALSE(Load(R"(<Puppet with="animator" clips="Bad"/>)"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(std::string("Bad.clips.xml:2: ") + error)));
  }
}

}  // namespace
}  // namespace tambrel
