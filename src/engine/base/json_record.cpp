#include "engine/base/json_record.h"

namespace tambrel {

std::string_view TakeFieldName(std::string_view& names) {
  constexpr std::string_view kSeparators = ", ";
  names.remove_prefix(names.find_first_not_of(kSeparators));
  const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
  names.remove_prefix(name.size());
  return name;
}

bool JsonReader::ReadValue(const JsonValue& json, bool& out) {
  const std::optional<bool> flag = json.AsBool();
  out = flag.value_or(out);
  return flag.has_value();
}

bool JsonReader::ReadValue(const JsonValue& json, double& out) {
  const std::optional<double> number = json.AsNumber();
  out = number.value_or(out);
  return number.has_value();
}

bool JsonReader::ReadValue(const JsonValue& json, float& out) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  const std::optional<double> number = json.AsNumber();
  if (number) out = static_cast<float>(std::clamp(*number, -kLargest, kLargest));
  return number.has_value();
}

bool JsonReader::ReadValue(const JsonValue& json, std::string& out) {
  const std::string* text = json.AsText();
  if (text) out = *text;
  return text != nullptr;
}

void JsonWriter::FieldWriter::Add(std::string_view name, JsonValue value) {
  members.push_back({std::string(name), std::move(value)});
}

}  // namespace tambrel
