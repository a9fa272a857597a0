#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/scene/ref.h"

namespace tambrel {

class Component;
class Node;

// How a template's attribute is read into a field; false means that the text is no such value. Give a type of your
// own a ParseField beside its declaration; an enumeration needs only BOOST_DESCRIBE_ENUM.
bool ParseField(std::string_view text, std::string& value);
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, Color& value);
// One number stands for every axis. Two numbers leave the z of a Vec3 as it is.
bool ParseField(std::string_view text, Vec2& value);
bool ParseField(std::string_view text, Vec3& value);
bool ParseField(std::string_view text, Vec4& value);

template <class Number>
  requires std::is_arithmetic_v<Number>
bool ParseField(std::string_view text, Number& value) {
  const auto number = ParseNumber<Number>(Trim(text));
  if (number) value = *number;
  return number.has_value();
}

template <class Enum>
  requires boost::describe::has_describe_enumerators<Enum>::value
bool ParseField(std::string_view text, Enum& value) {
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
    if (found || ToLower(text) != ToLower(enumerator.name)) return;
    value = enumerator.value;
    found = true;
  });
  return found;
}

template <class T>
concept ParsableField = requires(std::string_view text, T& value) { ParseField(text, value); };

// The entries of a list stand between commas, or between blanks when there is no comma.
std::vector<std::string> SplitFieldList(std::string_view text);

template <ParsableField T>
bool ParseField(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string& entry : SplitFieldList(text)) {
    T value{};
    if (!ParseField(entry, value)) return false;
    values.push_back(std::move(value));
  }
  return true;
}

// From each object of a cloned subtree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// What the template loader and the cloner can do with a field of some type, without knowing the type.
struct FieldType {
  enum class Kind { Value, Reference, ReferenceList };

  const std::type_info& id;
  Kind kind;
  void (*copy)(void* to, const void* from, const CloneMap& copies);
  // For values; absent when templates cannot set them.
  bool (*parse)(std::string_view text, void* field) = nullptr;
  // For references: sets the field, or appends to it. False when the node lacks the component. No node means empty.
  bool (*bind)(Node* target, void* field) = nullptr;
};

// One field of one component.
struct Field {
  explicit operator bool() const { return address != nullptr; }

  // The field as a T, or null when it is of another type.
  template <class T>
  T* As() const {
    return address && type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
  }

  void* address = nullptr;
  const FieldType* type = nullptr;
};

namespace field_detail {

template <class T>
struct Traits {
  static constexpr auto kKind = FieldType::Kind::Value;
  static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

template <class T>
struct Traits<Ref<T>> {
  static constexpr auto kKind = FieldType::Kind::Reference;

  static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& copies) {
    const auto copy = copies.find(from.Get());
    to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
  }

  static bool Bind(auto* target, Ref<T>& field) {
    if constexpr (std::same_as<T, Node>) {
      field = target;
    } else {
      field = target ? target->template GetComponent<T>() : nullptr;
    }
    return !target || field;
  }
};

template <class T>
struct Traits<std::vector<Ref<T>>> {
  static constexpr auto kKind = FieldType::Kind::ReferenceList;

  static void Copy(std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from, const CloneMap& copies) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Traits<Ref<T>>::Copy(to[i], from[i], copies);
  }

  static bool Bind(auto* target, std::vector<Ref<T>>& field) {
    return Traits<Ref<T>>::Bind(target, field.emplace_back());
  }
};

template <class T>
constexpr FieldType MakeType() {
  FieldType type{typeid(T), Traits<T>::kKind, [](void* to, const void* from, const CloneMap& copies) {
                   Traits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
                 }};
  if constexpr (Traits<T>::kKind != FieldType::Kind::Value) {
    type.bind = [](Node* target, void* field) { return Traits<T>::Bind(target, *static_cast<T*>(field)); };
  } else if constexpr (requires(std::string_view text, T& value) { ParseField(text, value); }) {
    // Not ParsableField, which was declared too early to see the overload for lists.
    type.parse = [](std::string_view text, void* field) { return ParseField(text, *static_cast<T*>(field)); };
  }
  return type;
}

}  // namespace field_detail

template <class T>
inline constexpr FieldType kFieldType = field_detail::MakeType<T>();

}  // namespace tambrel
