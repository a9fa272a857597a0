// A demonstration of the moves and the dissolve, for trying out a rig: called each frame, it loops through four steps.

#include <algorithm>

#include "core/app/math_datas.h"
#include "run/boss/boss_common.h"
#include "run/runner/player.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kSampleDistance = 35;
constexpr float kStepSecs[] = {1, 1, 0.6f, 0.6f};

}  // namespace

void BossCommon::SampleCode(Player& player) {
  const float now = StageClock::Get().time;
  // The first call finds testEndTime at 0 and begins with step 0. After that the steps run 0, 1,
  // 2, 3 and start over, a loop of about 3.2 s.
  if (now >= testEndTime) {
    testMovingStep = testEndTime == 0 ? 0 : (testMovingStep + 1) % static_cast<int>(std::size(kStepSecs));
    testStartTime = now;
    testTotalSec = kStepSecs[testMovingStep];
    testEndTime = now + testTotalSec;
    // Step 0 goes from 35 to 0 and step 1 from 0 back to 35. Steps 2 and 3 stay at 35, dissolving
    // the boss and bringing it back.
    testStartX = testMovingStep == 0 ? kSampleDistance : testMovingStep == 1 ? 0 : kSampleDistance;
    testEndX = testMovingStep == 0 ? 0 : kSampleDistance;
    testTotalDX = testEndX - testStartX;
    // Step 3 may end a little short of 0: a last frame at 0.57 s of 0.6 leaves 0.05, which is
    // cleared here.
    if (testMovingStep == 0) ChangeDissolveValue(0);
  }
  // Elapsed is capped at the step's length, so that rate does not pass 1.
  const float elapsed = std::min(now - testStartTime, testTotalSec);
  const float rate = elapsed / testTotalSec;
  switch (testMovingStep) {
    case 0: totalMovingDx = MathDatas::easeInOut(elapsed, testStartX, testTotalDX, 1, testTotalSec); break;
    case 1: totalMovingDx = testStartX + testTotalDX * rate; break;
    case 2:
      totalMovingDx = kSampleDistance;
      ChangeDissolveValue(rate);
      break;
    default:
      totalMovingDx = kSampleDistance;
      ChangeDissolveValue(1 - rate);
      break;
  }
  SetX(player.GetX() + totalMovingDx);
  RenderPos();
}

}  // namespace tambrel
