#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/scene/node.h"

namespace tambrel {

// One node of a template after its includes, parameters, styles and repeats have been worked in.
struct Blueprint {
  struct Setting {
    std::string name;
    std::string value;
    SourceLocation where;
  };

  enum class Layout { None, Row, Column };

  // The last of that name, which is the one that holds. Null when there is none.
  const Setting* Find(std::string_view settingName) const;

  std::string name;
  SourceLocation where;
  Layout layout = Layout::None;
  // From the repeat or the layout that the node stands in; adds to its "at".
  Vec2 offset;
  std::vector<const ComponentType*> components;
  std::vector<Setting> settings;
  // Child elements that are no nodes, for the components to read.
  std::vector<XmlElement> data;
  std::vector<Blueprint> children;
};

[[noreturn]] void FailAt(const SourceLocation& where, std::string_view problem);

template <class T>
T ValueOf(const Blueprint::Setting& setting, T value = {}) {
  if (!ParseField(setting.value, value)) FailAt(setting.where, setting.name + ": cannot read '" + setting.value + "'");
  return value;
}

// The three steps from a template's text to its nodes. Each throws ContentError.

// Null when there is no such template.
std::shared_ptr<const XmlElement> LoadTemplateXml(std::string_view path);
Blueprint ExpandTemplate(std::string_view path, const XmlElement& root);
// Gives `node` the blueprint's components, settings and children. It must not be active in the scene.
void BuildNodes(const Blueprint& blueprint, Node& node);

// Places the children of every row and column.
void ArrangeLayouts(Blueprint& blueprint);

}  // namespace tambrel
