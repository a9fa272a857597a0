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
// after one of them was shown, hidden, moved in the tree or given another depth.
class WidgetTree {
 public:
  static constexpr float kLeastVisibleAlpha = 0.001f;
  // The room that is left for effects between the queues of neighbouring widgets.
  static constexpr int kQueueGap = 16;

  static void Outdate();
  // For a component that may stand in a part of the scene not seen before.
  static void Outdate(const Component& changed);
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

  struct Entry {
    std::tuple<int, int, size_t> key;  // Panel depth, widget depth, place in the tree.
    Widget* widget;
    BoxCollider* collider;
  };

  void Rebuild();
  bool Collect(Node& node, Context context);
  void HandOutQueues();
  Role RoleOf(Component& component);

  bool outdated = false;
  // The nodes at the top of the scene that have anything of ours below them.
  std::vector<Ref<Node>> roots;
  std::vector<Entry> entries;
  std::vector<BoxCollider*> colliders;
  std::unordered_map<const ComponentType*, Role> roles;
};

}  // namespace tambrel
