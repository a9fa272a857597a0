#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// Carries out an action that a system popup's button holds ("NAME" or "NAME:option", with its link).
using SystemActionHandler = void (*)(const std::string& action, const std::string& link);

// Where the system popup hands its actions: to the controller of the scene that shows. Each scene's controller enters
// its own as the program starts; in any other scene an action is dropped.
void HandleSystemActionsIn(std::string_view sceneName, SystemActionHandler handler);
void ExecuteSystemAction(std::string_view sceneName, const std::string& action, const std::string& link);

// Enters a handler as the program starts: `const SystemActionsIn kActions("Lobby", &Handle);` at namespace scope.
struct SystemActionsIn {
  SystemActionsIn(std::string_view sceneName, SystemActionHandler handler) {
    HandleSystemActionsIn(sceneName, handler);
  }
};

}  // namespace tambrel
