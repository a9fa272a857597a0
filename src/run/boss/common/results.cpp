// The counters that the result screen and the hidden missions read.

#include "run/boss/boss_common.h"

namespace tambrel {

void BossCommon::InitBossResultObjects(int count) {
  // Never cleared: a boss set up twice counts on its first counters.
  for (int i = 0; i < count; ++i) bossResultObject.push_back(0);
}

void BossCommon::SetBossItemCount(int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < bossResultObject.size()) bossResultObject[index] += value;
}

int BossCommon::GetBossItemCount(int index) const {
  return index >= 0 && static_cast<size_t>(index) < bossResultObject.size() ? bossResultObject[index] : 0;
}

}  // namespace tambrel
