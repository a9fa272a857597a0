#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "run/objects/item/item_type.h"
#include "run/runner/skill_type.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/mission_counters.h"

namespace tambrel {

// How one kind of item looks, and what it is worth.
struct ItemKind {
  ItemType type = ItemType::NONE;
  // Empty for none.
  std::string_view clip = {};
  // The clip keeps step with those of all other coins.
  bool isSynced = false;
  // From the middle to each side of the hit box; 0 leaves the box as it is.
  float range = 0;
  float score = 0;
  float wingScore = 0;
  float gold = 0;
  // Of a star's wing body; any other kind keeps the wings it had.
  float wingScale = 1.25f;
  bool isPulled = true;
  bool isSmall = false;
  // It goes with the item.
  std::optional<EffectKind> effect = {};
  std::string_view badge = {};
};

// An item that starts one of the runner's skills.
struct SkillItem {
  SkillType skill;
  float seconds;
  // What the HUD knows it by.
  std::string_view infoName;
  std::string_view sound;
  int64_t MissionCounters::* counter;
};

// A kind that has no row has no clip and is worth nothing.
const ItemKind& KindOf(ItemType type);
// Empty for any other kind.
std::optional<SkillItem> SkillOf(ItemType type);

}  // namespace tambrel
