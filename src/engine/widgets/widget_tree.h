#pragma once

#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class BoxCollider;
class Panel;
class Widget;

// Works out the order of the active widgets and colliders, and what lies above each. It does so on demand, and only
// after one of them was shown, hidden, moved in the tree or given another depth. Widgets are shown and hidden in most
// frames, so then only the subtrees that changed are walked again; a move in the tree has the whole tree walked.
class WidgetTree {
 public:
  static constexpr float kLeastVisibleAlpha = 0.001f;
  // The room that is left for effects between the queues of neighbouring widgets.
  static constexpr int kQueueGap = 16;

  // How a widget, panel or collider changed.
  enum class Change {
    Shown,  // Or given another depth.
    Hidden,
    Moved,  // To another place in the tree, which may be a part of the scene not seen before.
  };

  // Everything is collected again.
  static void Outdate();
  // Only the changed component's subtree is collected again, unless it moved.
  static void Outdate(const Component& changed, Change change);
  static void Arrange();
  // From the back to the front, sorting orders aside. Valid until the tree is next arranged.
  static std::span<BoxCollider* const> Colliders();

 private:
  enum class Role { None, Panel, Widget, Collider };

  // What a node inherits.
  struct Context {
    Panel* panel = nullptr;
    Widget* widget = nullptr;
    int panelDepth = 0;
    int widgetDepth = 0;
  };

  // One of ours, in the order of the tree. Exactly one of the last three is set.
  struct Entry {
    std::tuple<int, int, size_t> key;  // Panel depth, widget depth, place in the tree.
    Node* node;
    Widget* widget;
    BoxCollider* collider;
    Panel* panel;
  };

  void Rebuild();
  // Collects the subtrees of the changed nodes again, or answers false when all must be.
  bool Recollect();
  void Recollect(Node& changed);
  Context ContextAbove(const Node& node);
  bool Collect(Node& node, Context context);
  void HandOutQueues();
  Role RoleOf(Component& component);

  bool outdated = false;
  // The nodes at the top of the scene that have anything of ours below them.
  std::vector<Ref<Node>> roots;
  // Whose subtrees are out of date, while the rest is not.
  std::vector<Ref<Node>> changedNodes;
  // All that was found, in the order of the tree; widgets and colliders are drawn and hit in the order of `entries`.
  std::vector<Entry> collected;
  std::vector<Entry> entries;
  std::vector<BoxCollider*> colliders;
  std::vector<const Node*> above;
  std::unordered_map<const ComponentType*, Role> roles;
};

}  // namespace tambrel
