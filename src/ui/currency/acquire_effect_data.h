#pragma once

#include <algorithm>
#include <string>

#include "core/app/math_datas.h"
#include "engine/base/math.h"

namespace tambrel {

// One burst of icons that fly into the currency bar. Its ends are viewport points, since the bar and the bursts have
// different cameras.
struct AcquireEffectData {
  // About one icon for every 30.
  int GetEffectCount() const { return std::clamp(MathDatas::RoundToInt(amount * 0.0333f), 1, 15); }

  std::string type;  // "EXP", "GOLD", "RUBY" or "CRYSTAL".
  int amount = 0;
  Vec3 startViewPortVec;
  Vec3 endViewPortVec;
};

}  // namespace tambrel
