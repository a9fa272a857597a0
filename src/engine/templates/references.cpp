/*
 * Turns a reference field into nodes and binds them. BindReference takes its targets from
 * FindListed when names are given and from FindNamesakes otherwise, then passes them one by one to
 * the field type's `bind`. Listed names are searched from the owner outwards, namesakes from the
 * owner downwards.
 */
#include "engine/templates/references.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tambrel {
namespace {

struct Match {
  Node* node;
  int depth;
};

bool HasFieldNamed(const Node& node, std::string_view name) {
  return std::ranges::any_of(node.Components(),
                             [&](const auto& component) { return bool(component->FindField(name)); });
}

void CollectNamesakes(Node& node, std::string_view name, int depth, bool respectClaims, std::vector<Match>& matches) {
  if (node.Name() == name) matches.push_back({&node, depth});
  // A node below the owner that has a field of this name claims what lies beneath it, so the
  // search goes no deeper there. The node itself has already been matched.
  if (respectClaims && depth > 0 && HasFieldNamed(node, name)) return;
  for (int i = 0; i < node.ChildCount(); ++i) CollectNamesakes(node.Child(i), name, depth + 1, respectClaims, matches);
}

std::vector<Node*> FindNamesakes(Node& owner, const ComponentMembers::FieldEntry& field) {
  std::vector<Match> matches;
  CollectNamesakes(owner, field.name, 0, true, matches);
  // Only a required field that found nothing may take nodes claimed by others.
  if (matches.empty() && !field.optional) CollectNamesakes(owner, field.name, 0, false, matches);
  if (matches.empty() && !field.optional) throw std::invalid_argument("there is no node of that name");
  if (field.type->kind == FieldType::Kind::Reference && !matches.empty()) {
    // The match nearest the owner wins. Among equals it is the first in tree order: depths 2, 1, 1
    // give the second match.
    return {std::ranges::min(matches, {}, &Match::depth).node};
  }
  std::vector<Node*> nodes;
  for (const Match& match : matches) nodes.push_back(match.node);
  return nodes;
}

Ref<Node> FindOutwards(Node& from, std::string_view name) {
  if (name == ".") return from;
  if (name == "..") return from.Parent();
  for (Ref<Node> scope = from; scope; scope = scope->Parent()) {
    // Each round searches a wider subtree, so a node close to the owner hides a namesake farther
    // out.
    if (const Ref<Node> found = scope->FindDescendant(name)) return found;
    if (scope->Name() == name) return scope;
  }
  return {};
}

std::vector<Node*> FindListed(Node& owner, std::string_view names) {
  std::vector<Node*> nodes;
  for (const std::string& path : SplitFieldList(names)) {
    const std::vector<std::string> steps = Split(path, '/');
    // Only the first step looks outwards. In "shop/title", `title` is then sought below the `shop`
    // that was found. A "-" in a list adds a null entry, which keeps its place among the others.
    Ref<Node> node = path == "-" ? nullptr : FindOutwards(owner, steps[0]);
    for (size_t i = 1; node && i < steps.size(); ++i) node = node->FindDescendant(steps[i]);
    if (!node && path != "-") throw std::invalid_argument(fmt::format("there is no node '{}'", path));
    nodes.push_back(node.Get());
  }
  return nodes;
}

}  // namespace

void BindReference(Component& component, const ComponentMembers::FieldEntry& field,
                   std::optional<std::string_view> names) {
  // Without names the comparison is false, and the field goes on to be bound by its own name.
  if (names == "-") return;
  Node& owner = component.GetNode();
  const std::vector<Node*> targets = names ? FindListed(owner, *names) : FindNamesakes(owner, field);
  if (field.type->kind == FieldType::Kind::Reference && targets.size() > 1) {
    throw std::invalid_argument("it takes one node, not a list");
  }
  for (Node* target : targets) {
    if (!field.type->bind(target, field.In(component).address)) {
      throw std::invalid_argument(fmt::format("the node '{}' is of the wrong type", target->Name()));
    }
  }
}

}  // namespace tambrel
