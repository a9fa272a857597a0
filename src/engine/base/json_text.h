#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/json_record.h"

// Records straight to compact JSON text, the same text as `ToJson` writes through a tree, without the tree: for large
// answers, whose tree costs more than their text.

namespace tambrel {

// A text as a JSON string: escaped where it must be, and with bytes that are not UTF-8 as U+FFFD.
void AppendJsonText(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double number);

// A field of the outermost record whose value was written before: its text stands in place of the record's own value.
// What many answers share, and what changes far more rarely than it is asked for, is written once so.
struct JsonPiece {
  std::string_view field;
  std::shared_ptr<const std::string> text;
};

class JsonTextWriter {
 public:
  explicit JsonTextWriter(std::string& out, std::span<const JsonPiece> pieces = {}) : out(out), pieces(pieces) {}

  // How many of the pieces have stood in for a field.
  size_t PiecesWritten() const { return piecesWritten; }

  void Write(bool flag) { out += flag ? "true" : "false"; }
  void Write(double number) { AppendJsonNumber(out, number); }
  void Write(const std::string& text) { AppendJsonText(out, text); }

  template <std::signed_integral T>
  void Write(T number) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), int64_t{number});
    out.append(digits, written.ptr);
  }

  template <class T>
    requires std::is_enum_v<T>
  void Write(T value) {
    if constexpr (NamedEnum<T>) {
      AppendJsonText(out, boost::describe::enum_to_string(value, ""));
    } else {
      Write(static_cast<int64_t>(value));
    }
  }

  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) {
      Write(*value);
    } else {
      out += "null";
    }
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    out += '[';
    bool isFirst = true;
    for (const T& value : list) {
      if (!std::exchange(isFirst, false)) out += ',';
      Write(value);
    }
    out += ']';
  }

  template <class T>
  void Write(const OrderedMap<std::string, T>& map) {
    out += '{';
    bool isFirst = true;
    for (const auto& [key, value] : map) {
      if (!std::exchange(isFirst, false)) out += ',';
      AppendJsonText(out, key);
      out += ':';
      Write(value);
    }
    out += '}';
  }

  template <JsonRecord T>
  void Write(const T& record) {
    out += '{';
    ++depth;
    FieldWriter visitor{*this};
    record.VisitJsonFields(visitor);
    --depth;
    out += '}';
  }

 private:
  struct FieldWriter {
    JsonTextWriter& writer;
    bool isFirst = true;

    template <class... Fields>
    void operator()(std::string_view names, const Fields&... fields) {
      (Add(TakeFieldName(names), fields), ...);
    }

    template <class T>
    void Add(std::string_view name, const T& field) {
      if (!std::exchange(isFirst, false)) writer.out += ',';
      AppendJsonText(writer.out, name);
      writer.out += ':';
      if (writer.depth == 1 && writer.WritePiece(name)) return;
      writer.Write(field);
    }
  };

  bool WritePiece(std::string_view field) {
    for (const JsonPiece& piece : pieces) {
      if (piece.field != field) continue;
      out += *piece.text;
      ++piecesWritten;
      return true;
    }
    return false;
  }

  std::string& out;
  std::span<const JsonPiece> pieces;
  int depth = 0;
  size_t piecesWritten = 0;
};

// As `ToJson`, appended to `out`.
template <class T>
void AppendJson(std::string& out, const T& value) {
  JsonTextWriter(out).Write(value);
}

}  // namespace tambrel
