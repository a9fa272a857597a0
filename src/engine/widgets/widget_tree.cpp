#include "engine/widgets/widget_tree.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/world_state.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

// Beyond this many changed subtrees in one frame, walking the whole tree again is as quick.
constexpr size_t kMostChangedNodes = 16;

const Node* Above(const Node* node) { return node->Parent().Get(); }

int DepthOf(const Node* node) {
  int depth = 0;
  while ((node = Above(node))) ++depth;
  return depth;
}

// Whether the walk of the tree, which visits a node before its children and children in order, meets `a` before `b`.
bool IsVisitedBefore(const Node* a, const Node* b) {
  const int depthA = DepthOf(a);
  const int depthB = DepthOf(b);
  for (int depth = depthA; depth > depthB; --depth) a = Above(a);
  for (int depth = depthB; depth > depthA; --depth) b = Above(b);
  // One lies within the other, which comes first.
  if (a == b) return depthA < depthB;
  while (Above(a) != Above(b)) {
    a = Above(a);
    b = Above(b);
  }
  return a->SiblingIndex() < b->SiblingIndex();
}

}  // namespace

void WidgetTree::Outdate() { WorldState<WidgetTree>().outdated = true; }

void WidgetTree::Outdate(const Component& changed, Change change) {
  // One that was never collected needs no collecting again, until it is shown.
  if (change != Change::Hidden && !changed.IsActiveAndEnabled()) return;
  WidgetTree& tree = WorldState<WidgetTree>();
  if (change == Change::Moved) tree.outdated = true;
  Ref<Node> root = changed.GetNode();
  while (const Ref<Node> parent = root->Parent()) root = parent;
  if (std::ranges::find(tree.roots, root) == tree.roots.end()) {
    // Whatever was hidden there was never collected.
    if (change == Change::Hidden) return;
    tree.roots.push_back(root);
    tree.outdated = true;
  }
  if (tree.outdated) return;
  const Ref<Node> node = changed.GetNode();
  if (std::ranges::find(tree.changedNodes, node) == tree.changedNodes.end()) tree.changedNodes.push_back(node);
  if (tree.changedNodes.size() > kMostChangedNodes) tree.outdated = true;
}

void WidgetTree::Arrange() {
  WidgetTree& tree = WorldState<WidgetTree>();
  if (tree.outdated || (!tree.changedNodes.empty() && !tree.Recollect())) {
    tree.Rebuild();
  } else if (!tree.changedNodes.empty()) {
    tree.HandOutQueues();
  }
  tree.outdated = false;
  tree.changedNodes.clear();
}

std::span<BoxCollider* const> WidgetTree::Colliders() {
  Arrange();
  return WorldState<WidgetTree>().colliders;
}

void WidgetTree::Rebuild() {
  std::erase_if(roots, [](const Ref<Node>& root) { return !root || root->Parent(); });
  std::ranges::sort(roots, {}, [](const Ref<Node>& root) { return root->SiblingIndex(); });
  collected.clear();
  for (Ref<Node>& root : roots) {
    if (!Collect(*root, {})) root = nullptr;
  }
  HandOutQueues();
}

bool WidgetTree::Recollect() {
  // A node that is gone took what was collected below it along; that memory is no longer to be read.
  if (!std::ranges::all_of(changedNodes, [](const Ref<Node>& node) { return bool(node); })) return false;
  for (size_t i = 0; i < changedNodes.size(); ++i) {
    Node& changed = *changedNodes[i];
    // A subtree within one collected already is up to date.
    const auto holds = [&](size_t done) { return changed.IsWithin(*changedNodes[done]); };
    if (std::ranges::none_of(std::views::iota(size_t{0}, i), holds)) Recollect(changed);
  }
  return true;
}

// What lies below the node is found in one stretch of `collected`, which is replaced by what lies there now.
void WidgetTree::Recollect(Node& changed) {
  const auto first = std::ranges::partition_point(
      collected, [&](const Entry& entry) { return IsVisitedBefore(entry.node, &changed); });
  const auto last =
      std::find_if(first, collected.end(), [&](const Entry& entry) { return !entry.node->IsWithin(changed); });
  const size_t place = first - collected.begin();
  collected.erase(first, last);
  const size_t kept = collected.size();
  Collect(changed, ContextAbove(changed));
  std::rotate(collected.begin() + static_cast<ptrdiff_t>(place), collected.begin() + static_cast<ptrdiff_t>(kept),
              collected.end());
}

// What the walk of the tree passes down to the node.
WidgetTree::Context WidgetTree::ContextAbove(const Node& node) {
  above.clear();
  for (const Node* parent = Above(&node); parent; parent = Above(parent)) above.push_back(parent);
  Context context;
  for (const Node* parent : std::views::reverse(above)) {
    for (const auto& component : parent->Components()) {
      if (!component->IsActiveAndEnabled() || RoleOf(*component) != Role::Panel) continue;
      auto& panel = static_cast<Panel&>(*component);
      context.panel = &panel;
      context.panelDepth += panel.depth;
    }
    for (const auto& component : parent->Components()) {
      if (!component->IsActiveAndEnabled() || RoleOf(*component) != Role::Widget) continue;
      auto& widget = static_cast<Widget&>(*component);
      context.widget = &widget;
      context.widgetDepth += widget.depth;
    }
  }
  return context;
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
  const auto key = [&] { return std::tuple(context.panelDepth, context.widgetDepth, size_t{0}); };
  Widget* const widgetAbove = context.widget;

  forEach(Role::Panel, [&](Component& component) {
    auto& panel = static_cast<Panel&>(component);
    panel.outerPanel = std::exchange(context.panel, &panel);
    context.panelDepth += panel.arrangedDepth = panel.depth;
    collected.push_back({key(), &node, nullptr, nullptr, &panel});
  });
  forEach(Role::Widget, [&](Component& component) {
    auto& widget = static_cast<Widget&>(component);
    widget.outerWidget = std::exchange(context.widget, &widget);
    widget.panel = context.panel;
    context.widgetDepth += widget.arrangedDepth = widget.depth;
    collected.push_back({key(), &node, &widget, nullptr, nullptr});
  });
  forEach(Role::Collider, [&](Component& component) {
    auto& collider = static_cast<BoxCollider&>(component);
    collider.outerWidget = widgetAbove;
    collider.panel = context.panel;
    collected.push_back({key(), &node, nullptr, &collider, nullptr});
  });

  for (int i = 0; i < node.ChildCount(); ++i) found |= Collect(node.Child(i), context);
  return found;
}

void WidgetTree::HandOutQueues() {
  entries.clear();
  for (size_t place = 0; Entry & entry : collected) {
    std::get<2>(entry.key) = place++;
    if (entry.panel) {
      entry.panel->firstWidget = entry.panel->lastWidget = nullptr;
    } else {
      entries.push_back(entry);
    }
  }
  std::ranges::sort(entries, {}, &Entry::key);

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
