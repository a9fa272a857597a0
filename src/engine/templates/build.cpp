// From a blueprint to nodes.

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/templates/blueprint.h"
#include "engine/templates/references.h"

namespace tambrel {
namespace {

using Setting = Blueprint::Setting;

// Remembers which blueprint each component came from, so that the later passes can run over a flat
// list. The pointers lead into the caller's blueprint tree, which must not change meanwhile.
struct Built {
  const Blueprint* blueprint;
  Component* component;
};

// Returns false for a name that is not the node's own, and BuildShape then offers the setting to
// the components. Names accepted here never reach a component.
bool SetNodeProperty(Node& node, const Setting& setting) {
  const std::string& name = setting.name;
  if (name == "at") {
    node.SetLocalPosition(ValueOf(setting, Vec3(0.0f)));
  } else if (name == "scale") {
    node.SetLocalScale(ValueOf(setting, Vec3(1.0f)));
  } else if (name == "rotate") {
    // A single number turns about z, so "90" becomes (0, 0, 90); otherwise the text is read as a
    // whole Vec3.
    node.SetLocalEuler(Words(setting.value).size() == 1 ? Vec3(0, 0, ValueOf<float>(setting)) : ValueOf<Vec3>(setting));
  } else if (name == "active") {
    node.SetActive(ValueOf<bool>(setting));
  } else if (name == "layer") {
    node.SetLayer(Layer::Named(setting.value));
  } else {
    // These two have done their work in the blueprint.
    return name == "extent" || name == "content";
  }
  return true;
}

// The field that a setting such as "size" or "collider.size" names in this component; empty if it is for another.
std::string_view FieldNameFor(const Component& component, std::string_view settingName) {
  // A plain "size" is offered to whichever component is asked. "collider.size" becomes "size" for
  // the component type found under "collider" and an empty name for the others.
  const size_t dot = settingName.find('.');
  if (dot == settingName.npos) return settingName;
  const bool isMine = ComponentType::Find(settingName.substr(0, dot)) == &component.GetComponentType();
  return isMine ? settingName.substr(dot + 1) : std::string_view();
}

// Tells whether the component knows the setting. A reference counts as taken although nothing is
// stored yet, or BuildShape would report it as an unknown field.
bool SetField(Component& component, const Setting& setting) {
  const std::string_view name = FieldNameFor(component, setting.name);
  if (name == "enabled") {
    component.SetEnabled(ValueOf<bool>(setting));
    return true;
  }
  const Field field = component.FindField(name);
  if (!field) return false;
  // References are bound once every node exists.
  if (field.type->kind != FieldType::Kind::Value) return true;
  if (!field.type->parse || !field.type->parse(setting.value, field.address)) {
    FailAt(setting.where, fmt::format("{}: cannot read '{}'", setting.name, setting.value));
  }
  return true;
}

void BuildShape(const Blueprint& blueprint, Node& node, std::vector<Built>& built) {
  // All components come before the first setting, since a setting may belong to any of them.
  for (const ComponentType* type : blueprint.components) built.push_back({&blueprint, &node.AddComponent(*type)});

  for (const Setting& setting : blueprint.settings) {
    if (SetNodeProperty(node, setting)) continue;
    bool taken = false;
    // Does not stop at the first taker: a plain name sets the field in every component here that
    // has it.
    for (const auto& component : node.Components()) taken |= SetField(*component, setting);
    if (!taken) FailAt(setting.where, fmt::format("'{}' has no field '{}'", blueprint.name, setting.name));
  }
  // Must follow the settings, because "at" replaces the position outright. An "at" of (10, 0, 0)
  // with an offset of (5, 0) ends at (15, 0, 0).
  node.SetLocalPosition(node.LocalPosition() + Vec3(blueprint.offset, 0.0f));

  for (const XmlElement& element : blueprint.data) {
    // The search ends with the first component that accepts the element, so later ones are not
    // asked.
    const auto reads = [&](const auto& component) { return component->ReadElement(element); };
    if (std::ranges::none_of(node.Components(), reads))
      element.Fail(fmt::format("there is no component '{}'", element.name));
  }
  for (const Blueprint& child : blueprint.children) BuildShape(child, *Node::Create(child.name, node), built);
}

// Goes through the component's fields rather than the settings, so that BindReference is also
// called for a reference that was not given, with an empty optional. Among several matching
// settings the last one holds, whether or not it has a prefix.
void BindReferences(const Blueprint& blueprint, Component& component) {
  for (const auto& field : component.GetMembers().fields) {
    if (field.type->kind == FieldType::Kind::Value) continue;
    const Setting* given = nullptr;
    for (const Setting& setting : blueprint.settings) {
      if (FieldNameFor(component, setting.name) == field.name) given = &setting;
    }
    try {
      BindReference(component, field, given ? std::optional<std::string_view>(given->value) : std::nullopt);
    } catch (const std::invalid_argument& error) {
      // A reference that was not given has no setting to point at, so the error names the node's
      // place instead.
      FailAt(given ? given->where : blueprint.where,
             fmt::format("{}.{}: {}", component.GetComponentType().name, field.name, error.what()));
    }
  }
}

void Check(const Blueprint& blueprint, Component& component) {
  try {
    component.CheckContent();
  } catch (const ContentError&) {
    // Already carries its own place, which wrapping would replace with the node's.
    throw;
  } catch (const std::exception& error) {
    FailAt(blueprint.where, fmt::format("{}: {}", blueprint.name, error.what()));
  }
}

}  // namespace

// Each pass finishes for the whole tree before the next begins. A reference may lead to a node
// that is built later, OnFieldsChanged finds all references bound, and CheckContent runs after
// every component has been told of its fields.
void BuildNodes(const Blueprint& blueprint, Node& node) {
  std::vector<Built> built;
  node.SetName(blueprint.name);
  BuildShape(blueprint, node, built);
  for (const auto& [source, component] : built) BindReferences(*source, *component);
  for (const auto& [source, component] : built) component->OnFieldsChanged();
  for (const auto& [source, component] : built) Check(*source, *component);
}

}  // namespace tambrel
