#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

// The game shrugs off faults and missing assets; a test must not. One that expects a fault calls TakeFaults itself.
class FailOnFaults final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { tambrel::Random::Seed(1); }

  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : tambrel::TakeFaults()) ADD_FAILURE() << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  tambrel::Log::SetLevel(tambrel::Log::Level::Warning);
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FailOnFaults>().release());
  return RUN_ALL_TESTS();
}
