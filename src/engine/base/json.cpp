/*
 * Parses JSON into a tree of JsonValue and writes such trees back as compact text. ParseJson feeds
 * the library's parser events to a TreeBuilder, which keeps a stack of the containers still open
 * and adds each finished value to the one on top. Writing walks the tree and appends to a single
 * string, with strings and real numbers going through shared helpers. Members stay in the order
 * they were read, in both directions.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/json_text.h"
#include "engine/base/math.h"

namespace tambrel {
namespace {

using Library = nlohmann::json;

// A container nested deeper than this is replaced by null, and the rest of the text is still read.
constexpr size_t kMaxDepth = 64;
constexpr int64_t kLargestInteger = std::numeric_limits<int64_t>::max();

// Builds the tree from the parser's events. The library's own ordered tree would take quadratic
// time over a large object, and has no bound on its depth.
class TreeBuilder final : public nlohmann::json_sax<Library> {
 public:
  // Holds a result only once the outermost value is complete.
  JsonValue root;

  bool null() override { return Add(JsonValue()); }
  bool boolean(bool flag) override { return Add(JsonValue(flag)); }
  bool number_integer(number_integer_t number) override { return Add(JsonValue(number)); }
  bool number_unsigned(number_unsigned_t number) override {
    // The parser reports non-negative integers here. Those beyond int64_t are held at its maximum
    // rather than wrapping to a negative: 9223372036854775808 becomes 9223372036854775807.
    return number_integer(std::min<number_unsigned_t>(number, kLargestInteger));
  }
  bool number_float(double number, const std::string&) override { return Add(JsonValue(number)); }
  bool string(std::string& text) override { return Add(JsonValue(std::move(text))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(true); }
  bool start_array(size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The name waits here until its value is complete, which for a nested container is at its end.
    // Names inside skipped containers are dropped, or they would overwrite the one that is
    // waiting.
    if (skippedDepth == 0) open.back().nextName = std::move(name);
    return true;
  }
  // Returning false makes sax_parse fail, which ParseJson turns into an empty result.
  bool parse_error(size_t, const std::string&, const Library::exception&) override { return false; }

 private:
  // Only one of the two lists is filled, depending on `isObject`.
  struct Container {
    bool isObject = false;
    JsonValue::Array elements;
    JsonValue::Object members;
    std::string nextName;
  };

  // Puts a finished value where it belongs: in the innermost open container, or in the root when
  // none is open.
  bool Add(JsonValue value) {
    if (skippedDepth > 0) return true;
    if (open.empty()) {
      root = std::move(value);
    } else if (Container& parent = open.back(); parent.isObject) {
      parent.members.push_back({std::move(parent.nextName), std::move(value)});
    } else {
      parent.elements.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isObject) {
    // With 64 containers open, a 65th only raises the count, and so does each one inside it. The
    // count must come back to zero before values are added again.
    if (open.size() == kMaxDepth) {
      ++skippedDepth;
    } else {
      open.emplace_back().isObject = isObject;
    }
    return true;
  }

  bool Close() {
    if (skippedDepth > 0) {
      --skippedDepth;
      // Add ignores this while an outer skipped container is still open, so a whole skipped branch
      // leaves one null in its parent.
      return Add(JsonValue());
    }
    // Taken off the stack before it is added, so that Add sees the parent on top, or an empty
    // stack for the root.
    Container done = std::move(open.back());
    open.pop_back();
    return Add(done.isObject ? JsonValue(std::move(done.members)) : JsonValue(std::move(done.elements)));
  }

  std::vector<Container> open;
  size_t skippedDepth = 0;
};

std::string WriteScalar(const Library& scalar) {
  // Compact, with characters outside ASCII left as UTF-8, and invalid bytes replaced where the
  // default handler would throw.
  return scalar.dump(-1, ' ', false, Library::error_handler_t::replace);
}

void AppendText(std::string& out, const std::string& text) { AppendJsonText(out, text); }

}  // namespace

// Most texts, and nearly every name, are printable ASCII with nothing to escape: those go out as they are, with no
// copy on the way. The rest take the full writer, which escapes and mends bad UTF-8.
void AppendJsonText(std::string& out, std::string_view text) {
  // Bytes from 0x80 up fail this test whether char is signed or not, so text outside ASCII takes
  // the full writer.
  const bool isPlain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
  if (!isPlain) {
    out += WriteScalar(Library(std::string(text)));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

// JSON has no spelling for infinity or NaN; the library writes them as null.
void AppendJsonNumber(std::string& out, double number) { out += WriteScalar(number); }

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool flag) : value(flag) {}
JsonValue::JsonValue(int64_t number) : value(number) {}
JsonValue::JsonValue(double number) : value(number) {}
JsonValue::JsonValue(std::string text) : value(std::move(text)) {}
JsonValue::JsonValue(Array elements) : value(std::move(elements)) {}
JsonValue::JsonValue(Object members) : value(std::move(members)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

bool JsonValue::IsNull() const { return std::holds_alternative<std::monostate>(value); }

std::optional<bool> JsonValue::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return std::nullopt;
}

std::optional<int64_t> JsonValue::AsInteger() const {
  if (const auto* whole = std::get_if<int64_t>(&value)) return *whole;
  // Real numbers count too, so 3.0 can be asked for as an integer; ToInt decides what comes of the
  // rest.
  if (const auto* real = std::get_if<double>(&value)) return ToInt<int64_t>(*real);
  return std::nullopt;
}

std::optional<double> JsonValue::AsNumber() const {
  // Beyond 2^53 a double cannot hold each integer, so large values may be rounded here but not by
  // AsInteger.
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return std::nullopt;
}

const std::string* JsonValue::AsText() const { return std::get_if<std::string>(&value); }
const JsonValue::Array* JsonValue::AsArray() const { return std::get_if<Array>(&value); }
const JsonValue::Object* JsonValue::AsObject() const { return std::get_if<Object>(&value); }

const JsonValue* JsonValue::Find(std::string_view name) const {
  const Object* members = AsObject();
  if (!members) return nullptr;
  // A linear search that returns the first match. Repeated names are all kept by the parser, and
  // later ones are reached only through AsObject.
  const auto found = std::ranges::find(*members, name, &JsonMember::name);
  return found == members->end() ? nullptr : &found->value;
}

std::string JsonValue::Write() const {
  std::string out;
  AppendTo(out);
  return out;
}

// Calls itself once for each level. Parsed trees are bounded by kMaxDepth, but trees built in code
// are not.
void JsonValue::AppendTo(std::string& out) const {
  if (const Object* members = AsObject()) {
    out += '{';
    for (const JsonMember& member : *members) {
      // Comparing addresses tells the first member from the others even when names repeat.
      if (&member != &members->front()) out += ',';
      AppendText(out, member.name);
      out += ':';
      member.value.AppendTo(out);
    }
    out += '}';
  } else if (const Array* elements = AsArray()) {
    out += '[';
    for (const JsonValue& element : *elements) {
      if (&element != &elements->front()) out += ',';
      element.AppendTo(out);
    }
    out += ']';
  } else if (const std::string* text = AsText()) {
    AppendText(out, *text);
  } else if (const auto* whole = std::get_if<int64_t>(&value)) {
    out += std::to_string(*whole);
  } else if (const auto* real = std::get_if<double>(&value)) {
    // The library writes 1.0 with its ".0", so it is read back as a real number and not as an
    // integer.
    out += WriteScalar(*real);
  } else if (const auto flag = AsBool()) {
    out += *flag ? "true" : "false";
  } else {
    out += "null";
  }
}

std::optional<JsonValue> ParseJson(std::string_view text) {
  TreeBuilder builder;
  // The whole text must be one JSON value: anything but white space after it fails, and the partly
  // built tree is dropped with the builder.
  if (!Library::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

}  // namespace tambrel
