#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tambrel {

struct JsonMember;

// A JSON tree. Objects keep their members in the order written.
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;

  JsonValue();
  explicit JsonValue(bool flag);
  explicit JsonValue(int64_t number);
  explicit JsonValue(double number);
  explicit JsonValue(std::string text);
  explicit JsonValue(const char* text) = delete;  // It would become a bool.
  explicit JsonValue(Array elements);
  explicit JsonValue(Object members);
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();

  bool IsNull() const;

  // Each of these is empty when the value is of another kind.
  std::optional<bool> AsBool() const;
  // Drops a fraction and saturates.
  std::optional<int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;
  const std::string* AsText() const;
  const Array* AsArray() const;
  const Object* AsObject() const;

  // The first member of that name, if this is an object that has one.
  const JsonValue* Find(std::string_view name) const;

  // Compact JSON text. Bytes that are not UTF-8 become U+FFFD.
  std::string Write() const;

 private:
  void AppendTo(std::string& out) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

// One entry of a JSON object.
struct JsonMember {
  std::string name;
  JsonValue value;
};

// Empty when the text is not JSON. Whatever is nested more than 64 deep reads as null, so that
// walking the tree by recursion is safe for any input.
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace tambrel
