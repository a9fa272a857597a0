/*
 * Answers what is visible, where a touch reaches it and what it says, by walking the scene's trees
 * from the top nodes down. A hidden node ends the walk there, so nothing below it is found, listed
 * or read. To find a place, points of a node are projected through the cameras and then
 * hit-tested, and a point counts only if the test returns the expected collider. Cameras and hit
 * tests work with y up, places with y down, and FlipY stands between the two.
 */
#include "drive/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/text/markup.h"
#include "engine/text/world_text.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

using Nodes = std::vector<Ref<Node>>;

// Looks at this node's own panel and widget only; a faded parent counts because the walks stop at
// it. A panel at zero alpha hides its node even if that has a collider.
bool IsShown(const Node& node) {
  if (!node.IsActiveInHierarchy()) return false;
  if (const auto* panel = node.FindComponent<Panel>(); panel && panel->alpha <= 0) return false;
  // An invisible widget with a collider is a touch area, and is there for the player.
  const auto* widget = node.FindComponent<Widget>();
  return !widget || widget->Alpha() > 0 || node.FindComponent<BoxCollider>();
}

void CollectNamed(const Nodes& trees, std::string_view name, Nodes& found) {
  for (const Ref<Node>& node : trees) {
    if (!IsShown(*node)) continue;
    // Trees can overlap: with one popup inside another, "popup/btnOk" comes by the inner button
    // twice. The check keeps the first, so that numbers count each node once.
    if (node->Name() == name && std::ranges::find(found, node) == found.end()) found.push_back(node);
    CollectNamed(node->Children(), name, found);
  }
}

// The nodes in the trees that answer to one part of a query: a name, with or without a number.
Nodes FindPart(const Nodes& trees, std::string_view part) {
  // For "row[2]" the bracket is at 3, the number is read from "2" and the name becomes "row". If
  // no number can be read between the brackets, they stay part of the name.
  std::optional<size_t> number;
  if (const size_t open = part.rfind('['); open != std::string_view::npos && part.ends_with(']')) {
    number = ParseNumber<size_t>(part.substr(open + 1, part.size() - open - 2));
    if (number) part = part.substr(0, open);
  }
  Nodes found;
  CollectNamed(trees, part, found);
  if (!number) return found;
  // Counts from 1 through the matches of all the trees together; 0 or a number past the end finds
  // nothing.
  return *number >= 1 && *number <= found.size() ? Nodes{found[*number - 1]} : Nodes{};
}

// The places on the screen at which cameras show a point of a node.
std::vector<Vec2> PlacesOf(const Node& node, Vec2 localPoint) {
  std::vector<Vec2> places;
  for (const Ref<Camera>& camera : Camera::All()) {
    // Cameras that have a target are passed over, as are those that do not draw the node's layer.
    if (camera->target || !camera->layers.Contains(node.GetLayer())) continue;
    const Vec2 position(camera->WorldToScreen(node.LocalToWorld(Vec3(localPoint, 0))));
    if (Rect{{}, Screen::Size()}.Contains(position)) places.push_back(FlipY(position));
  }
  return places;
}

Ref<BoxCollider> ColliderAt(Vec2 place) { return PointerRouter::HitTest(FlipY(place)).collider; }

// Tries the middle of an area first, and then around it, since it may be partly covered or scrolled out of view.
std::optional<Vec2> FindPlaceIn(const Node& node, const Rect& area, const Ref<BoxCollider>& collider) {
  // Fractions of the area's size, measured from its center: 0.35 of a width of 100 is 35, well
  // inside the edge at 50. With x and y that makes up to nine points, the middle row first.
  constexpr float kOffsets[] = {0.0f, -0.35f, 0.35f};
  for (const float y : kOffsets) {
    for (const float x : kOffsets) {
      for (const Vec2& place : PlacesOf(node, area.Center() + area.Size() * Vec2(x, y))) {
        if (ColliderAt(place) == collider) return place;
      }
    }
  }
  return std::nullopt;
}

std::optional<Vec2> FindPlaceOn(const Ref<BoxCollider>& collider) {
  return FindPlaceIn(collider->GetNode(), collider->Area(), collider);
}

// By its own collider, or else the first one below it. What has none, such as a caption, by the one it lies on.
std::optional<Vec2> FindPlaceOn(Node& node) {
  // Once a collider is found here its result is final: if it cannot be reached, the outer one is
  // not tried.
  if (const auto own = node.GetComponentInChildren<BoxCollider>()) return FindPlaceOn(own);
  const auto outer = node.GetComponentInParents<BoxCollider>();
  const auto widget = node.GetComponent<Widget>();
  // The touch must land on the outer collider but within the node's own area. Without a widget
  // that area is empty, and every try falls on the same point.
  return outer ? FindPlaceIn(node, widget ? widget->Area() : Rect{}, outer) : std::nullopt;
}

