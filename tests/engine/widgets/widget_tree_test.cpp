/*
 * Compares two readings of one tree of nested panels and widgets: the arrangement after a change
 * and one frame, and the arrangement read again after WidgetTree::Outdate(). A table of named
 * changes runs in order on the same tree, so each starts from what the earlier ones left.
 * Arrangements are compared as text, and each must also differ from the one before.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_fixture.h"
#include "engine/widgets/widget_tree.h"

namespace tambrel {
namespace {

using WidgetOrder = WidgetTest;

// Panels, widgets and colliders nested in several ways, each widget with an alpha of its own so that what lies above it
// shows in its final alpha.
constexpr char kNested[] = R"(
  <panel name="outer" alpha="0.5" sortingOrder="2">
    <widget name="a" alpha="0.9" with="collider">
      <widget name="a1" alpha="0.8" depth="2"/>
      <widget name="a2" alpha="0.7" with="collider" active="false"/>
    </widget>
    <panel name="inner" alpha="0.6" depth="-1">
      <widget name="b" alpha="0.95">
        <widget name="b1" alpha="0.85" with="collider"/>
        <node name="plain"><widget name="b2" alpha="0.75" depth="-3"/></node>
      </widget>
    </panel>
    <widget name="c" alpha="0.65" depth="1" active="false"><widget name="c1" alpha="0.55"/></widget>
  </panel>
  <widget name="d" alpha="0.45" with="collider"/>)";

class Arrangement {
 public:
  // What the tree hands out: each widget's place, sorting order and alpha, each panel's last widget, the colliders.
  static std::string Of(Node& root) {
    std::string seen;
    for (const Ref<Widget>& widget : root.GetComponentsInChildren<Widget>()) {
      const DrawOrder order = widget->Order();
      // Alpha is rounded to four places, so smaller differences do not count.
      seen += fmt::format("{} {} {} {:.4f}\n", widget->GetNode().Name(), order.queue, order.sortingOrder,
                          widget->FinalAlpha());
    }
    for (const Ref<Panel>& panel : root.GetComponentsInChildren<Panel>()) {
      const Ref<Widget> last = panel->LastWidget();
      seen += fmt::format("{} ends at {}\n", panel->GetNode().Name(), last ? last->GetNode().Name() : "-");
    }
    // The colliders come from the tree as a whole, not from `root`, and their order counts too.
    for (const BoxCollider* collider : WidgetTree::Colliders()) seen += collider->GetNode().Name() + " ";
    return seen;
  }
};

TEST_F(WidgetOrder, WhatChangedIsArrangedAsIfAllWereCollectedAgain) {
  Show(kNested);
  // This widget is outside `root` and never listed itself. Its later move from depth 4 to -4 can
  // show only in what it does to the listed ones.
  const Ref<Node> other = Node::Create("other");
  other->AddComponent<Widget>()->SetDepth(4);
  // Without the stated return type the lambda would return a Node by value.
  const auto at = [&](const char* name) -> Node& { return Find(name); };
  struct Change {
    const char* name;
    std::function<void()> make;
    // Text that the arrangement must hold after the change. The line break in "\nc1 " ties the
    // match to the start of a line.
    const char* shows = "";
  };
  const std::vector<Change> changes = {
      {"a leaf is hidden", [&] { at("a1").SetActive(false); }},
      {"it comes back", [&] { at("a1").SetActive(true); }},
      {"one never shown comes", [&] { at("a2").SetActive(true); }},
      {"a widget with widgets below is switched off", [&] { Find<Widget>("b").SetEnabled(false); }},
      {"and on", [&] { Find<Widget>("b").SetEnabled(true); }},
      {"a panel is switched off", [&] { Find<Panel>("inner").SetEnabled(false); }},
      {"a widget below it takes a depth meanwhile", [&] { Find<Widget>("b1").SetDepth(5); }},
      {"the panel is back", [&] { Find<Panel>("inner").SetEnabled(true); }},
      {"a panel takes a depth", [&] { Find<Panel>("inner").SetDepth(3); }},
      {"a subtree is shown", [&] { at("c").SetActive(true); }, "\nc1 "},
      {"a parent and its child go in one frame",
       [&] {
         // Child before parent, with no frame between them.
         at("b2").SetActive(false);
         at("b").SetActive(false);
       },
       "inner ends at -"},
      {"they come back in the other order",
       [&] {
         at("b").SetActive(true);
         at("b2").SetActive(true);
       }},
      {"a widget in another root changes", [&] { other->GetComponent<Widget>()->SetDepth(-4); }},
      {"a node moves", [&] { at("b1").SetParent(at("a")); }},
      {"siblings swap", [&] { at("d").SetSiblingIndex(0); }},
      {"a subtree is cloned in", [&] { at("a").Clone(at("outer")); }},
      {"a node is destroyed", [&] { at("c").DestroyNow(); }},
      {"everything but one goes and comes at once",
       [&] {
         for (const Ref<Widget>& widget : root->GetComponentsInChildren<Widget>()) widget->GetNode().SetActive(false);
         // A frame with everything hidden, so that the return is a change of its own.
         Run(1);
         for (const Ref<Widget>& widget : root->GetComponentsInChildren<Widget>(Search::IncludeInactive)) {
           // "a1" stays hidden, or the arrangement would end as it began and fail the check for a
           // difference.
           widget->GetNode().SetActive(widget->GetNode().Name() != "a1");
         }
       }},
  };
  std::string before = Arrangement::Of(*root);
  for (const auto& [change, make, shows] : changes) {
    make();
    Run(1);
    // Must be read before Outdate(), or both readings would come from a fresh collection.
    const std::string arranged = Arrangement::Of(*root);
    WidgetTree::Outdate();
    EXPECT_EQ(arranged, Arrangement::Of(*root)) << change;
    // A change without effect would make the comparison above prove nothing.
    EXPECT_NE(arranged, before) << change;
    EXPECT_NE(arranged.find(shows), std::string::npos) << change;
    before = arranged;
  }
}

}  // namespace
}  // namespace tambrel
