/*
 * Routes the back key to one handler at a time and decides what happens when the game returns from
 * the background. Update sends Escape to the scene's front end first and then to a stored handler.
 * OnApplicationPause measures the absence, and SettleReturn ends the pause, refreshes the server's
 * time or sends the player back to the title.
 */
#include "core/app/input_manager.h"

#include <utility>

#include "core/app/essential_object_manager.h"
#include "core/app/scene_front_end.h"
#include "core/app/scene_manager.h"
#include "core/app/window_front_end.h"
#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

// After more seconds in the background than this, the server is asked for the time.
constexpr double kClockRefreshTime = 60;

}  // namespace

DEFINE_COMPONENT(InputManager) {}

Ref<InputManager> InputManager::Instance() { return InstanceSlot<InputManager>(); }

void InputManager::OnCreate() { ClaimInstance(*this); }

void InputManager::Update() {
  if (Input::WasKeyPressed(Key::Escape)) OnBackKey();
}

void InputManager::OnBackKey() {
  if (SceneFrontEnd::Current().TakeBackKey()) return;
  // The handler is taken out of its slot before it runs, so it can install the next one without
  // having it wiped afterwards.
  std::exchange(onEscapeMethod ? onEscapeMethod : onEscapeMethodGo, {})();
}

void InputManager::InitEscapeMethod() {
  onEscapeMethod = {};
  onEscapeMethodGo = {};
}

void InputManager::OpenQuitAppPopup() {
  WindowFrontEnd::Current().OpenQuestion(TextDataManager::GetSystemText("TEXT_QUIT_APPLICATION"), {},
                                         &Application::Quit);
}

void InputManager::RestartApp() { SceneManager::Instance()->LoadTitleScene(); }

void InputManager::OnApplicationPause(bool paused) {
  const double now = EssentialObjectManager::Instance()->GetRealtimeSinceStartUp();
  if (paused) {
    isPause = true;
    // A time above 0 also shows that a pause was seen, so a resume reported before the first pause
    // is ignored.
    pauseTime = now;
  } else if (pauseTime > 0) {
    SettleReturn(now - pauseTime);
  }
}

void InputManager::SettleReturn(double secondsAway) {
  // After 3601 seconds the message opens and isPause stays true. After 100 seconds a signed-in
  // player waits for the server's reply. After 30 seconds play resumes at once.
  if (secondsAway > SUSPEND_TIME) {
    WindowFrontEnd::Current().OpenMessage(TextDataManager::GetSystemText("SYSTEM_SUSPEND_TIMEOUT"), &RestartApp);
  } else if (WebServer::Instance()->IsLogin() && secondsAway > kClockRefreshTime) {
    WebServer::Instance()->SendRefreshTime({this, [this] { isPause = false; }});
  } else {
    isPause = false;
  }
}

}  // namespace tambrel
