/*
 * Turns on one of the first two nodes, the second above performance level 1; with fewer than two,
 * nothing changes.
 */
#include "run/objects/object_selector_from_option.h"

#include "core/app/game_options.h"

namespace tambrel {

DEFINE_COMPONENT(ObjectSelectorFromOption) { FIELDS(objs); }

void ObjectSelectorFromOption::OnEnable() {
  if (objs.size() < 2) return;
  const bool isDetailed = GameOptions::GetGamePerformanceLevel() > 1;
  objs[0]->SetActive(!isDetailed);
  objs[1]->SetActive(isDetailed);
}

}  // namespace tambrel
