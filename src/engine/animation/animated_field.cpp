/*
 * Resolves a name to a typed address inside one component, then writes key values through it. Find
 * leaves the variant holding a pointer of the field's type, or nothing; Write offers the value in
 * each type it can take, and Store acts on the match.
 */
#include "engine/animation/animated_field.h"

#include <boost/mp11/algorithm.hpp>

#include "engine/animation/keys.h"

namespace tambrel {

AnimatedField AnimatedField::Find(const Node& node, std::string_view name) {
  const size_t dot = name.find('.');
  const std::string_view typeName = dot == name.npos ? "" : name.substr(0, dot);
  // Without a dot, npos + 1 wraps to 0 and the whole name is the field; "Label.color" gives
  // "Label" and "color".
  const std::string_view fieldName = name.substr(dot + 1);

  AnimatedField found;
  for (const auto& component : node.Components()) {
    if (!typeName.empty() && &component->GetComponentType() != ComponentType::Find(typeName)) continue;
    const Field field = component->FindField(fieldName);
    boost::mp11::mp_for_each<boost::mp11::mp_rest<Address>>([&]<class T>(T*) {
      if (T* address = field.As<T>()) found.address = address;
    });
    if (!field && fieldName == "alpha") {
      if (Color* color = component->FindField("color").As<Color>()) found.address = &color->a;
    }
    // A component whose field is of an unsupported type is passed over, and the search goes on.
    if (!found.Is<std::monostate>()) {
      found.component = component.get();
      break;
    }
  }
  return found;
}

template <class T>
void AnimatedField::Store(const T& value) const {
  T* const* field = std::get_if<T*>(&address);
  // The address points into the component, so both checks must come before it is read. An equal
  // value raises no change.
  if (!field || !component || **field == value) return;
  **field = value;
  component->OnFieldsChanged();
}

void AnimatedField::Write(Vec4 value) const {
  // Only the one of the field's own type takes effect.
  Store(value.x);
  // A key of 2.6 writes 3 to an int field and true to a flag.
  Store(RoundToInt(value.x));
  Store(value.x != 0);
  Store(Vec2(value));
  Store(Vec3(value));
  Store(value);
  Store(KeyToColor(value));
}

void AnimatedField::WriteText(const std::string& text) const { Store(text); }

}  // namespace tambrel
