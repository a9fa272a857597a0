/*
 * Instantiates a boss from its bundle by id and returns its BossCommon component.
 */
#include "core/resources/resource_manager.h"
#include "run/boss/boss_common.h"

namespace tambrel {

Ref<BossCommon> ResourceManager::GetBoss(std::string_view id, bool unloadImmediately) {
  return ComponentOf<BossCommon>(InstantiateBundled(id, unloadImmediately));
}

}  // namespace tambrel
