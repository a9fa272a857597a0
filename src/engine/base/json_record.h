#pragma once

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/json_fields.h"
#include "engine/base/ordered_map.h"

// Records to and from JSON, by field name. A field is a bool, a signed number, a string, an
// enumeration (by name when Boost.Describe knows it, otherwise by number), another record, or a
// vector, string-keyed OrderedMap or optional of these. An empty optional is null.

namespace tambrel {

template <class T>
concept JsonRecord = requires { typename T::IsJsonRecord; };

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

// Takes the first name off a list such as "seq, userId".
std::string_view TakeFieldName(std::string_view& names);

// Fills values from a tree. What is missing, null or of the wrong kind keeps its default, and a
// number too large for its field saturates. A record that cannot be read is left out of its list
// or map, unless the entries are optional. Of two map entries with one key the first holds.
class JsonReader {
 public:
  // False when nothing was read into `out`.
  template <class T>
  bool Read(const JsonValue& json, T& out) {
    if (json.IsNull()) return false;
    if (ReadValue(json, out)) return true;
    hasMisfit = true;
    return false;
  }

  // Whether a value of the wrong kind, or out of range, was met.
  bool HasMisfit() const { return hasMisfit; }

 private:
  template <class T>
  static constexpr bool kIsDroppedWhenUnread = JsonRecord<T>;
  template <class T>
  static constexpr bool kIsDroppedWhenUnread<OrderedMap<std::string, T>> = true;

  // Visits the fields of one record.
  struct FieldReader {
    JsonReader& reader;
    const JsonValue& object;

    template <class... Fields>
    void operator()(std::string_view names, Fields&... fields) {
      (ReadField(TakeFieldName(names), fields), ...);
    }

    template <class T>
    void ReadField(std::string_view name, T& field) {
      if (const JsonValue* member = object.Find(name)) reader.Read(*member, field);
    }
  };

  static bool ReadValue(const JsonValue& json, bool& out);
  static bool ReadValue(const JsonValue& json, double& out);
  static bool ReadValue(const JsonValue& json, float& out);
  static bool ReadValue(const JsonValue& json, std::string& out);

  template <std::signed_integral T>
  bool ReadValue(const JsonValue& json, T& out) {
    const std::optional<int64_t> number = json.AsInteger();
    if (!number) return false;
    using Limits = std::numeric_limits<T>;
    out = static_cast<T>(std::clamp<int64_t>(*number, Limits::min(), Limits::max()));
    if (out != *number) hasMisfit = true;
    return true;
  }

  template <class T>
    requires std::is_enum_v<T>
  bool ReadValue(const JsonValue& json, T& out) {
    if constexpr (NamedEnum<T>) {
      const std::string* name = json.AsText();
      return name && boost::describe::enum_from_string(name->c_str(), out);
    } else {
      std::underlying_type_t<T> number{};
      if (!ReadValue(json, number)) return false;
      out = static_cast<T>(number);
      return true;
    }
  }

  template <class T>
  bool ReadValue(const JsonValue& json, std::optional<T>& out) {
    T value{};
    if (!ReadValue(json, value)) return false;
    out = std::move(value);
    return true;
  }

  template <class T>
  bool ReadValue(const JsonValue& json, std::vector<T>& out) {
    const JsonValue::Array* elements = json.AsArray();
    if (!elements) return false;
    out.clear();
    for (const JsonValue& element : *elements) {
      T value{};
      if (Read(element, value) || !kIsDroppedWhenUnread<T>) out.push_back(std::move(value));
    }
    return true;
  }

  template <class T>
  bool ReadValue(const JsonValue& json, OrderedMap<std::string, T>& out) {
    const JsonValue::Object* members = json.AsObject();
    if (!members) return false;
    out.clear();
    for (const JsonMember& member : *members) {
      T value{};
      if (Read(member.value, value) || !kIsDroppedWhenUnread<T>) {
        out.Add(member.name, std::move(value));
      }
    }
    return true;
  }

  template <JsonRecord T>
  bool ReadValue(const JsonValue& json, T& out) {
    if (!json.AsObject()) return false;
    FieldReader visitor{*this, json};
    out.VisitJsonFields(visitor);
    return true;
  }

  bool hasMisfit = false;
};

// Turns values into a tree. Every field of a record is written, in the order listed.
class JsonWriter {
 public:
  static JsonValue Write(bool flag) { return JsonValue(flag); }
  static JsonValue Write(double number) { return JsonValue(number); }
  static JsonValue Write(const std::string& text) { return JsonValue(text); }

  template <std::signed_integral T>
  static JsonValue Write(T number) {
    return JsonValue(int64_t{number});
  }

  template <class T>
    requires std::is_enum_v<T>
  static JsonValue Write(T value) {
    if constexpr (NamedEnum<T>) {
      return JsonValue(std::string(boost::describe::enum_to_string(value, "")));
    } else {
      return JsonValue(static_cast<int64_t>(value));
    }
  }

  template <class T>
  static JsonValue Write(const std::optional<T>& value) {
    return value ? Write(*value) : JsonValue();
  }

  template <class T>
  static JsonValue Write(const std::vector<T>& list) {
    JsonValue::Array elements;
    for (const T& value : list) elements.push_back(Write(value));
    return JsonValue(std::move(elements));
  }

  template <class T>
  static JsonValue Write(const OrderedMap<std::string, T>& map) {
    JsonValue::Object members;
    for (const auto& [key, value] : map) members.push_back({key, Write(value)});
    return JsonValue(std::move(members));
  }

  template <JsonRecord T>
  static JsonValue Write(const T& record) {
    FieldWriter visitor;
    record.VisitJsonFields(visitor);
    return JsonValue(std::move(visitor.members));
  }

 private:
  // Visits the fields of one record.
  struct FieldWriter {
    JsonValue::Object members;

    template <class... Fields>
    void operator()(std::string_view names, const Fields&... fields) {
      (Add(TakeFieldName(names), Write(fields)), ...);
    }

    void Add(std::string_view name, JsonValue value);
  };
};

template <class T>
std::string ToJson(const T& value) {
  return JsonWriter::Write(value).Write();
}

// Whatever does not fit keeps its default.
template <class T>
T ReadJson(const JsonValue& json) {
  T value{};
  JsonReader().Read(json, value);
  return value;
}

// Empty when the text is not JSON of `T`'s kind. Fields that do not fit keep their defaults.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<JsonValue> json = ParseJson(text);
  T value{};
  if (!json || !JsonReader().Read(*json, value)) return std::nullopt;
  return value;
}

// As `FromJson`, but one field of the wrong kind or range refuses the whole text.
template <class T>
std::optional<T> FromJsonStrict(std::string_view text) {
  const std::optional<JsonValue> json = ParseJson(text);
  JsonReader reader;
  T value{};
  if (!json || !reader.Read(*json, value) || reader.HasMisfit()) return std::nullopt;
  return value;
}

}  // namespace tambrel
