#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tambrel {

struct XmlAttribute {
  std::string name;
  std::string value;
};

// An element of a content file that knows where it was written. Whatever is wrong with it throws a ContentError.
struct XmlElement {
  std::string name;
  std::string file;
  int line = 0;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string content;  // The text between its tags, up to the first child.

  // Null when the attribute is absent.
  const std::string* Find(std::string_view attribute) const;
  const std::string& Require(std::string_view attribute) const;

  // Each gives the fallback when the attribute is absent.
  std::string Text(std::string_view attribute, std::string_view fallback = {}) const;
  float Number(std::string_view attribute, float fallback) const;
  bool Flag(std::string_view attribute, bool fallback) const;
  // "x y", or one number for both.
  Vec2 Pair(std::string_view attribute, Vec2 fallback) const;
  Color HexColor(std::string_view attribute, Color fallback) const;

  // "file:line".
  std::string Place() const;
  void AllowOnly(std::initializer_list<std::string_view> allowedAttributes) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

// The root element of a document. Throws ContentError.
XmlElement ParseXml(std::string_view file, std::string_view text);

}  // namespace tambrel
