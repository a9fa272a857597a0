/*
 * Holds one game in an optional driver: Launch, SignIn and Play fill it when it is empty, while
 * the methods that resize the window use it as it stands. Measurements start from a node's drawn
 * area in the world and pass through a camera to pixels, throwing StepFailure when there is
 * nothing to measure. After a resize the window goes back to options.size, so that later steps
 * find the usual layout.
 */
#include "support/journey.h"

#include <fmt/format.h>

#include <sstream>

#include "drive/script.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"

namespace tambrel {

// The calendar moves only when a driver exists, so an absence given to the first launch has no
// effect. emplace ends the old driver before it builds the new one.
void Journey::Launch(TimeSpan absence) {
  if (driver) options.calendar = Time::UtcNow() + absence;
  driver.emplace(options);
  driver->StartGame();
}

void Journey::SignIn() {
  if (!driver) Launch();
  SignInToLobby(*driver);
}

std::string Journey::Play(const std::string& script) {
  // Unlike Launch, this makes the driver without calling StartGame.
  if (!driver) driver.emplace(options);
  std::istringstream steps(script);
  std::ostringstream output;
  RunScript(*driver, steps, "script", output);
  return output.str();
}

Rect Journey::AreaOf(std::string_view node) {
  const std::vector<Ref<Node>> found = FindVisible(node);
  // No visible node and a node without a drawn area end in the same failure.
  const std::optional<Rect> area = found.empty() ? std::nullopt : DrawnArea(*found.front());
  if (!area) throw StepFailure(fmt::format("{} draws nothing", node));
  return *area;
}

Rect Journey::ScreenAreaOf(std::string_view query) {
  const Rect area = AreaOf(query);
  const Ref<Node> node = FindVisible(query).at(0);
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->target || !camera->layers.Contains(node->GetLayer())) continue;
    const Vec2 low(camera->WorldToScreen(Vec3(area.min, 0)));
    const Vec2 high(camera->WorldToScreen(Vec3(area.max, 0)));
    // Projection may swap which corner is lower, so both are sorted again. Only the centre must
    // lie on the screen; the edges may stick out.
    const Rect shown{glm::min(low, high), glm::max(low, high)};
    if (Rect{{}, Screen::Size()}.Contains(shown.Center())) return shown;
  }
  throw StepFailure(fmt::format("no camera shows {}", query));
}

void Journey::ExpectTheToastAtRestUnderTheTopEdge() {
  for (const int width : {1280, 1560}) {
    driver->Resize({width, 720});
    Play("wait 0.1");
    const Rect toast = ScreenAreaOf("UIGlobalNotice");
    const Vec2 screen = Screen::Size();
    // The UI is 640 high.
    const float hundred = 100 * screen.y / 640;
    EXPECT_NEAR(toast.Center().x, screen.x / 2, 1) << "at " << width;
    EXPECT_LE(toast.max.y, screen.y) << "at " << width;
    // At a height of 720, hundred is 100 * 720 / 640 = 112.5, so the toast's lower edge must be at
    // 607.5 or above; y grows upwards.
    EXPECT_GE(toast.min.y + hundred, screen.y) << "at " << width;
  }
  driver->Resize(options.size);
}

std::pair<Journey::Gaps, Journey::Gaps> Journey::GapsAroundAsTheWindowWidens(std::string_view left,
                                                                             std::string_view middle,
                                                                             std::string_view right, glm::ivec2 wide) {
  // Measures afresh at each call. With left ending at 300, middle spanning 340 to 500 and right
  // starting at 560, the gaps are 40 and 60; an overlap gives a negative gap.
  const auto gaps = [&] {
    const Rect team = ScreenAreaOf(middle);
    return Gaps{team.min.x - ScreenAreaOf(left).max.x, ScreenAreaOf(right).min.x - team.max.x};
  };
  const Gaps narrow = gaps();
  driver->Resize(wide);
  Play("wait 0.1");
  const Gaps widened = gaps();
  driver->Resize(options.size);
  return {narrow, widened};
}

void Journey::TearDown() {
  if (!HasFailure() || !driver) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // Parameterized tests have slashes in their names, which would otherwise become folders in the
  // path.
  const std::string name = ReplaceAll(fmt::format("{}.{}.png", test.test_suite_name(), test.name()), "/", "-");
  const Path file = ShareFolder().parent_path().parent_path() / "failures" / name;
  fmt::print("On the screen ({}):\n{}", file.string(), DescribeTree());
  driver->Shot(file);
}

}  // namespace tambrel
