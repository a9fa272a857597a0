// The clear box that the runner kicks open, and the portal by which a boss leaves.

#include "boss/boss_common.h"

namespace tambrel {

// PENDING: boss stages
void BossCommon::BossClearBoxOpen(Ref<GameTrigger> trigger) { boxTrigger = trigger; }

Task BossCommon::BossClearBoxOpenProcess() { co_return; }

void BossCommon::BossPortalEffect(float posX, float posY, float delay) {
  portalPosX = posX;
  portalPosY = posY;
  portalDelay = delay;
}

Task BossCommon::BossPortalEffectProcess() { co_return; }

}  // namespace tambrel
