/*
 * Instantiates a bundled object by its id and returns the boss component on it.
 */
#include "boss/boss_common.h"
#include "resources/resource_manager.h"

namespace tambrel {

Ref<BossCommon> ResourceManager::GetBoss(std::string_view id, bool unloadImmediately) {
  return ComponentOf<BossCommon>(InstantiateBundled(id, unloadImmediately));
}

}  // namespace tambrel
