#include "drive/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"

namespace tambrel {
namespace {

using Nodes = std::vector<Ref<Node>>;

bool IsShown(const Node& node) { return node.IsActiveInHierarchy(); }

void CollectNamed(const Nodes& trees, std::string_view name, Nodes& found) {
  for (const Ref<Node>& node : trees) {
    if (!IsShown(*node)) continue;
    if (node->Name() == name && std::ranges::find(found, node) == found.end()) found.push_back(node);
    CollectNamed(node->Children(), name, found);
  }
}

// The nodes in the trees that answer to one part of a query: a name, with or without a number.
Nodes FindPart(const Nodes& trees, std::string_view part) {
  std::optional<size_t> number;
  if (const size_t open = part.rfind('['); open != std::string_view::npos && part.ends_with(']')) {
    number = ParseNumber<size_t>(part.substr(open + 1, part.size() - open - 2));
    if (number) part = part.substr(0, open);
  }
  Nodes found;
  CollectNamed(trees, part, found);
  if (!number) return found;
  return *number >= 1 && *number <= found.size() ? Nodes{found[*number - 1]} : Nodes{};
}

void Describe(const Nodes& trees, int depth, std::string& text) {
  for (const Ref<Node>& node : trees) {
    if (!IsShown(*node)) continue;
    text += std::string(depth * 2, ' ') + node->Name();
    text += '\n';
    Describe(node->Children(), depth + 1, text);
  }
}

}  // namespace

Vec2 FlipY(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

Nodes FindVisible(std::string_view query) {
  Nodes trees = Scenes::TopNodes();
  Nodes found;
  for (const std::string& part : Split(query, '/')) {
    found = FindPart(trees, part);
    trees.clear();
    for (const Ref<Node>& node : found) std::ranges::copy(node->Children(), std::back_inserter(trees));
  }
  return found;
}

// PENDING: widgets
std::optional<Vec2> FindTouchPlace(std::string_view) { return {}; }
std::string WhyUntouchable(Node&) { return "it has no collider"; }
std::vector<std::string> TextsIn(Node&) { return {}; }

std::string DescribeTree(std::string_view query) {
  std::string text;
  Describe(query.empty() ? Scenes::TopNodes() : FindVisible(query), 0, text);
  return text;
}

}  // namespace tambrel
