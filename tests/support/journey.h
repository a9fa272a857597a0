#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "drive/driver.h"
#include "engine/platform/temporary_folder.h"

namespace tambrel {

// A test that plays the real game against a local server of its own. One that fails prints what was on the screen and
// leaves a screenshot in the build's "failures" folder.
//
//   TEST_F(Journey, CouponPopupOpens) {
//     SignIn();
//     Play("tap btnOptions\n tap btnCoupon\n until UIPopupCoupon");
//     driver->PressKey(Key::Escape);
//   }
class Journey : public testing::Test {
 protected:
  // Starts the game. A second call ends it and starts it again, with the same data, after `absence`.
  void Launch(TimeSpan absence = {});
  // Taps through the title to the lobby; first launches the game, if it has not been.
  void SignIn();
  // Runs steps written as for tambrel-drive, and returns what they print.
  std::string Play(const std::string& script);

  void TearDown() override;

  // What the first visible node of that name draws, with its children, in world space. Fails when it draws nothing.
  static Rect AreaOf(std::string_view node);
  // Where a camera puts what it draws on the screen, in pixels.
  static Rect ScreenAreaOf(std::string_view node);

  // That the notice toast, at rest over whatever shows, at either width: centred across the window, whole on the
  // screen and close enough under the top edge to be out of sight 100 higher, where it comes from and goes back to.
  void ExpectTheToastAtRestUnderTheTopEdge();

  // How far `middle` stands on the screen from `left` and from `right`: first at the window's own size, then with the
  // window widened to `wide`, after which it goes back.
  struct Gaps {
    float left, right;
  };
  std::pair<Gaps, Gaps> GapsAroundAsTheWindowWidens(std::string_view left, std::string_view middle,
                                                    std::string_view right, glm::ivec2 wide = {1560, 720});

  TemporaryFolder dataFolder;
  DriverOptions options{.launch = {.dataFolder = dataFolder.GetPath()}};
  std::optional<Driver> driver;
};

}  // namespace tambrel
