/*
 * Ties the names in a clip set to the nodes and components under one root, so that playing needs
 * no lookups. The constructor resolves each target and call, and throws where a name leads
 * nowhere; Write and Raise then go by index. A node or component may vanish after binding, in
 * which case its writes and events are dropped.
 */
#include "engine/animation/clip_binding.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

using Property = ClipTarget::Property;

Component* FindAnswerer(const Node& node, std::string_view operation) {
  for (const auto& component : node.Components()) {
    if (component->HasEvent(operation)) return component.get();
  }
  return nullptr;
}

bool Suits(const AnimatedField& field, Property property) {
  if (property == Property::ColorField) return field.IsColor();
  if (property == Property::TextField) return field.IsText();
  // A colour counts as numeric too, so it is ruled out here; flags and vectors pass.
  return field.IsNumeric() && !field.IsColor();
}

}  // namespace

ClipBinding::ClipBinding(const ClipSet& set, Node& root) : set(set) {
  // Both lists keep the order of the set, because timelines and events refer to their entries by
  // index.
  for (const ClipTarget& target : set.targets) targets.push_back(BindTarget(target, root));
  for (const ClipCall& call : set.calls) callees.push_back(BindCall(call, root));
}

ClipBinding::Target ClipBinding::BindTarget(const ClipTarget& target, Node& root) const {
  Node& node = FindNode(target.node, root, target.line);
  // This relies on the order of the enum: properties before NumberField belong to the node itself
  // and need no field.
  if (target.property < Property::NumberField) return {.node = node, .field = {}};
  const AnimatedField field = AnimatedField::Find(node, target.attribute);
  if (!Suits(field, target.property)) {
    Fail(target.line, fmt::format("'{}' has no field '{}' that a clip can write", node.Name(), target.attribute));
  }
  return {.node = node, .field = field};
}

Component& ClipBinding::BindCall(const ClipCall& call, Node& root) const {
  for (Ref<Node> node = FindNode(call.node, root, call.line); node; node = node->Parent()) {
    if (Component* answerer = FindAnswerer(*node, call.operation)) return *answerer;
    // Only a call without a node climbs to the ancestors; a named node has to answer by itself.
    if (!call.node.empty()) break;
  }
  Fail(call.line, fmt::format("no component answers the event '{}'", call.operation));
}

Node& ClipBinding::FindNode(const std::string& path, Node& root, int line) const {
  if (path.empty()) return root;
  Ref<Node> node = root;
  for (const std::string& name : Split(path, '/')) {
    // Each name is looked up from the node that the one before it gave, so the search for
    // "arm/hand" looks for "hand" under "arm".
    node = node->FindDescendant(name);
    if (!node) Fail(line, fmt::format("there is no node '{}' under '{}'", path, root.Name()));
  }
  return *node;
}

void ClipBinding::Fail(int line, std::string_view problem) const {
  const SourceLocation source = Assets::Current().Locate(set.file, line);
  throw ContentError(source.file, source.line, problem);
}

void ClipBinding::Write(const ClipTimeline& timeline, float phase) {
  Target& target = targets[timeline.target];
  if (!target.node) return;
  Node& node = *target.node;
  const Property property = set.targets[timeline.target].property;
  // These values must not be blended. Halfway between texts 1 and 3 lies 2, a different text, and
  // a flag going from 0 to 1 would turn true as soon as the value left 0.
  const bool held = property == Property::Active || target.field.IsFlag() || target.field.IsText();
  const Vec4 value = held ? timeline.keys.SampleHeld(phase) : timeline.keys.Sample(phase);
  const Vec3 euler = node.LocalEuler();
  const Vec3 scale = node.LocalScale();

  switch (property) {
    case Property::X: return node.SetLocalX(value.x);
    case Property::Y: return node.SetLocalY(value.x);
    case Property::Z: return node.SetLocalZ(value.x);
    case Property::At: return node.SetLocalPosition(value.x, value.y, node.LocalPosition().z);
    case Property::Move: return Move(target, Vec2(value));
    case Property::Rotate: return node.SetLocalEuler({euler.x, euler.y, value.x});
    case Property::RotateX: return node.SetLocalEuler({value.x, euler.y, euler.z});
    case Property::RotateY: return node.SetLocalEuler({euler.x, value.x, euler.z});
    case Property::Scale: return node.SetLocalScale(Vec3(value));
    case Property::ScaleX: return node.SetLocalScale(value.x, scale.y, scale.z);
    case Property::ScaleY: return node.SetLocalScale(scale.x, value.x, scale.z);
    case Property::Active: return node.SetActive(value.x != 0);
    case Property::NumberField:
    case Property::ColorField: return target.field.Write(value);
    case Property::TextField: return target.field.WriteText(set.texts[ToInt(value.x)]);
  }
}

void ClipBinding::Move(Target& target, Vec2 offset) {
  // The last offset is taken back before the new one is added, so offsets do not pile up. A node
  // at 100 moved by 10 stands at 110; an offset of 25 then gives 125, not 135. If a layout puts it
  // at 300, the same offset leads to 325.
  Vec3 position = target.node->LocalPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // Where code or a layout has put the node somewhere else since, that place is its new home.
    if (position[axis] == target.movedTo[axis]) position[axis] -= target.offset[axis];
    position[axis] += offset[axis];
  }
  target.node->SetLocalPosition(position);
  target.offset = offset;
  // Kept exactly as it was set, since the next call compares it for equality to tell whether the
  // node has been moved by others.
  target.movedTo = Vec2(position);
}

void ClipBinding::Raise(const ClipEvent& event) const {
  const ClipCall& call = set.calls[event.call];
  if (Component* callee = callees[event.call].Get()) callee->RaiseEvent(call.operation, call.argument);
}

}  // namespace tambrel
