/*
 * Drives the world frame by frame, paced against a window or stepped by the caller. RunFrame and
 * the stepping calls all end in Frame, which polls for outside events, simulates, and then may
 * draw. The display is created on first need, so an offscreen application can run without one.
 * Static calls leave their requests in WorldState, where the loop and FollowWindow pick them up.
 */
#include "engine/application.h"

#include <utility>

#include "engine/assets/picture.h"
#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/memory.h"
#include "engine/platform/tcp.h"
#include "engine/render/frame.h"
#include "engine/render/gl_device.h"
#include "engine/scene/screen.h"
#include "engine/scene/world_state.h"
#include "engine/screen_capture.h"
#include "engine/widgets/pointer_router.h"

namespace tambrel {
namespace {

struct Wishes {
  bool quit = false;
  bool keepAwake = false;
  float resolutionRate = 1.0f;
};

struct Host {
  Application* application = nullptr;
};

void SetScreenSize(glm::ivec2 size) { Screen::SetSize(size.x, size.y); }

}  // namespace

// The member order matters: the device is built after its window and destroyed before it.
struct Application::Display {
  explicit Display(const WindowOptions& options) : window(options) {}

  Window window;
  GlDevice device;
};

Application::Application(WindowOptions options) : windowOptions(std::move(options)) {
  GiveBackLargeBlocks();
  SetScreenSize(windowOptions.offscreen ? windowOptions.size : OpenDisplay().window.DrawSize());
  if (!windowOptions.offscreen) speakers.emplace();
  WorldState<Host>().application = this;
}

// The world is told here because the members, speakers and display included, still exist while the
// destructor's body runs.
Application::~Application() { world.NotifyQuit(); }

void Application::Run() {
  pacer = {};
  while (!IsQuitting()) RunFrame();
}

void Application::RunFrame() {
  // The wait comes before the window's events are pumped, so input that arrived meanwhile counts
  // in this frame.
  const float seconds = pacer.WaitForFrame();
  Display& target = OpenDisplay();
  FollowWindow(target.window);
  Frame(seconds, &target);
  target.window.Present();
}

void Application::StepFrame(float seconds) {
  if (!isRasterising) return Frame(seconds, nullptr);
  Display& target = OpenDisplay();
  Frame(seconds, &target);
  target.device.Finish();
}

void Application::StepFrameUndrawn(float seconds) { Frame(seconds, nullptr, false); }

Picture Application::Capture() {
  GlDevice& device = OpenDisplay().device;
  // Drawn anew, since the last frame may have been stepped without a device.
  DrawFrame(&device);
  return device.Capture();
}

void Application::SetPaused(bool nowPaused) {
  // FollowWindow calls this in each windowed frame, so the world hears of changes only.
  if (std::exchange(paused, nowPaused) != nowPaused) world.NotifyPause(nowPaused);
}

void Application::Resize(glm::ivec2 size) {
  // Kept also for a display that is opened later, which is built from these options.
  windowOptions.size = size;
  if (display) display->window.Resize(size);
  if (windowOptions.offscreen) SetScreenSize(size);
}

void Application::Quit() { WorldState<Wishes>().quit = true; }
bool Application::IsQuitting() { return WorldState<Wishes>().quit; }
void Application::SetResolutionRate(float rate) { WorldState<Wishes>().resolutionRate = rate; }
void Application::KeepScreenAwake() { WorldState<Wishes>().keepAwake = true; }

std::optional<Picture> CaptureScreen() {
  Application* host = WorldState<Host>().application;
  return host ? std::optional(host->Capture()) : std::nullopt;
}

Application::Display& Application::OpenDisplay() {
  if (!display) {
    display = std::make_unique<Display>(windowOptions);
    GiveBackLibraryCode();
  }
  return *display;
}

void Application::FollowWindow(Window& window) {
  const Wishes& wishes = WorldState<Wishes>();
  window.SetKeepAwake(wishes.keepAwake);
  window.SetResolutionRate(wishes.resolutionRate);
  window.PumpEvents();
  SetScreenSize(window.DrawSize());
  SetPaused(!window.HasFocus());
  if (window.WantsToClose()) Quit();
}

void Application::Frame(float seconds, Display* target, bool isDrawn) {
  // Network, device and input are brought up to date before Simulate, so the game sees their news
  // in the same frame. Pointer events are routed after Input has begun its frame. An undrawn frame
  // leaves lastFrameStats as it was.
  world.BeginFrame(seconds);
  Http::Poll(seconds);
  Tcp::Poll();
  Device::Current().Poll();
  Input::BeginFrame();
  PointerRouter::RouteEvents();
  world.Simulate();
  if (isDrawn) Guarded("drawing", [&] { lastFrameStats = DrawFrame(target ? &target->device : nullptr); });
  world.EndFrame();
}

}  // namespace tambrel
