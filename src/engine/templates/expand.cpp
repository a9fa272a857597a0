// From a template's XML to its blueprint.

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/templates/blueprint.h"
#include "engine/templates/parameters.h"

namespace tambrel {
namespace {

using Setting = Blueprint::Setting;
using Settings = std::vector<Setting>;

// Deeper than this, a template uses itself or a style is built on itself.
constexpr int kDeepestNesting = 24;
constexpr int kMostRepeats = 1000;

SourceLocation Where(const XmlElement& element) { return {element.file, element.line}; }

// Replaces the positions in the parsed text with those that Assets gives for them, so that later
// errors point there. It may run only once on a tree, as a second run would look up positions that
// are already translated.
void PointAtSources(XmlElement& element) {
  SourceLocation source = Assets::Current().Locate(element.file, element.line);
  element.file = std::move(source.file);
  element.line = source.line;
  for (XmlElement& child : element.children) PointAtSources(child);
}

std::shared_ptr<const XmlElement> LoadXml(const std::string& assetName) {
  return Assets::Current().Load<const XmlElement>(assetName, [&](std::string text) {
    auto root = std::make_shared<XmlElement>(ParseXml(assetName, text));
    PointAtSources(*root);
    return root;
  });
}

// Removes every setting of that name and returns the value that held.
std::optional<std::string> Take(Settings& settings, std::string_view name) {
  std::optional<std::string> value;
  // A later match replaces an earlier one, as in Blueprint::Find. With no match the optional stays
  // empty, which differs from a setting given as empty text.
  for (const Setting& setting : settings) value = setting.name == name ? setting.value : value;
  std::erase_if(settings, [&](const Setting& setting) { return setting.name == name; });
  return value;
}

// FillParameters reports a problem without a place; this adds the element and the attribute's
// name.
std::string Filled(const XmlElement& element, const XmlAttribute& attribute, const TemplateParameters& parameters) {
  try {
    return FillParameters(attribute.value, parameters);
  } catch (const std::invalid_argument& error) {
    element.Fail(fmt::format("{}: {}", attribute.name, error.what()));
  }
}

// Works on its own copy all the way down, because the loaded XML is shared and must stay as it was
// read.
XmlElement FilledCopy(XmlElement element, const TemplateParameters& parameters) {
  for (XmlAttribute& attribute : element.attributes) attribute.value = Filled(element, attribute, parameters);
  for (XmlElement& child : element.children) child = FilledCopy(std::move(child), parameters);
  return element;
}

// The first style of that name is taken, unlike settings, where the last one holds. A failed
// search is reported at the element that asked for the style.
const XmlElement& FindStyle(std::string_view name, const XmlElement& user) {
  if (const auto styles = LoadXml("styles.xml")) {
    for (const XmlElement& style : styles->children) {
      if (style.Require("name") == name) return style;
    }
  }
  user.Fail(fmt::format("there is no style '{}'", name));
}

// The element's attributes, after those of its styles.
Settings ReadSettings(const XmlElement& element, const TemplateParameters& parameters, int depth = 0) {
  // Depth grows by one for each style built on another, so a circle of styles ends here instead of
  // recursing without end.
  if (depth > kDeepestNesting) element.Fail("the style is built on itself");
  Settings own;
  for (const XmlAttribute& attribute : element.attributes) {
    own.push_back({attribute.name, Filled(element, attribute, parameters), Where(element)});
  }
  Settings settings;
  const std::string styleNames = Take(own, "style").value_or("");
  for (const std::string_view name : Words(styleNames)) {
    // Styles are read without parameters, so they cannot use those of the template that names
    // them. The same call also works in the styles that this style is built on.
    Settings styled = ReadSettings(FindStyle(name, element), {}, depth + 1);
    // This is the style's own name; left in, it would rename the node.
    Take(styled, "name");
    // Errors in a styled value are reported at the element that uses the style.
    for (Setting& setting : styled) settings.push_back({setting.name, setting.value, Where(element)});
  }
  // The element's own attributes go last, and the last one holds: a style's size of "1 1" gives
  // way to an own size of "2 2".
  settings.insert(settings.end(), own.begin(), own.end());
  return settings;
}

// An element without a condition is wanted. The filled text is compared as it stands, so empty
// text, "false" and "0" refuse the element, while "0.0" does not.
bool IsWanted(const XmlElement& element, const TemplateParameters& parameters) {
  const std::string* condition = element.Find("if");
  if (!condition) return true;
  const std::string value = Filled(element, {"if", *condition}, parameters);
  return !value.empty() && value != "false" && value != "0";
}

// ExpandChildren keeps an element with any other tag as data for the components, except for
// "params" and "repeat", which it handles before asking here.
bool IsNodeTag(std::string_view tag) {
  return tag == "node" || tag == "row" || tag == "column" || tag == "use" || ComponentType::Find(tag);
}

void AddComponent(Blueprint& blueprint, std::string_view name, const SourceLocation& where) {
  const ComponentType* type = ComponentType::Find(name);
  if (!type || !type->factory) FailAt(where, fmt::format("there is no component '{}'", name));
  // A component named twice, say by a style and by the element, is added once.
  if (std::ranges::count(blueprint.components, type) == 0) blueprint.components.push_back(type);
}

template <class Predicate>
Blueprint* FindNearestBelow(Blueprint& root, Predicate matches) {
  // Searches level by level, so a child is found before a grandchild of the same name. The root
  // itself is not tested.
  std::vector<Blueprint*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Blueprint& child : queue[i]->children) {
      if (matches(child)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// Keeps the setting, or hands one such as "lblTitle.text" down to the node that it names.
void ApplySetting(Blueprint& blueprint, Setting setting) {
  // Without a dot the prefix is the whole name, and the setting stays with this node.
  const size_t dot = setting.name.find('.');
  const std::string prefix = setting.name.substr(0, dot);
  if (setting.name == "name") {
    blueprint.name = setting.value;
  } else if (setting.name == "with") {
    for (const std::string_view name : Words(setting.value)) AddComponent(blueprint, name, setting.where);
  } else if (dot == std::string::npos || std::ranges::count(blueprint.components, ComponentType::Find(prefix)) > 0) {
    // Keeps the prefix of a component's setting, which is resolved when the nodes are built.
    blueprint.settings.push_back(std::move(setting));
  } else if (Blueprint* below = FindNearestBelow(blueprint, [&](const Blueprint& b) { return b.name == prefix; })) {
    // One prefix goes at each level: "panel.title.text" reaches the node "panel" as "title.text",
    // and the search goes on below that node.
    setting.name.erase(0, dot + 1);
    ApplySetting(*below, std::move(setting));
  } else {
    FailAt(setting.where, fmt::format("{}: there is no component or node '{}' here", setting.name, prefix));
  }
}

// The parameters that a template declares, with the values that `settings` gives them; those settings are used up.
TemplateParameters TakeParameters(const XmlElement& root, Settings& settings) {
  TemplateParameters parameters;
  for (const XmlElement& child : root.children) {
    if (child.name != "params") continue;
    for (const XmlAttribute& declared : child.attributes) {
      // Taking the setting out keeps it from being applied to the template's root as well.
      const auto given = Take(settings, declared.name);
      // A default is filled with the parameters gathered so far, so it may use those declared
      // before it but not those after.
      parameters[declared.name] = given ? *given : Filled(child, declared, parameters);
    }
  }
  return parameters;
}

Blueprint ExpandElement(const XmlElement& element, const TemplateParameters& parameters, int depth);
void ExpandChildren(const XmlElement& element, const TemplateParameters& parameters, int depth, Blueprint& owner,
                    std::vector<Blueprint>& children);

// Parameters are taken out of `settings` first. What is left stays with the caller, and ExpandUse
// hands it back to ExpandElement to be applied to the root.
Blueprint ExpandRoot(std::string_view path, const XmlElement& root, Settings& settings, int depth) {
  Blueprint blueprint = ExpandElement(root, TakeParameters(root, settings), depth);
  // The path "ui/button" gives the name "button". Without a slash, rfind's npos plus one wraps to
  // 0 and the whole path is used.
  if (!root.Find("name")) blueprint.name = path.substr(path.rfind('/') + 1);
  return blueprint;
}

Blueprint ExpandUse(const XmlElement& element, Settings& settings, int depth) {
  const std::string path = Take(settings, "template").value_or("");
  const auto used = LoadTemplateXml(path);
  if (!used) element.Fail(fmt::format("there is no template '{}'", path));
  // Depth counts templates within templates; ordinary nesting of elements passes it on unchanged.
  // A template that uses itself therefore stops here.
  if (depth > kDeepestNesting) element.Fail(fmt::format("the template '{}' uses itself", path));
  return ExpandRoot(path, *used, settings, depth + 1);
}

Blueprint ExpandElement(const XmlElement& element, const TemplateParameters& parameters, int depth) {
  Settings settings = ReadSettings(element, parameters);
  // IsWanted reads the condition from the element's attributes, so it only has to be kept out of
  // the blueprint's settings here.
  Take(settings, "if");
  Blueprint blueprint{.name = element.name};
  Blueprint* container = nullptr;
  if (element.name == "use") {
    blueprint = ExpandUse(element, settings, depth);
    // Children written inside a "use" go into the nearest node below the template's root that has
    // a "content" setting, or into the root if there is none.
    container = FindNearestBelow(blueprint, [](const Blueprint& b) { return b.Find("content") != nullptr; });
  } else if (element.name == "row" || element.name == "column") {
    blueprint.layout = element.name == "row" ? Blueprint::Layout::Row : Blueprint::Layout::Column;
  } else if (element.name != "node") {
    AddComponent(blueprint, element.name, Where(element));
  }
  // For a "use" this replaces the place of the template's root, so errors about the node point at
  // its user.
  blueprint.where = Where(element);
  // Comes before the settings are applied, since a setting such as "lblTitle.text" may name one of
  // these children. Data elements go to this blueprint even when the nodes go to a container.
  ExpandChildren(element, parameters, depth, blueprint, (container ? *container : blueprint).children);

  // Components first, since other settings may name them.
  std::ranges::stable_partition(settings, [](const Setting& setting) { return setting.name == "with"; });
  // For a "use", these are added behind the settings of the template's root, and so override them.
  for (Setting& setting : settings) ApplySetting(blueprint, std::move(setting));
  return blueprint;
}

// Takes the parameters by value, so "i", "n" and "item" do not leak to the elements after the
// repeat. A nested repeat hides the outer values in the same way.
void ExpandRepeat(const XmlElement& element, TemplateParameters parameters, int depth, Blueprint& owner,
                  std::vector<Blueprint>& children) {
  element.AllowOnly({"count", "each", "step", "if"});
  const Blueprint repeat{.settings = ReadSettings(element, parameters)};
  const Setting* each = repeat.Find("each");
  const Setting* count = repeat.Find("count");
  const Setting* step = repeat.Find("step");
  const auto items = each ? ValueOf<std::vector<std::string>>(*each) : std::vector<std::string>();
  // A count of zero or less makes no copies and is not an error.
  const int times = count ? ValueOf<int>(*count) : static_cast<int>(items.size());
  // The first test is true when both are given or neither is.
  if (!each == !count || times > kMostRepeats) element.Fail("a repeat needs either 'each' or a modest 'count'");

  for (int i = 0; i < times; ++i) {
    // "i" counts from 0 and "n" from 1, so the third copy sees 2 and 3.
    parameters["i"] = std::to_string(i);
    parameters["n"] = std::to_string(i + 1);
    if (each) parameters["item"] = items[i];
    const size_t first = children.size();
    ExpandChildren(element, parameters, depth, owner, children);
    // Moves only the nodes made by this round. With a step of "10 0" the third copy is moved by 20
    // in x. The offset is added to, because a nested repeat may have moved the node already.
    for (size_t made = first; step && made < children.size(); ++made) {
      children[made].offset += ValueOf<Vec2>(*step) * static_cast<float>(i);
    }
  }
}

// Nodes go to `children` and data elements to `owner`. A repeat has no node of its own: what it
// makes goes straight into the same two places.
void ExpandChildren(const XmlElement& element, const TemplateParameters& parameters, int depth, Blueprint& owner,
                    std::vector<Blueprint>& children) {
  for (const XmlElement& child : element.children) {
    if (child.name == "params" || !IsWanted(child, parameters)) continue;
    if (child.name == "repeat") {
      ExpandRepeat(child, parameters, depth, owner, children);
    } else if (IsNodeTag(child.name)) {
      children.push_back(ExpandElement(child, parameters, depth));
    } else {
      owner.data.push_back(FilledCopy(child, parameters));
    }
  }
}

}  // namespace

std::shared_ptr<const XmlElement> LoadTemplateXml(std::string_view path) {
  return LoadXml(std::string(path) + ".prefab");
}

Blueprint ExpandTemplate(std::string_view path, const XmlElement& root) {
  Settings none;
  Blueprint blueprint = ExpandRoot(path, root, none, 0);
  // Runs once the whole tree is expanded, because the settings of a "use" may still change sizes
  // inside its template.
  ArrangeLayouts(blueprint);
  return blueprint;
}

}  // namespace tambrel
