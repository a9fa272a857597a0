#pragma once

#include "engine/scene/callback.h"

namespace tambrel {

// A repeating timer on real time, stepped by its owner: the first check arms it, the first check past its end fires
// it, and the check after that arms it again. So it fires every period plus one step.
struct PingObject {
  PingObject() = default;
  PingObject(float totalSec, Callback<> onCompleted) : totalSec(totalSec), onCompleted(std::move(onCompleted)) {}

  void PingChecking(float now) {
    if (now <= endTime) return;
    if (check) {
      check = false;
      if (onCompleted) onCompleted();
      return;
    }
    check = true;
    startTime = now;
    endTime = now + totalSec;
  }

  bool check = false;
  float startTime = 0;
  float endTime = 0;
  float totalSec = 0;
  Callback<> onCompleted;
};

}  // namespace tambrel
