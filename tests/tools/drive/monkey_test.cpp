#include "drive/monkey.h"

#include <gmock/gmock.h>

#include <sstream>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A short stretch of random play from the splash on, for a few seeds. Longer ones are run by hand.
class MonkeyTest : public Journey, public testing::WithParamInterface<uint32_t> {};

TEST_P(MonkeyTest, RandomPlayMeetsNoFaultAndAlwaysFindsItsWayBack) {
  options.seed = GetParam();
  Launch();
  std::ostringstream output;
  ASSERT_NO_THROW(Monkey(*driver, 30, output));
  EXPECT_THAT(output.str(), HasSubstr("checks for a way back: 1"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u, 3u));

TEST_F(Journey, MonkeyReportsAScreenThatNoBackKeyOrTapLeaves) {
  driver.emplace(options);
  Assets::Current().MountFiles({{"Trap.prefab", R"(<widget name="btnClose" with="collider" size="200 200"/>)"}});
  driver->Show("Trap");
  std::ostringstream output;
  EXPECT_THAT([&] { Monkey(*driver, 1, output, 10); },
              ThrowsMessage<StepFailure>(HasSubstr("have not reached the lobby or the title")));
}

}  // namespace
}  // namespace tambrel
