#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

// Binds one reference field of a freshly built template: to the nodes that `names` lists, or without it to the nodes
// named like the field. Throws std::invalid_argument when a node is missing or lacks the component.
void BindReference(Component& component, const ComponentMembers::FieldEntry& field,
                   std::optional<std::string_view> names);

}  // namespace tambrel
