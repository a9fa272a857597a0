#include "engine/widgets/widget_tree.h"

#include <algorithm>

#include "engine/scene/world_state.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace tambrel {

void WidgetTree::Outdate() { WorldState<WidgetTree>().outdated = true; }

void WidgetTree::Outdate(const Component& changed) {
  if (!changed.IsActiveAndEnabled()) return;
  WidgetTree& tree = WorldState<WidgetTree>();
  tree.outdated = true;
  Ref<Node> root = changed.GetNode();
  while (const Ref<Node> parent = root->Parent()) root = parent;
  if (std::ranges::find(tree.roots, root) == tree.roots.end()) tree.roots.push_back(root);
}

void WidgetTree::Arrange() {
  WidgetTree& tree = WorldState<WidgetTree>();
  if (std::exchange(tree.outdated, false)) tree.Rebuild();
}

std::span<BoxCollider* const> WidgetTree::Colliders() {
  Arrange();
  return WorldState<WidgetTree>().colliders;
}

void WidgetTree::Rebuild() {
  std::erase_if(roots, [](const Ref<Node>& root) { return !root || root->Parent(); });
  std::ranges::sort(roots, {}, [](const Ref<Node>& root) { return root->SiblingIndex(); });
  entries.clear();
  for (Ref<Node>& root : roots) {
    if (!Collect(*root, {})) root = nullptr;
  }
  std::ranges::sort(entries, {}, &Entry::key);
  HandOutQueues();
}

// Answers whether anything of ours was found.
bool WidgetTree::Collect(Node& node, Context context) {
  if (!node.IsActiveInHierarchy()) return false;
  bool found = false;
  const auto forEach = [&](Role role, auto visit) {
    for (const auto& component : node.Components()) {
      if (!component->IsActiveAndEnabled() || RoleOf(*component) != role) continue;
      visit(*component);
      found = true;
    }
  };
  const auto key = [&] { return std::tuple(context.panelDepth, context.widgetDepth, entries.size()); };
  Widget* const widgetAbove = context.widget;

  forEach(Role::Panel, [&](Component& component) {
    auto& panel = static_cast<Panel&>(component);
    panel.outerPanel = std::exchange(context.panel, &panel);
    panel.firstWidget = panel.lastWidget = nullptr;
    context.panelDepth += panel.arrangedDepth = panel.depth;
  });
  forEach(Role::Widget, [&](Component& component) {
    auto& widget = static_cast<Widget&>(component);
    widget.outerWidget = std::exchange(context.widget, &widget);
    widget.panel = context.panel;
    context.widgetDepth += widget.arrangedDepth = widget.depth;
    entries.push_back({key(), &widget, nullptr});
  });
  forEach(Role::Collider, [&](Component& component) {
    auto& collider = static_cast<BoxCollider&>(component);
    collider.outerWidget = widgetAbove;
    collider.panel = context.panel;
    entries.push_back({key(), nullptr, &collider});
  });

  for (int i = 0; i < node.ChildCount(); ++i) found |= Collect(node.Child(i), context);
  return found;
}

void WidgetTree::HandOutQueues() {
  colliders.clear();
  // Whatever has not asked for a place among the widgets lies behind them.
  int queue = DrawOrder::kDefaultQueue;
  for (const Entry& entry : entries) {
    if (entry.collider) {
      colliders.push_back(entry.collider);
      continue;
    }
    entry.widget->arrangedQueue = queue += kQueueGap;
    for (Panel* panel = entry.widget->panel.Get(); panel; panel = panel->outerPanel.Get()) {
      if (!panel->firstWidget) panel->firstWidget = entry.widget;
      panel->lastWidget = entry.widget;
    }
  }
}

WidgetTree::Role WidgetTree::RoleOf(Component& component) {
  const auto [known, isNew] = roles.try_emplace(&component.GetComponentType(), Role::None);
  if (isNew) {
    if (dynamic_cast<Panel*>(&component)) known->second = Role::Panel;
    if (dynamic_cast<Widget*>(&component)) known->second = Role::Widget;
    if (dynamic_cast<BoxCollider*>(&component)) known->second = Role::Collider;
  }
  return known->second;
}

}  // namespace tambrel
