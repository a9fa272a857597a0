#include "run/stage/land_interactive_deco.h"

#include <cmath>

#include "engine/base/random.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "run/stage/visuals/skew_controller.h"

namespace tambrel {
namespace {

// Scenery must not disturb the draws that the rules make.
struct SwayRandom : RandomSource {};

// Out to one side, back, out to the other, back.
constexpr int kStepCount = 4;

// From 0 for upright to 1, slowest at the far end.
float LeanAt(int step, float rate) {
  const float fromFarEnd = step % 2 == 0 ? 1 - rate : rate;
  return 1 - fromFarEnd * fromFarEnd;
}

}  // namespace

DEFINE_COMPONENT(LandInteractiveDeco) {
  FIELDS(skew, isCheckPlayerLanding, termSecMin, termSecMax, skewHorMin, skewHorMax, skewVerMin, skewVerMax);
}

Task LandInteractiveDeco::Sway() {
  const StageClock& clock = StageClock::Get();
  int step = -1;
  float timeStart = clock.time;
  float timePartSec = 0;
  while (!isLayDowning) {
    if (clock.time >= timeStart + timePartSec) {
      step = (step + 1) % kStepCount;
      if (step == 0) timePartSec = WorldState<SwayRandom>().Range(termSecMin, termSecMax) / kStepCount;
      timeStart = clock.time;
    }
    const float lean = timePartSec > 0 ? LeanAt(step, (clock.time - timeStart) / timePartSec) : 0;
    const bool isFirstSide = step < kStepCount / 2;
    skew->horizontalSkew = lean * (isFirstSide ? skewHorMax : skewHorMin);
    skew->verticalSkew = lean * (isFirstSide ? skewVerMax : skewVerMin);
    skew->SetHorizontalSkew();
    skew->SetVerticalSkew();

    isLayDowning = isCheckPlayerLanding && HasRunnerLandedOnIt();
    co_await NextFrame();
  }
}

bool LandInteractiveDeco::HasRunnerLandedOnIt() const {
  const Ref<GamePlay> game = GamePlay::Instance();
  if (!game || !game->LocalRunner().IsJustLand()) return false;
  // In the driver's space, which is the map's even while the screen is mirrored.
  const Vec3 offset = game->LocalRunner().GetPosVec() - game->GetNode().WorldToLocal(GetNode().WorldPosition());
  return std::abs(offset.x) < 2 && offset.y > -2 && offset.y < 4;
}

}  // namespace tambrel
