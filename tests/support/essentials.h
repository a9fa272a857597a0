#pragma once

#include "drive/essentials.h"
#include "support/journey.h"

namespace tambrel {

// A journey that skips the splash and the title: the managers are alive, with every bundle and table at hand, and
// nobody is signed in. In a bare World, call StartEssentials() instead.
class EssentialsTest : public Journey {
 protected:
  void SetUp() override {
    driver.emplace(options);
    driver->StartEssentials();
  }
};

}  // namespace tambrel
