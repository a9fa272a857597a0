// A node's place in the tree, and what it inherits from there.

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Moves nodes between parents and among siblings, finds them by name and passes layers down. Each
// parent owns its children through their unique pointers, so a move takes the pointer out of one
// list and puts it into another, with the node's parent pointer changed to match. Matrix and layer
// are brought up to date before hooks hear of a new parent.
std::string Node::FullName() const { return Parent() ? parent->FullName() + "/" + name : name; }

// Nodes directly below a root report no parent, which also ends FullName there: B in A at the top
// is "A/B", not "/A/B".
Ref<Node> Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::SetParent(Ref<Node> newParent, KeepPose keep) {
  Node& target = newParent ? *newParent : WorldState<SceneTree>().Top();
  // A destroyed node has been detached and has no list to be taken from.
  if (&target == parent || IsDestroyed()) return;
  if (target.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be put below itself");

  // The world pose must be read while the old parent is still linked. A world scale of 6 under a
  // parent scaled by 2 becomes 3 locally; under a parent scaled by 0 it becomes 0.
  if (keep == KeepPose::World) {
    const Vec3 parentScale = target.WorldScale();
    Vec3 newScale = WorldScale();
    for (int axis = 0; axis < 3; ++axis)
      newScale[axis] = parentScale[axis] != 0 ? newScale[axis] / parentScale[axis] : 0;
    position = target.WorldToLocal(WorldPosition());
    euler = QuatToEuler(glm::inverse(target.WorldRotation()) * WorldRotation());
    scale = newScale;
  }
  target.children.push_back(Detach());
  target.NoteChildren();
  parent = &target;
  OutdateWorldMatrix();
  RefreshLayer();
  TellHierarchyChanged();
  RefreshActivity();
}

// Needs a parent. The caller receives ownership, and dropping the result would free the node. The
// index is looked up first, since the search needs both the parent and the pointer still in its
// list.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  Node& formerParent = *std::exchange(parent, nullptr);
  formerParent.children.erase(place);
  formerParent.NoteChildren();
  return self;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(*child);
  return list;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& sameParent = *parent;
  std::unique_ptr<Node> self = Detach();
  parent = &sameParent;
  // The range is that of the list without this node: in A, B, C, moving A to 1 gives B, A, C, and
  // 99 is clamped to 2, the end.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  parent->NoteChildren();
  TellHierarchyChanged();
}

void Node::TellHierarchyChanged() {
  Walk(Search::IncludeInactive, [](Node& node) {
    for (const auto& component : node.components) component->RunHook(&Component::OnHierarchyChanged);
  });
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // The first child of a matching name decides. If two are called A and only the second holds B,
    // "A/B" finds nothing.
    if (child->name == path.substr(0, slash))
      return slash == path.npos ? Ref<Node>(*child) : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
  std::vector<const Node*> queue{this};
  // Goes level by level, so the shallowest match wins. The index stays valid while the queue
  // grows.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children) {
      if (child->name == descendantName) return *child;
      queue.push_back(child.get());
    }
  }
  return {};
}

void Node::SetLayer(Layer newLayer) {
  ownLayer = newLayer;
  RefreshLayer();
}

void Node::SetLayerRecursively(Layer newLayer) {
  Walk(Search::IncludeInactive, [&](Node& node) {
    node.ownLayer.reset();
    node.layer = newLayer;
  });
  // Only this node keeps a layer of its own; the cleared descendants follow its later changes.
  ownLayer = newLayer;
}

void Node::RefreshLayer() {
  const Layer inherited = ownLayer.value_or(parent ? parent->layer : Layer{});
  // Children depend on this value alone, so an unchanged layer ends the descent.
  if (layer == inherited) return;
  layer = inherited;
  for (const auto& child : children) child->RefreshLayer();
}

}  // namespace tambrel
