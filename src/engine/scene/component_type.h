#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/field.h"

namespace tambrel {

// The hooks that run every frame, in the frame's order.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr int kPhaseCount = 4;

// The fields and events that a component class has declared, those of its bases first.
struct ComponentMembers {
  struct FieldEntry {
    Field In(const Component& component) const;

    std::string_view name;
    const FieldType* type;
    std::ptrdiff_t offset;
    bool optional;
  };

  struct EventEntry {
    std::string_view name;
    void (*raise)(Component& component, std::string_view argument);
  };

  // `names` is the list of the fields as it was written, commas and all.
  template <class... T>
  void AddFields(const Component& owner, bool optional, std::string_view names, T&... values) {
    (AddField(owner, optional, names, {&values, &kFieldType<T>}), ...);
  }

  std::vector<FieldEntry> fields;
  std::vector<EventEntry> events;

 private:
  void AddField(const Component& owner, bool optional, std::string_view& names, Field field);
};

// A component class as templates and clones see it. Each registers itself as the program starts.
class ComponentType {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  ComponentType(std::string_view name, Factory factory, unsigned phases, std::string_view tag = {});

  // By its class name, or by its short tag if it has one. Null when there is none.
  static const ComponentType* Find(std::string_view nameOrTag);

  bool RunsIn(Phase phase) const { return (phases >> static_cast<int>(phase) & 1) != 0; }

  const std::string_view name;
  // Absent for an abstract class.
  const Factory factory;

 private:
  friend class Component;

  const unsigned phases;
  // Described by the first instance that is asked.
  mutable std::unique_ptr<ComponentMembers> members;
};

}  // namespace tambrel