std::optional<std::string> TextOn(const Node& node) {
  if (const auto* label = node.FindComponent<Label>(); label && label->IsEnabled()) return label->PlainText();
  const auto* sign = node.FindComponent<WorldText>();
  if (!sign || !sign->IsEnabled()) return std::nullopt;
  return sign->markup ? StripMarkup(sign->text) : sign->text;
}

void CollectTouchables(const Nodes& trees, std::vector<Touchable>& found) {
  for (const Ref<Node>& node : trees) {
    if (!IsShown(*node)) continue;
    const auto collider = node->GetComponent<BoxCollider>();
    if (collider && collider->IsActiveAndEnabled()) {
      if (const std::optional<Vec2> place = FindPlaceOn(collider)) found.push_back({node, *place});
    }
    CollectTouchables(node->Children(), found);
  }
}

void Describe(const Nodes& trees, int depth, std::string& text) {
  for (const Ref<Node>& node : trees) {
    if (!IsShown(*node)) continue;
    text += std::string(static_cast<size_t>(depth) * 2, ' ') + node->Name();
    // Line breaks in a text are written out as \n to keep each node on one line.
    if (const auto own = TextOn(*node)) text += fmt::format(R"( "{}")", ReplaceAll(*own, "\n", "\\n"));
    if (const auto collider = node->GetComponent<BoxCollider>()) {
      const std::optional<Vec2> place = FindPlaceOn(collider);
      text += place ? fmt::format(" (tap {:.0f} {:.0f})", place->x, place->y) : " (out of reach)";
    }
    text += '\n';
    Describe(node->Children(), depth + 1, text);
  }
}

}  // namespace

// Its own inverse: on a screen 1000 high, 300 becomes 700, and 700 becomes 300 again.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

Nodes FindVisible(std::string_view query) {
  Nodes trees = Scenes::TopNodes();
  Nodes found;
  for (const std::string& part : Split(query, '/')) {
    found = FindPart(trees, part);
    trees.clear();
    // The next part searches from the children, so a node cannot match two parts in a row. If a
    // part finds nothing, no trees are left and the result is empty.
    for (const Ref<Node>& node : found) std::ranges::copy(node->Children(), std::back_inserter(trees));
  }
  return found;
}

std::optional<Vec2> FindTouchPlace(std::string_view query) {
  for (const Ref<Node>& node : FindVisible(query)) {
    if (const std::optional<Vec2> place = FindPlaceOn(*node)) return place;
  }
  return std::nullopt;
}

// Meant for a node on which FindTouchPlace has failed. The checks run from the collider itself to
// its place on the screen, and the first that fits gives the answer.
std::string WhyUntouchable(Node& node) {
  Ref<BoxCollider> collider = node.GetComponentInChildren<BoxCollider>();
  if (!collider) collider = node.GetComponentInParents<BoxCollider>();
  if (!collider) return "it has no collider";
  if (!collider->IsActiveAndEnabled()) return "its collider is disabled";
  const std::vector<Vec2> places = PlacesOf(collider->GetNode(), collider->Center());
  if (places.empty()) return "it is off the screen";
  // Tests only the collider's center, as the last of the cameras that show it sees it.
  const Ref<BoxCollider> cover = ColliderAt(places.back());
  return cover ? "a touch there goes to " + cover->GetNode().FullName() : "it is clipped away or has no size";
}

std::vector<Touchable> FindTouchables() {
  std::vector<Touchable> found;
  CollectTouchables(Scenes::TopNodes(), found);
  return found;
}

std::optional<Rect> DrawnArea(Node& tree) {
  // Stays empty until the first bounds arrive. Starting from a rectangle at the origin would
  // stretch an area from 4 to 6 into one from 0 to 6.
  std::optional<Rect> area;
  for (const Ref<Renderer>& renderer : tree.GetComponentsInChildren<Renderer>()) {
    const std::optional<Bounds> bounds = renderer->IsActiveAndEnabled() ? renderer->WorldBounds() : std::nullopt;
    if (!bounds) continue;
    const Rect own{Vec2(bounds->Min()), Vec2(bounds->Max())};
    area = area ? area->Union(own) : own;
  }
  return area;
}

std::vector<std::string> TextsIn(Node& node) {
  std::vector<std::string> texts;
  if (!IsShown(node)) return texts;
  if (const std::optional<std::string> own = TextOn(node)) texts.push_back(*own);
  for (const Ref<Node>& child : node.Children()) std::ranges::move(TextsIn(*child), std::back_inserter(texts));
  return texts;
}

// A match that lies inside another match is listed twice, once indented below it and once as a
// tree of its own.
std::string DescribeTree(std::string_view query) {
  std::string text;
  Describe(query.empty() ? Scenes::TopNodes() : FindVisible(query), 0, text);
  return text;
}

}  // namespace tambrel
