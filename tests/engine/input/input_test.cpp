/*
 * Posts pointer, key and window-system events, then begins frames one at a time and checks what
 * each of them reports. NextFrame boils a frame's pointers down to a short text, so a whole run of
 * frames can be compared with literals such as "1=2-". What is posted shows only after the next
 * BeginFrame, so the order of posts and frames is the substance of each test.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/event_translator.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using enum PointerEvent::Type;

class InputTest : public testing::Test {
 protected:
  // The next frame's pointers: each is its id, then '+' when pressed, '-' when released and '=' when held.
  static std::string NextFrame() {
    Input::BeginFrame();
    std::string text;
    for (const Pointer& pointer : Input::Pointers()) {
      text += std::to_string(pointer.id) + (pointer.pressed ? "+" : "") + (pointer.released ? "-" : "");
      if (!pointer.pressed && !pointer.released) text += "=";
    }
    return text;
  }

  World world;
};

TEST_F(InputTest, TapsWithinOneFrameAreSpreadOverFrames) {
  for (const auto type : {Press, Release, Press, Release}) Input::Post(PointerEvent{type});
  for (const char* expected : {"0+", "0-", "0+", "0-", ""}) EXPECT_EQ(NextFrame(), expected);
}

TEST_F(InputTest, OnePointerIsHeldWhileAnotherTaps) {
  Input::Post(PointerEvent{Press, 1});
  Input::Post(PointerEvent{Press, 2});
  Input::Post(PointerEvent{Release, 2});
  // Pointer 7 was never pressed, so its release must leave no trace in the three frames below.
  Input::Post(PointerEvent{Release, 7});
  for (const char* expected : {"1+2+", "1=2-", "1="}) EXPECT_EQ(NextFrame(), expected);
}

TEST_F(InputTest, QuickKeyIsSeenAndARepeatIsNoNewPress) {
  Input::Post(KeyEvent{Key::Escape, true});
  Input::Post(KeyEvent{Key::Escape, false});
  Input::Post(KeyEvent{Key::Left, true});
  Input::BeginFrame();
  // Down and up fell into the same frame: the press is still reported, although the key is no
  // longer held.
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
  EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));

  // Left is still down from the frame before, so this counts as an event but not as a press.
  Input::Post(KeyEvent{Key::Left, true});
  Input::BeginFrame();
  EXPECT_FALSE(Input::WasKeyPressed(Key::Left));
  EXPECT_TRUE(Input::IsKeyHeld(Key::Left));
  EXPECT_EQ(Input::Events().size(), 1u);
}

TEST_F(InputTest, CancellingReleasesWhatIsDownOrStillQueued) {
  Input::Post(PointerEvent{Press, 1});
  Input::Post(KeyEvent{Key::Space, true});
  NextFrame();
  Input::Post(PointerEvent{Press, 2});
  Input::CancelAll();
  // Pointer 2's press was still queued at the cancel, so it is shown first and its release needs
  // one more frame.
  EXPECT_EQ(NextFrame(), "1-2+");
  EXPECT_EQ(NextFrame(), "2-");
  EXPECT_TRUE(std::get<PointerEvent>(Input::Events().front()).cancelled);
  EXPECT_FALSE(Input::IsKeyHeld(Key::Space));
}

TEST_F(InputTest, WindowPositionsBecomePixelsWithYUp) {
  EventTranslator translator;
  translator.windowSize = {200, 100};
  translator.screenSize = {400, 200};
  translator.Translate(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 10}});
  translator.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.75f, .y = 1.0f}});

  ASSERT_EQ(NextFrame(), "0+1+");
  // The screen has twice the window's size and the mouse counts from the middle of its window
  // pixel: (50 + 0.5) * 2 = 101, and 200 - (10 + 0.5) * 2 = 179.
  EXPECT_LT(glm::distance(Input::Pointers()[0].position, Vec2(101, 179)), 0.01f);
  EXPECT_EQ(Input::Pointers()[1].position, Vec2(300, 0));
}

}  // namespace
}  // namespace tambrel
