#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"

namespace tambrel {

// There is no display, or it cannot draw what we need. The message is meant for the player.
class DisplayError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  // Draws to memory, and needs no display.
  bool offscreen = false;
};

// The one window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
 public:
  // Throws DisplayError.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Posts what the player did to Input.
  void PumpEvents();
  bool HasFocus() const { return focused; }
  bool WantsToClose() const { return wantsToClose; }

  // The pixels to draw: the window's own, times the resolution rate.
  glm::ivec2 DrawSize() const;
  // Below 1 a frame is drawn smaller, at the bottom left, and Present stretches it over the window.
  void SetResolutionRate(float rate);
  void SetKeepAwake(bool keepAwake);
  // In screen coordinates, as the window was opened with.
  void Resize(glm::ivec2 size);
  void Present();

 private:
  struct Native;

  glm::ivec2 PixelSize() const;
  void FollowTextEntry();
  void ChooseSwapInterval();

  std::unique_ptr<Native> native;
  float resolutionRate = 1.0f;
  bool focused = true;
  bool wantsToClose = false;
};

}  // namespace tambrel
