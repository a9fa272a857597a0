/*
 * Drives nodes and components through their whole life: creation, activation, frames, cloning,
 * reparenting and destruction, often with changes made from inside a running hook, callback or
 * listener. Witness components write each hook they hear into one diary kept in WorldState, and
 * Heard takes that diary away, so a check sees only what came since the last call. Activation runs
 * create and enable at once, while start waits for the next step. Destroy waits for the end of a
 * step, but DestroyNow empties the references to the node immediately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

// Writes down every hook that it hears, and does a deed in the one named.
class Witness final : public Component {
  COMPONENT(Witness, Component);

 public:
  std::string deedHook;
  std::function<void()> deed;
  Ref<Node> buddy;
  std::vector<Ref<Witness>> others;
  int number = 0;

 private:
  void OnCreate() override { Hear("create"); }
  void OnEnable() override { Hear("enable"); }
  void OnStart() override { Hear("start"); }
  void FixedUpdate() override { Hear("fixed"); }
  void Update() override { Hear("update"); }
  void LateUpdate() override { Hear("late"); }
  void OnDisable() override { Hear("disable"); }
  void OnDestroy() override { Hear("destroy"); }
  void SetNumber(int value) { number = value; }

  // The deed runs before the line is written. Hooks that it sets off in others therefore stand
  // ahead of this one in the diary, and a deed that throws leaves no line. The node is still named
  // after a deed that destroyed it, so both must stay in memory until the hook returns.
  void Hear(const std::string& hook) {
    if (hook == deedHook) deed();
    WorldState<Diary>().push_back(GetNode().Name() + " " + hook);
  }
};

// Clone carries these fields over and redirects the references among them; SetNumber is listed so
// that RaiseEvent can call it by name with its argument as text.
DEFINE_COMPONENT(Witness) {
  FIELDS(buddy, others, number);
  EVENTS(SetNumber);
}

class Nodes : public testing::Test {
 protected:
  static Ref<Witness> AddHidden(std::string name, Ref<Node> parent = {}) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    // Switched off before the component is added, so no hook runs until the test has set its deed
    // and activates the node.
    node->SetActive(false);
    return node->AddComponent<Witness>();
  }
  static Diary Heard() { return std::exchange(WorldState<Diary>(), {}); }

  World world;
};

TEST_F(Nodes, HooksComeInTheirOrderAndOnlyWhileActive) {
  const auto parent = AddHidden("p");
  AddHidden("c", parent->GetNode())->SetActive(true);
  world.Step();
  EXPECT_THAT(Heard(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("p create", "p enable", "c create", "c enable"));
  world.Step();
  // Each phase goes through all the components before the next begins: both starts, then both
  // updates, then both late updates.
  EXPECT_THAT(Heard(), ElementsAre("p start", "c start", "p update", "c update", "p late", "c late"));

  parent->GetNode().Child(0).SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  parent->GetNode().Destroy();
  EXPECT_TRUE(parent);
  world.Step(0.01f);
  // Destroy leaves p alive for one more full step. Switching p off and on does not create or start
  // it again, and c, already disabled, hears only its destroy.
  EXPECT_THAT(Heard(), ElementsAre("c disable", "p disable", "p enable", "p fixed", "p update", "p late", "p disable",
                                   "p destroy", "c destroy"));
  EXPECT_FALSE(parent);
}

TEST_F(Nodes, AnyHookMayDestroyTheTreeItStandsIn) {
  for (const char* hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
    SCOPED_TRACE(hook);
    const Ref<Node> root = AddHidden("root")->GetNode();
    const auto child = AddHidden("child", root);
    child->deedHook = hook;
    child->deed = [root] { root->DestroyNow(); };
    child->SetActive(true);
    AddHidden("sibling", root)->SetActive(true);
    root->SetActive(true);
    world.Step();
    // The disable and destroy hooks have not come up by now, so this sets them off. In the destroy
    // case the deed destroys the root while its child is being destroyed, yet the child must hear
    // destroy just once.
    if (child) child->GetNode().DestroyNow();
    world.Step();
    EXPECT_FALSE(root);
    EXPECT_THAT(Heard(), testing::Contains("child destroy").Times(1));
  }
}

TEST_F(Nodes, AHookThatThrowsIsReportedUnderItsTypeAndTheOthersStillRun) {
  const auto broken = AddHidden("broken");
  broken->deedHook = "update";
  broken->deed = [] { throw std::runtime_error("no luck"); };
  broken->SetActive(true);
  AddHidden("sound")->SetActive(true);
  Heard();
  world.Step();
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Witness: no luck")));
  // The throw kept "broken update" out of the diary, but the component is not switched off: its
  // late update still comes.
  EXPECT_THAT(Heard(), ElementsAre("broken start", "sound start", "sound update", "broken late", "sound late"));
}

TEST_F(Nodes, ALongScheduleKeepsItsOrderWhileHooksDestroyAndSwitchOthers) {
  std::vector<Ref<Witness>> row;
  for (int i = 0; i < 10; ++i) row.push_back(AddHidden("n" + std::to_string(i)));
  for (const auto& witness : row) witness->SetActive(true);
  world.Step();
  // What is heard in one frame's updates, from the first to the last.
  const auto updates = [] {
    Diary heard = Heard();
    const auto first = std::ranges::find_if(heard, [](const std::string& line) { return line.ends_with("update"); });
    // The cut runs from the first update up to the first late update, so hooks set off by a deed
    // in between are kept in their place.
    const auto last =
        std::ranges::find_if(first, heard.end(), [](const std::string& line) { return line.ends_with("late"); });
    return Diary(first, last);
  };

  row[1]->deedHook = "update";
  row[1]->deed = [&] {
    row[4]->GetNode().DestroyNow();
    row[6]->SetActive(false);
    row[0]->SetActive(false);
    row[0]->SetActive(true);
  };
  Heard();
  world.Step();
  // n4 and n6 were still to come and lose their update in this very frame. n0 had already had its
  // own and does not get a second one for being enabled again.
  EXPECT_THAT(updates(),
              ElementsAre("n0 update", "n4 disable", "n4 destroy", "n6 disable", "n0 disable", "n0 enable", "n1 update",
                          "n2 update", "n3 update", "n5 update", "n7 update", "n8 update", "n9 update"));

  // The destroyed one's memory is gone after the frame; the switched one comes back at the end of the list.
  row[1]->deedHook.clear();
  row[6]->SetActive(true);
  Heard();
  world.Step();
  // n0 was switched off and on within one deed and keeps its place at the front, unlike n6, which
  // sat out the rest of a frame.
  EXPECT_THAT(updates(), ElementsAre("n0 update", "n1 update", "n2 update", "n3 update", "n5 update", "n7 update",
                                     "n8 update", "n9 update", "n6 update"));
}

TEST_F(Nodes, MovingANodeMovesEveryNodeBelowItAfterAnyChangeToTheTree) {
  // Each change leaves `root` with children in another arrangement: one, many, or a chain of single children.
  const std::vector<std::pair<const char*, std::function<void(Node & root, std::vector<Ref<Node>> & below)>>> changes =
      {
          {"as built", [](Node&, std::vector<Ref<Node>>&) {}},
          {"first child put last", [](Node&, std::vector<Ref<Node>>& below) { below[0]->SetSiblingIndex(99); }},
          {"last child put first", [](Node& root, std::vector<Ref<Node>>&) { root.Child(6).SetSiblingIndex(0); }},
          {"first child moved away",
           [](Node&, std::vector<Ref<Node>>& below) { below[0]->SetParent(Node::Create("elsewhere")); }},
          {"first child destroyed", [](Node&, std::vector<Ref<Node>>& below) { below[0]->DestroyNow(); }},
          {"all but one child destroyed",
           [](Node& root, std::vector<Ref<Node>>&) {
             while (root.ChildCount() > 1) root.Child(0).DestroyNow();
           }},
          {"an only child put in its place again",
           [](Node&, std::vector<Ref<Node>>& below) { below[2]->SetSiblingIndex(0); }},
          {"a child put below another",
           [](Node& root, std::vector<Ref<Node>>&) { root.Child(1).SetParent(root.Child(0)); }},
          {"a clone added", [](Node& root, std::vector<Ref<Node>>&) { root.Child(2).Clone(root); }},
      };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const Ref<Node> root = Node::Create("root");
    std::vector<Ref<Node>> below;
    for (int i = 0; i < 7; ++i) {
      Ref<Node> node = Node::Create("child", root);
      node->SetLocalPosition(static_cast<float>(i), 0);
      below.push_back(node);
      // Each new node goes below the last, which gives child i a chain of i % 3 nodes. The list
      // starts with child 0, child 1 and the one node below child 1, so below[2] in the changes
      // above is an only child.
      for (int j = 0; j < i % 3; ++j) below.push_back(node = Node::Create("chained", node));
    }
    change(*root, below);
    // Nodes that were destroyed or now stand outside the root do not move with it, so they leave
    // the check.
    std::erase_if(below, [&](const Ref<Node>& node) { return !node || !node->IsWithin(*root); });
    // A clone's nodes join the check too.
    root->Walk(Search::IncludeInactive, [&](Node& node) {
      if (&node != root.Get() && std::ranges::find(below, Ref<Node>(node)) == below.end()) below.push_back(node);
    });
    const auto places = [&] {
      std::vector<Vec3> list;
      for (const auto& node : below) list.push_back(node->WorldPosition());
      return list;
    };
    // Reading all the places first brings them up to date, so the moves that follow have to make
    // them stale again.
    const std::vector<Vec3> before = places();
    // One node is already stale from a move of its own when the root moves.
    below.back()->SetLocalY(2);
    root->SetLocalPosition(0, 10);
    const std::vector<Vec3> after = places();
    for (size_t i = 0; i < below.size(); ++i) {
      SCOPED_TRACE(i);
      // The last node rises by its own 2 and the root's 10. It must have nothing below it, since
      // such a node would rise by 12 as well and fail against its 10.
      EXPECT_EQ(after[i], before[i] + Vec3(0, i + 1 == below.size() ? 12.0f : 10.0f, 0));
    }
    root->DestroyNow();
  }
}

TEST_F(Nodes, ACallbackMayDestroyItsOwnerAndIsDroppedAfterwards) {
  const auto owner = AddHidden("owner");
  Callback<int> callback;
  std::string calls;
  // The note is read after the callback has destroyed its owner and cleared itself, so the
  // captures must outlive the call. The copy belongs to the same owner and does nothing once that
  // is gone.
  callback = {owner.Get(), [&, note = std::string(100, 'x')](int count) {
                owner->GetNode().DestroyNow();
                callback = nullptr;
                calls += note.substr(0, count);
              }};
  const Callback<int> copy = callback;
  callback(2);
  copy(3);
  EXPECT_EQ(calls, "xx");
  EXPECT_THROW(owner->SetActive(true), EmptyRefError);
}

TEST_F(Nodes, ListenersMayChangeTheListAsItIsCalled) {
  Signal<> signal;
  std::string calls;
  Signal<>::ListenerId first = 0;
  Signal<>::ListenerId second = 0;
  first = signal.Add([&] {
    signal.Remove(first);
    signal.Remove(second);
    signal.Add([&] { calls += "d"; });
    calls += "a";
  });
  second = signal.Add([&] { calls += "b"; });
  signal.Add([&] { calls += "c"; });
  // The first call gives "ac": b is removed before its turn, and d, added during the call, has to
  // wait. The second gives "cd".
  signal();
  signal();
  EXPECT_EQ(calls, "accd");
}

TEST_F(Nodes, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
  const auto outsider = AddHidden("outsider");
  const auto original = AddHidden("original");
  const auto part = AddHidden("part", original->GetNode());
  original->buddy = part->GetNode();
  original->others = {part, outsider, nullptr};
  ASSERT_TRUE(original->RaiseEvent("SetNumber", "7"));

  // The copy is placed inside the very tree that it is made from. References to nodes within the
  // original turn to their copies, while the outsider and the empty reference stay as they are.
  const auto copy = original->GetNode().Clone(part->GetNode())->GetComponent<Witness>();
  const auto copiedPart = copy->GetNode().Child(0).GetComponent<Witness>();
  EXPECT_NE(copiedPart, part);
  EXPECT_EQ(copy->buddy.Get(), &copiedPart->GetNode());
  EXPECT_THAT(copy->others, ElementsAre(copiedPart, outsider, Ref<Witness>()));
  EXPECT_EQ(copy->number, 7);
}

TEST_F(Nodes, ReparentingCanKeepTheWorldPoseAndTakesTheParentsLayer) {
  const auto parent = Node::Create("parent");
  parent->SetLocalPosition(10, 0);
  parent->SetLocalEuler({0, 40, 90});
  parent->SetLocalScale(Vec3(2));
  parent->SetLayer(Layer::Named("UI"));
  const auto node = Node::Create("node");
  node->SetLocalPosition(3, 4, 5);
  node->SetLocalEuler({20, 0, 30});
  const Vec3 corner = node->LocalToWorld({1, 2, 3});

  node->SetParent(parent, KeepPose::World);
  // A point away from the node's origin shows a wrong rotation or scale as well as a wrong
  // position.
  EXPECT_LT(glm::distance(node->LocalToWorld({1, 2, 3}), corner), 1e-4f);
  EXPECT_EQ(node->GetLayer(), Layer::Named("UI"));

  parent->SetLocalScale(0, -2);
  // A scale of 0 flattens x, so the 5 cannot be recovered and comes back as 0; the other two axes
  // must still invert.
  EXPECT_LT(glm::distance(parent->WorldToLocal(parent->LocalToWorld({5, 6, 7})), Vec3(0, 6, 7)), 1e-4f);
  EXPECT_THROW(parent->SetParent(node), std::logic_error);
}

}  // namespace
}  // namespace tambrel
