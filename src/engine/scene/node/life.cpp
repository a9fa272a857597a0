// Making, activating, cloning and destroying nodes.

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Builds nodes below a parent, switches them on and off, copies whole subtrees and takes them
// down. An activity change first settles the flags of the entire subtree and only then lets the
// affected components catch up, because their hooks may change the tree again. Destruction retires
// the ids and unlinks the node, but hands its memory to the scene tree, which frees it later.
Node::Node(Key, std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  return (parent ? *parent : WorldState<SceneTree>().Top()).AddChild(std::move(name), true);
}

Node& Node::AddChild(std::string childName, bool active) {
  Node& child = *children.emplace_back(std::make_unique<Node>(Key{}, std::move(childName)));
  NoteChildren();
  child.parent = this;
  child.layer = layer;
  child.activeSelf = active;
  child.activeInHierarchy = active && activeInHierarchy;
  return child;
}

Component& Node::AddComponent(const ComponentType& type) {
  if (!type.factory) throw std::logic_error(std::string(type.name) + " is abstract");
  Component& component = *components.emplace_back(type.factory());
  component.attachedNode = this;
  // A component added to a destroyed node starts out retired, so references to it read as empty.
  if (IsDestroyed()) component.Retire();
  component.CatchUp();
  return component;
}

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // Every flag is right before the first hook runs, and the hooks may change the tree as they like.
  std::vector<Component*>& notifying = WorldState<SceneTree>().notifying;
  const size_t first = notifying.size();
  SpreadActivity(notifying);
  // A hook may come back here and grow the list, hence the index and the fixed end. With three
  // entries waiting, a nested call adds its own from index 3 and cuts the list back to three
  // before returning.
  for (size_t i = first, end = notifying.size(); i < end; ++i) notifying[i]->CatchUp();
  notifying.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  // A dying or detached node counts as inactive. The roots have no parent either, so the top gets
  // its flag from the SceneTree constructor.
  const bool active = activeSelf && !dying && parent && parent->activeInHierarchy;
  // Nothing below can change when this result does not: switching off a parent stops at a child
  // that was already off.
  if (activeInHierarchy == active) return;
  activeInHierarchy = active;
  for (const auto& component : components) {
    if (!active) component->StopAllTasks();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() { WorldState<SceneTree>().doomed.push_back(this); }

void Node::DestroyNow() {
  if (dying || IsDestroyed()) return;
  // Set before the refresh, so that the subtree goes inactive and a hook calling DestroyNow again
  // returns at once.
  dying = true;
  RefreshActivity();

  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    // A hook may have moved a node out of harm's way.
    if (!component || !component->GetNode().IsWithin(*this) || !std::exchange(component->wasCreated, false)) continue;
    component->RunHook(&Component::OnDestroy);
  }

  // The ids are retired only after the last OnDestroy, so those hooks can still follow references
  // within the subtree.
  Walk(Search::IncludeInactive, [](Node& node) {
    for (const auto& component : node.components) component->Retire();
    node.Retire();
  });
  WorldState<SceneTree>().destroyed.push_back(Detach());
}

void Node::KeepAcrossScenes() {
  keptAcrossScenes = true;
  SetParent({}, KeepPose::World);
}

Ref<Node> Node::Clone(Ref<Node> newParent, std::optional<bool> active) const {
  // Built out of the way, so that no hook sees a half-made copy and a node can be cloned into its own subtree.
  CloneMap copies;
  Node& copy = CopyShape(WorldState<SceneTree>().Shelf(), copies);
  // The whole shape comes first, so the map holds every copied node and component before any field
  // is copied.
  CopyFields(copies);
  // Set while still on the inactive shelf; SetParent then works out the activity in the final
  // place.
  copy.activeSelf = active.value_or(activeSelf);
  copy.SetParent(newParent);
  return copy;
}

Node& Node::CopyShape(Node& newParent, CloneMap& copies) const {
  Node& copy = newParent.AddChild(name, activeSelf);
  copy.position = position;
  copy.euler = euler;
  copy.scale = scale;
  copy.ownLayer = ownLayer;
  copy.layer = ownLayer.value_or(copy.layer);
  copies.emplace(this, &copy);
  for (const auto& component : components) {
    Component& componentCopy = copy.AddComponent(component->GetComponentType());
    componentCopy.enabledSelf = component->enabledSelf;
    copies.emplace(component.get(), &componentCopy);
  }
  for (const auto& child : children) child->CopyShape(copy, copies);
  return copy;
}

void Node::CopyFields(const CloneMap& copies) const {
  for (const auto& component : components) {
    auto& copy = static_cast<Component&>(*copies.at(component.get()));
    for (const auto& field : component->GetMembers().fields) {
      field.type->copy(field.In(copy).address, field.In(*component).address, copies);
    }
    // This component's fields are complete here, but those of components further on may not be
    // copied yet.
    copy.OnFieldsChanged();
  }
  for (const auto& child : children) child->CopyFields(copies);
}

}  // namespace tambrel
