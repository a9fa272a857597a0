/*
 * Writes elements of a sheet as SVG text, cut into pieces at each id. The writing methods append
 * to the tail of one shared Markup; WriteId closes the tail off as a piece together with the id,
 * and the public methods hand the result over and leave the writer empty. Attribute values and
 * style content have their variables expanded first, then are tinted where they hold colours, and
 * are escaped last. Elements that cannot be drawn, unsuitable values and malformed ids fail at the
 * element concerned.
 */
#include "pack/svg/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "pack/svg/value_checks.h"

namespace tambrel::pack {
namespace {

// A symbol is written as a group, which draws in its own coordinates, and again under this ending as a real symbol.
constexpr std::string_view kBoxedEnding = "--boxed";

// The ampersand must go first, or it would be replaced again inside the other two entities.
std::string Escaped(std::string_view text) {
  if (text.find_first_of("&<\"") == text.npos) return std::string(text);
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

// What a <symbol> or <svg> says about its box rather than its drawing.
bool IsBoxAttribute(std::string_view name) {
  return name == "viewBox" || name == "width" || name == "height" || name.starts_with("data-") ||
         name.starts_with("xmlns");
}

}  // namespace

std::string Markup::Text() const {
  std::string text;
  for (const Piece& piece : pieces) text.append(piece.text).append(piece.id);
  return text + tail;
}

Markup MarkupWriter::Element(const XmlElement& element) {
  WriteElement(element);
  return std::exchange(markup, {});
}

// The caller has to add the closing tag after whatever it puts into the group.
Markup MarkupWriter::OpeningGroup(const XmlElement& element) {
  markup.tail += "<g";
  WriteAttributes(element);
  markup.tail += ">";
  return std::exchange(markup, {});
}

void MarkupWriter::WriteElement(const XmlElement& element) {
  const std::string_view name = element.name;
  // Symbols branch off before the check below, since they are not written as they stand.
  if (name == "symbol") return WriteSymbol(element);
  if (!IsDrawableElement(name)) element.Fail(fmt::format("<{}> cannot be used here", name));
  markup.tail.append("<").append(name);
  WriteAttributes(element);
  markup.tail += ">";
  WriteContent(element);
  markup.tail.append("</").append(name).append(">");
}

void MarkupWriter::WriteContent(const XmlElement& element) {
  // Style rules go through WriteValue like attributes, so that ids in their url references become
  // pieces too.
  if (element.name == "style") WriteValue(element, Tinted(Expand(element, element.content)));
  const int masks = element.name == "mask" ? 1 : 0;
  // A count rather than a flag, so that leaving a mask nested in another does not switch the tints
  // back on.
  openMasks += masks;
  for (const XmlElement& child : element.children) WriteElement(child);
  openMasks -= masks;
}

// A symbol "star" becomes a group "star", followed by a symbol "star--boxed" that has the viewBox
// and does nothing but use "star". WriteAttributes declares the id on the group; the two WriteId
// calls here only refer to it, and the ending is plain text after the first. Renaming "star"
// therefore renames the boxed twin along with it.
void MarkupWriter::WriteSymbol(const XmlElement& symbol) {
  markup.tail += "<g";
  WriteAttributes(symbol);
  markup.tail += ">";
  WriteContent(symbol);
  const std::string id = Expand(symbol, symbol.Require("id"));
  markup.tail += "</g><symbol id=\"";
  WriteId(symbol, id, false);
  markup.tail +=
      fmt::format("{}\" viewBox=\"{}\"><use href=\"#", kBoxedEnding, Escaped(Expand(symbol, symbol.Text("viewBox"))));
  WriteId(symbol, id, false);
  markup.tail += "\"/></symbol>";
}

void MarkupWriter::WriteAttributes(const XmlElement& element) {
  const bool isBox = element.name == "svg" || element.name == "symbol";
  for (const XmlAttribute& attribute : element.attributes) {
    std::string_view name = attribute.name;
    // The box would mean nothing on the group that is written instead.
    if (isBox && IsBoxAttribute(name)) continue;
    if (name == "xlink:href") name = "href";
    const std::string value = Expand(element, attribute.value);
    // Checked after expansion and under the final name, as a variable may hold any text.
    if (!IsSoundValue(name, value)) element.Fail(fmt::format("{}=\"{}\" cannot be drawn", name, value));

    markup.tail.append(" ").append(name).append("=\"");
    if (name == "id") {
      WriteId(element, value, true);
    } else if (name == "href") {
      WriteHref(element, value);
    } else {
      WriteValue(element, IsColorAttribute(name) || name == "style" ? Tinted(value) : value);
    }
    markup.tail += "\"";
  }
}

void MarkupWriter::WriteHref(const XmlElement& element, std::string_view target) {
  if (!target.starts_with('#')) element.Fail("href must begin with #; use <include> for another file");
  markup.tail += "#";
  WriteId(element, target.substr(1), false);
  // In SVG a use element's width and height apply to a symbol but not to a group, so a use with a
  // width is sent to the boxed twin.
  if (element.name == "use" && element.Find("width")) markup.tail += kBoxedEnding;
}

// Splits the value at each url reference: "url(#a) red" gives the text up to the "#", the id "a",
// and then ") red". The bracket stays in the remaining value, so the next round or the last line
// writes it.
void MarkupWriter::WriteValue(const XmlElement& element, std::string_view value) {
  constexpr std::string_view kAddress = "url(#";
  for (size_t start; (start = value.find(kAddress)) != value.npos;) {
    start += kAddress.size();
    const size_t end = value.find(')', start);
    if (end == value.npos) element.Fail("a \"url(\" is not closed");
    markup.tail += Escaped(value.substr(0, start));
    WriteId(element, value.substr(start, end - start), false);
    value.remove_prefix(end);
  }
  markup.tail += Escaped(value);
}

void MarkupWriter::WriteId(const XmlElement& element, std::string_view id, bool declares) {
  if (id.empty() || id.find_first_of(" \t\n\"&<#()") != id.npos)
    element.Fail(fmt::format("\"{}\" cannot be an id", id));
  // Empties the tail, so that following text starts a new piece. The piece keeps a pointer to the
  // element, which must therefore outlive the markup.
  markup.pieces.push_back({std::exchange(markup.tail, {}), std::string(id), declares, &element});
}

std::string MarkupWriter::Expand(const XmlElement& element, std::string_view text) const {
  try {
    return variables.Expand(text);
  } catch (const BadValue& error) {
    // The variables do not know where the text stands; the element does.
    element.Fail(error.what());
  }
}

std::string MarkupWriter::Tinted(std::string text) const {
  if (openMasks > 0) return text;  // A mask's colours are its opacity.
  // Tints build on each other, so their order counts.
  for (const Tint& tint : tints) text = tint.ApplyToText(text);
  return text;
}

}  // namespace tambrel::pack
