/*
 * Parses XML text with pugixml and copies it into a tree of XmlElement that no longer needs the
 * parser's document. Each element keeps its file and line, so the typed getters can report a bad
 * value through Fail at the place where it was written. ParseXml makes one LineCounter and hands
 * it down through Convert, which visits elements in document order, as the counter needs.
 */
#include "engine/assets/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/fault.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

// Far more than any real file nests; readers recurse over the tree.
constexpr int kMaxDepth = 100;

// Turns offsets into line numbers, for offsets that never go back.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : rest(text) {}

  int LineAt(ptrdiff_t offset) {
    const std::string_view passed = rest.substr(0, std::max<ptrdiff_t>(offset - position, 0));
    line += static_cast<int>(std::ranges::count(passed, '\n'));
    position += std::ssize(passed);
    rest.remove_prefix(passed.size());
    return line;
  }

 private:
  std::string_view rest;
  ptrdiff_t position = 0;
  int line = 1;
};

XmlElement Convert(pugi::xml_node node, std::string_view file, LineCounter& lines, int depth) {
  XmlElement element;
  element.name = node.name();
  element.file = file;
  element.content = node.child_value();
  element.line = lines.LineAt(node.offset_debug());
  // Comes after file and line are set, since Fail reports them, and before the children, so that
  // the recursion stops here. The root has depth 0.
  if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // Find sees only the attributes copied so far, so a hit means a repeated name.
    if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : node.children()) {
    // Text and other nodes that are not elements are left out of the children.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines, depth + 1));
  }
  return element;
}

float ReadNumber(const XmlElement& element, std::string_view attribute, std::string_view text) {
  const auto number = ParseNumber<float>(text);
  // Infinity and NaN are refused too, so callers get finite numbers only.
  if (!number || !std::isfinite(*number)) element.Fail(fmt::format("{}: '{}' is not a number", attribute, text));
  return *number;
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Require(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  // An empty value counts as missing here, whereas Text returns it as it is and not the fallback.
  if (!value || value->empty()) Fail(fmt::format("<{}> needs '{}'", name, attribute));
  return *value;
}

std::string XmlElement::Text(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(fallback);
}

float XmlElement::Number(std::string_view attribute, float fallback) const {
  const std::string* value = Find(attribute);
  return value ? ReadNumber(*this, attribute, Trim(*value)) : fallback;
}

bool XmlElement::Flag(std::string_view attribute, bool fallback) const {
  const std::string* value = Find(attribute);
  if (!value) return fallback;
  // The match is exact: "True" or "1" throws and does not fall back.
  if (*value != "true" && *value != "false") Fail(fmt::format("{}: '{}' is not true or false", attribute, *value));
  return *value == "true";
}

Vec2 XmlElement::Pair(std::string_view attribute, Vec2 fallback) const {
  const std::string* value = Find(attribute);
  if (!value) return fallback;
  const auto words = Words(*value);
  if (words.empty() || words.size() > 2) Fail(fmt::format("{}: '{}' is not one or two numbers", attribute, *value));
  // With a single word, front and back are the same: "3" gives (3, 3) and "3 4" gives (3, 4). An
  // attribute without any words has already failed.
  return {ReadNumber(*this, attribute, words.front()), ReadNumber(*this, attribute, words.back())};
}

Color XmlElement::HexColor(std::string_view attribute, Color fallback) const {
  const std::string* value = Find(attribute);
  if (!value) return fallback;
  const auto color = Color::FromHex(*value);
  if (!color) Fail(fmt::format("{}: '{}' is not a colour", attribute, *value));
  return *color;
}

std::string XmlElement::Place() const { return fmt::format("{}:{}", file, line); }

// Catches misspelt attributes, which the getters would silently replace by their fallbacks.
void XmlElement::AllowOnly(std::initializer_list<std::string_view> allowedAttributes) const {
  for (const XmlAttribute& attribute : attributes) {
    if (std::ranges::find(allowedAttributes, attribute.name) == allowedAttributes.end()) {
      Fail(fmt::format("<{}> has no attribute '{}'", name, attribute.name));
    }
  }
}

// As it never returns, callers may use a pointer or optional right after the check that calls it.
void XmlElement::Fail(std::string_view problem) const { throw ContentError(file, line, problem); }

XmlElement ParseXml(std::string_view file, std::string_view text) {
  pugi::xml_document document;
  LineCounter lines(text);
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ContentError(file, lines.LineAt(result.offset), result.description());
  // pugixml accepts several root elements, so they are refused here. Comments after the root leave
  // no node under parse_default and do no harm.
  if (const pugi::xml_node second = document.document_element().next_sibling()) {
    throw ContentError(file, lines.LineAt(second.offset_debug()), "a second root element");
  }
  return Convert(document.document_element(), file, lines, 0);
}

}  // namespace tambrel
