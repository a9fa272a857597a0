/*
 * Builds a filled record by overload: each container makes one element and hands it back to Fill,
 * until a plain value is reached. A field type that no overload accepts fails to compile.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/json_record.h"

namespace tambrel {

// Fills every field of a record, at every depth: numbers with 7, texts and keys with "7", lists with one entry.
struct SampleFiller {
  static void Fill(bool& flag) { flag = true; }
  static void Fill(std::string& text) { text = "7"; }
  // bool does not count as a signed integral, so it keeps its own overload.
  static void Fill(std::signed_integral auto& number) { number = 7; }

  template <class Enum>
    requires std::is_enum_v<Enum>
  static void Fill(Enum& value) {
    // The value 1 is set whether or not the enum names it.
    value = static_cast<Enum>(1);
  }
  template <class T>
  static void Fill(std::optional<T>& value) {
    Fill(value.emplace());
  }
  template <class T>
  static void Fill(std::vector<T>& list) {
    Fill(list.emplace_back());
  }
  template <class T>
  static void Fill(OrderedMap<std::string, T>& map) {
    Fill(map["7"]);
  }
  template <JsonRecord Record>
  static void Fill(Record& record) {
    // The fold fills the fields one by one, in the order the record passes them.
    auto visitor = [](std::string_view, auto&... fields) { (Fill(fields), ...); };
    record.VisitJsonFields(visitor);
  }
};

template <JsonRecord Record>
Record SampleOf() {
  Record record{};
  SampleFiller::Fill(record);
  return record;
}

}  // namespace tambrel
