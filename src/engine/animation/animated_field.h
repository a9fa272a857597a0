#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/component.h"

namespace tambrel {

// A field of a component, found by name, that a clip or a tween writes. It does nothing once the component is gone.
class AnimatedField {
 public:
  // "field" or "Component.field" on that node. "alpha" is that of `color` where no field has the name itself.
  static AnimatedField Find(const Node& node, std::string_view name);

  bool IsNumeric() const { return !Is<std::monostate>() && !IsText(); }
  bool IsColor() const { return Is<Color*>(); }
  bool IsFlag() const { return Is<bool*>(); }
  bool IsText() const { return Is<std::string*>(); }

  void Write(Vec4 value) const;
  void WriteText(const std::string& text) const;

 private:
  using Address = std::variant<std::monostate, float*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*, std::string*>;

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(address);
  }
  template <class T>
  void Store(const T& value) const;

  Ref<Component> component;
  Address address;
};

}  // namespace tambrel
