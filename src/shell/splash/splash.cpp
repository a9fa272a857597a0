/*
 * Runs the start of the program: OnStart sets up the process and the shared objects, then starts a
 * task that waits and loads the title scene. Options are initialised before the resolution rate is
 * read from them.
 */
#include "shell/splash/splash.h"

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/scene_manager.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace tambrel {
namespace {

constexpr float kSplashSeconds = 0.5f;

}  // namespace

DEFINE_COMPONENT(Splash) { FIELDS(pico); }

void Splash::OnStart() {
  Application::KeepScreenAwake();
  // Only what has gone wrong is logged from here on.
  Log::SetLevel(Log::Level::Warning);
  GameOptions::InitGameOptions();
  Application::SetResolutionRate(GameOptions::GetResolutionRate(GameOptions::GetResolutionIndex()));
  EssentialObjectManager::Create();
  pico->SetActive(false);
  AppsFlyerManager::Instance()->Init();
  StartTask(SplashWaiter());
}

// The mascot, hidden in OnStart, is shown again just before the load, after half a second and one
// more frame.
Task Splash::SplashWaiter() {
  co_await Seconds(kSplashSeconds);
  co_await NextFrame();
  AppsFlyerManager::Instance()->SendEventTrack("1_splash_bi");
  pico->SetActive(true);
  Scenes::Load(SceneManager::TITLE);
}

}  // namespace tambrel
