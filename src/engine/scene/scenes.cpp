/*
 * Keeps the requested scene name until FinishLoad swaps the scenes, and answers questions about
 * the current one. Load itself changes nothing but the request.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include "engine/scene/scene_tree.h"
#include "engine/scene/world_state.h"
#include "engine/templates/templates.h"

namespace tambrel::Scenes {
namespace {

struct Names {
  std::string current;
  std::optional<std::string> next;
  int loads = 0;
};

}  // namespace

void Load(std::string name) { WorldState<Names>().next = std::move(name); }
bool IsLoading() { return WorldState<Names>().next.has_value(); }
float LoadProgress() { return IsLoading() ? 0.0f : 1.0f; }
const std::string& CurrentName() { return WorldState<Names>().current; }
int LoadCount() { return WorldState<Names>().loads; }

std::vector<Ref<Node>> TopNodes() { return WorldState<SceneTree>().Top().Children(); }

Ref<Node> FindActive(std::string_view name) {
  Ref<Node> found;
  WorldState<SceneTree>().Top().Walk(Search::ActiveOnly, [&](Node& node) {
    // The walk goes on after a match, so the test on found keeps the first one.
    if (!found && node.Name() == name) found = node;
  });
  return found;
}

void FinishLoad() {
  Names& names = WorldState<Names>();
  if (!names.next) return;
  // The request is cleared before any hook runs, so a Load called during the change stays waiting
  // for the next FinishLoad.
  std::string name = *std::exchange(names.next, std::nullopt);
  WorldState<SceneTree>().DestroyScene();
  Templates::ForgetLoaded();
  names.current = std::move(name);
  ++names.loads;
  Templates::Instantiate("Scenes/" + names.current);
}

}  // namespace tambrel::Scenes
