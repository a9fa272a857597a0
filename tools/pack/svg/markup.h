#pragma once

#include <string>
#include <vector>

#include "engine/assets/xml.h"
#include "pack/variables.h"

namespace tambrel::pack {

// Plain SVG text in which the ids stand apart, so that they can be renamed and followed.
struct Markup {
  // Some text, and the id that follows it.
  struct Piece {
    std::string text;
    std::string id;
    bool declares = false;  // Or else it refers to the id.
    const XmlElement* element = nullptr;
  };

  std::string Text() const;

  std::vector<Piece> pieces;
  std::string tail;
};

// Turns elements of a sheet into plain SVG: fills in variables, applies tints, and refuses what would not be drawn
// as it was meant.
class MarkupWriter {
 public:
  MarkupWriter(const Variables& variables, const std::vector<Tint>& tints) : variables(variables), tints(tints) {}

  Markup Element(const XmlElement& element);
  // A group that carries the drawing attributes of `element`, left open.
  Markup OpeningGroup(const XmlElement& element);

 private:
  void WriteElement(const XmlElement& element);
  void WriteContent(const XmlElement& element);
  void WriteSymbol(const XmlElement& symbol);
  void WriteAttributes(const XmlElement& element);
  void WriteHref(const XmlElement& element, std::string_view target);
  void WriteValue(const XmlElement& element, std::string_view value);
  void WriteId(const XmlElement& element, std::string_view id, bool declares);
  std::string Expand(const XmlElement& element, std::string_view text) const;
  std::string Tinted(std::string text) const;

  const Variables& variables;
  const std::vector<Tint>& tints;
  Markup markup;
  int openMasks = 0;
};

}  // namespace tambrel::pack
