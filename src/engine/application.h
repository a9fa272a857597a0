#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/scene/world.h"

namespace tambrel {

class Picture;

// The world, its window and the frame loop. With an offscreen window it needs no display, and touches no GL until a
// picture is asked for.
class Application {
 public:
  // Throws DisplayError.
  explicit Application(WindowOptions windowOptions);
  ~Application();

  // Runs frames in real time until the game or the player quits.
  void Run();
  // Waits until a frame is due, and runs it in the window.
  void RunFrame();
  // Runs one frame at once, on a simulated clock: everything but rasterising, unless that has been asked for.
  void StepFrame(float seconds = kFrameStep);
  // Runs one frame at once with nothing drawn: for letting a long while pass, when only the world's time matters.
  void StepFrameUndrawn(float seconds);
  // Also rasterises each stepped frame offscreen, and waits until it is done.
  void SetRasterising(bool rasterising) { isRasterising = rasterising; }
  // What the last frame drew.
  const FrameStats& LastFrameStats() const { return lastFrameStats; }
  // Rasterises the world as it stands. No time passes.
  Picture Capture();
  // Tells the game that it has gone to the background or come back. Frames go on meanwhile.
  void SetPaused(bool paused);
  // The window has been given a new size. A real window follows it at the next frame; a simulated one at once.
  void Resize(glm::ivec2 size);

  // What the game asks of whoever runs it.

  // Takes effect when the frame is over.
  static void Quit();
  static bool IsQuitting();
  // The share of the window's width and height that is drawn, and then stretched to fill it.
  static void SetResolutionRate(float rate);
  static void KeepScreenAwake();

 private:
  struct Display;

  Display& OpenDisplay();
  void FollowWindow(Window& window);
  void Frame(float seconds, Display* target, bool isDrawn = true);

  WindowOptions windowOptions;
  // These outlive the world, whose textures and sounds need them.
  std::unique_ptr<Display> display;
  std::optional<AudioDevice> speakers;
  World world;
  FramePacer pacer;
  FrameStats lastFrameStats;
  bool paused = false;
  bool isRasterising = false;
};

}  // namespace tambrel
