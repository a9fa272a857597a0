/*
 * Moves groups of guide items together once the runner reaches a trigger point measured from one
 * of them. SetUpGuide files an item under its "GR" key in a shared map, CheckGuideTrigger looks
 * that group up, and each member then runs its own move task.
 */
#include "run/objects/game_time_object.h"
#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"

namespace tambrel {
namespace {

struct GuideGroups {
  static auto& All() { return WorldState<GuideGroups>().byKey; }

  OrderedMap<std::string, std::vector<Ref<Item>>> byKey;
};

}  // namespace

void Item::SetUpGuide() {
  if (const std::string* key = GetOptionValue("GR")) {
    groupNumber = *key;
    ForgetStarGroup();
    GuideGroups::All()[groupNumber].push_back(this);
  }
  guideMove = {.triggerIndexX = IntOption(options, "TIX", 0),
               .distance = {FloatOption(options, "MX", 0), FloatOption(options, "MY", 0)},
               .rotate = FloatOption(options, "ROTATE", 0),
               .seconds = FloatOption(options, "MOVETIME", 0)};
}

void Item::ForgetGuideGroups() { GuideGroups::All().clear(); }

// Drops the whole group, not just this item; CheckGuideTrigger then finds no members and returns.
void Item::RemoveGuideGroupData() {
  if (IsGuideObject()) GuideGroups::All().Remove(groupNumber);
}

void Item::CheckGuideTrigger(const Player& runner) {
  // Counted from this item's index: an item at 10 with a trigger of 3 fires when the runner
  // reaches 13.
  if (state.isGuideMove || runner.GetIndexX() - GetIndexX() < guideMove.triggerIndexX) return;
  const std::vector<Ref<Item>>* members = GuideGroups::All().Find(groupNumber);
  if (!members) return;
  for (const Ref<Item>& member : *members) {
    // One may have gone back to its pool since, and be another item now.
    if (member->groupNumber == groupNumber && !member->state.isGuideMove) member->StartGuideObjectMove();
  }
}

void Item::StartGuideObjectMove() {
  // Set before the task starts, so another member's trigger cannot start this move twice.
  state.isGuideMove = true;
  StartTask(GuideObjectMoveProcess());
}

Task Item::GuideObjectMoveProcess() {
  const Vec2 start(GetX(), GetY());
  const float startAngle = GetAngle();
  GameTimeObject move;
  move.StartTime(guideMove.seconds);
  while (!move.IsEndTime()) {
    // Worked out from the start position, so frame steps do not add up to drift.
    MoveTo(start + guideMove.distance * move.GetTimeRate());
    SetAngle(startAngle + guideMove.rotate * move.GetTimeRate());
    co_await NextFrame();
  }
}

}  // namespace tambrel
