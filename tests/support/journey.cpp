#include "support/journey.h"

#include <fmt/format.h>

#include <sstream>

#include "drive/script.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"

namespace tambrel {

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
  if (!driver) driver.emplace(options);
  std::istringstream steps(script);
  std::ostringstream output;
  RunScript(*driver, steps, "script", output);
  return output.str();
}

Rect Journey::AreaOf(std::string_view node) {
  const std::vector<Ref<Node>> found = FindVisible(node);
  const std::optional<Rect> area = found.empty() ? std::nullopt : DrawnArea(*found.front());
  if (!area) throw StepFailure(fmt::format("{} draws nothing", node));
  return *area;
}

void Journey::TearDown() {
  if (!HasFailure() || !driver) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = ReplaceAll(fmt::format("{}.{}.png", test.test_suite_name(), test.name()), "/", "-");
  const Path file = ShareFolder().parent_path().parent_path() / "failures" / name;
  fmt::print("On the screen ({}):\n{}", file.string(), DescribeTree());
  driver->Shot(file);
}

}  // namespace tambrel
