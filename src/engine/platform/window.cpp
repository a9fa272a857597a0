#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/event_translator.h"

namespace tambrel {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr float kLowestResolutionRate = 0.25f;
// A monitor slower than this cannot show every frame, so waiting for it would slow the game down.
constexpr int kSlowestFollowedRefresh = 59;

[[noreturn]] void Fail(const std::string& problem) { throw DisplayError(problem + " (" + SDL_GetError() + ")"); }

// SDL's video subsystem, for as long as this lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Where the GL driver offers it, its own work on each call (checking state, preparing vertices) runs on a thread
    // of its own, so that the game's thread only queues the calls. A player's setting of it is kept.
    if (!offscreen) setenv("mesa_glthread", "true", 0);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display was found");
    // With no display SDL falls back on drivers that show nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_Quit();
      throw DisplayError("No display was found. Start the game from a desktop session.");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

// Stretches the bottom left of the window's picture over all of it. A blit may not overlap its source, so it goes by
// way of a second buffer. The buffer is freed with the context.
class Stretcher {
 public:
  void Stretch(glm::ivec2 from, glm::ivec2 to) {
    if (size != from) Resize(from);
    glDisable(GL_SCISSOR_TEST);
    Blit(0, from, framebuffer, from);
    Blit(framebuffer, from, 0, to);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

 private:
  static void Blit(GLuint source, glm::ivec2 sourceSize, GLuint target, glm::ivec2 targetSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  }

  void Resize(glm::ivec2 newSize) {
    size = newSize;
    if (framebuffer == 0) {
      glGenFramebuffers(1, &framebuffer);
      glGenRenderbuffers(1, &storage);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
  }

  glm::ivec2 size;
  GLuint framebuffer = 0;
  GLuint storage = 0;
};

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // Drawing needs neither: its order alone decides what is in front.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// A touchpad reports fingers too, but it speaks through the mouse.
bool IsFromTouchpad(const SDL_Event& event) {
  if (event.type < SDL_FINGERDOWN || event.type > SDL_FINGERMOTION) return false;
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
  return device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

glm::ivec2 FitOnDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size);
  return Vec2(size) * std::min({1.0f, room.x, room.y});
}

}  // namespace

struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen), offscreen(offscreen) {}

  Video video;
  bool offscreen;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  EventTranslator translator;
  Stretcher stretcher;
  std::optional<Rect> textEntryArea;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>(options.offscreen)) {
  AskForGles3();
  const glm::ivec2 size = options.offscreen ? options.size : FitOnDesktop(options.size);
  native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!native->window) Fail("The window could not be opened");
  native->context.reset(SDL_GL_CreateContext(native->window.get()));
  if (!native->context) Fail("This display does not offer OpenGL ES 3");
  if (options.offscreen) return;

  SDL_SetWindowMinimumSize(native->window.get(), kSmallestSize.x, kSmallestSize.y);
  // SDL starts out listening for text, which would let an input method swallow the keys that play the game.
  SDL_StopTextInput();
  ChooseSwapInterval();
}

Window::~Window() = default;

void Window::PumpEvents() {
  EventTranslator& translator = native->translator;
  SDL_GetWindowSize(native->window.get(), &translator.windowSize.x, &translator.windowSize.y);
  translator.screenSize = DrawSize();
  FollowTextEntry();

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) wantsToClose = true;
    if (event.type != SDL_WINDOWEVENT) {
      if (!IsFromTouchpad(event)) translator.Translate(event);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focused = true;
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      focused = false;
      Input::CancelAll();
    } else if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
      ChooseSwapInterval();
    }
  }
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::DrawSize() const { return glm::max(glm::ivec2(Vec2(PixelSize()) * resolutionRate), 1); }

void Window::SetResolutionRate(float rate) { resolutionRate = std::max(Clamp01(rate), kLowestResolutionRate); }

void Window::SetKeepAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::Resize(glm::ivec2 size) {
  if (!native->offscreen) {
    size = glm::max(size, kSmallestSize);
    return SDL_SetWindowSize(native->window.get(), size.x, size.y);
  }
  // Memory that is drawn into keeps the size it was made with, so it is made again and the context moves to it.
  SDL_Window* old = native->window.get();
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> resized(
      SDL_CreateWindow(SDL_GetWindowTitle(old), 0, 0, size.x, size.y, SDL_GetWindowFlags(old)), SDL_DestroyWindow);
  if (!resized || SDL_GL_MakeCurrent(resized.get(), native->context.get()) != 0)
    Fail("The window could not be resized");
  native->window = std::move(resized);
}

void Window::Present() {
  if (DrawSize() != PixelSize()) native->stretcher.Stretch(DrawSize(), PixelSize());
  SDL_GL_SwapWindow(native->window.get());
}

void Window::FollowTextEntry() {
  const std::optional<Rect> area = Input::TextEntryArea();
  const std::optional<Rect> last = std::exchange(native->textEntryArea, area);
  if (area == last) return;
  if (!area) return SDL_StopTextInput();

  const EventTranslator& sizes = native->translator;
  const Vec2 scale = Vec2(sizes.windowSize) / Vec2(sizes.screenSize);
  const SDL_Rect rect{ToInt(area->min.x * scale.x), ToInt(sizes.windowSize.y - area->max.y * scale.y),
                      ToInt(area->Width() * scale.x), ToInt(area->Height() * scale.y)};
  SDL_SetTextInputRect(&rect);
  if (!last) SDL_StartTextInput();
}

void Window::ChooseSwapInterval() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native->window.get()), &mode);
  const bool tooSlow = mode.refresh_rate > 0 && mode.refresh_rate < kSlowestFollowedRefresh;
  // Best is to wait for the monitor only when the frame is on time (-1), which not every driver offers.
  if (tooSlow || SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(tooSlow ? 0 : 1);
}

}  // namespace tambrel
