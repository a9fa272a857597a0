/*
 * Keeps pairs of scene name and handler, and runs those whose name matches, in the order they were
 * entered.
 */
#include "ui/windows/system_actions.h"

#include <utility>
#include <vector>

namespace tambrel {
namespace {

using Row = std::pair<std::string, SystemActionHandler>;

std::vector<Row>& Handlers() {
  // Built on the first call, so handlers entered during static initialisation find it ready.
  static std::vector<Row> handlers;
  return handlers;
}

}  // namespace

void HandleSystemActionsIn(std::string_view sceneName, SystemActionHandler handler) {
  Handlers().emplace_back(std::string(sceneName), handler);
}

void ExecuteSystemAction(std::string_view sceneName, const std::string& action, const std::string& link) {
  for (const auto& [scene, handler] : Handlers()) {
    if (scene == sceneName) handler(action, link);
  }
}

}  // namespace tambrel
