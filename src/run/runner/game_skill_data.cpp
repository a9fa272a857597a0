/*
 * Times a runner's effects by their end on the stage clock, so nothing has to count down each
 * frame. SkillSlots passes a new duration to the slot, then calls Note to copy its end and
 * activation into the packed forms that IsOn and Activated read. Reset must have built the slots
 * before a duration is set.
 */
#include "run/runner/game_skill_data.h"

#include <algorithm>
#include <limits>

#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kUnlimitedLeftSec = 9999;

constexpr float kShotPeriodSec = 1;
constexpr float kWindUpSec = 0.1f;
constexpr float kRecoverySec = 0.233f;

}  // namespace

bool GameSkillData::SetDurationSec(float sec) {
  isActivated = sec != 0;
  if (sec <= 0) {
    durationTotalSec = durationEndTime = sec < 0 ? kUnlimited : 0;
    return true;
  }

  const float now = StageClock::Get().time;
  // The marks restart even when the end stays. From 100 the first wind-up is due after 100.9, the
  // shot after 101 and the recovery after 101.233.
  lastPreActiveTime = now - kWindUpSec;
  lastAutoActiveTime = now;
  lastPostActiveTime = now + kRecoverySec;
  // With the end at 105 and the time at 100, 3 seconds change nothing, while 8 move the end to
  // 108.
  if (durationEndTime >= now + sec) return false;
  durationTotalSec = sec;
  durationEndTime = now + sec;
  return true;
}

void GameSkillData::AddDurationSec(float sec) {
  durationEndTime = std::max(durationEndTime + sec, StageClock::Get().time);
}

bool GameSkillData::IsTimeOver() const { return !IsUnlimited() && durationEndTime <= StageClock::Get().time; }

float GameSkillData::GetLeftSec() const {
  if (!isActivated || IsTimeOver()) return 0;
  return IsUnlimited() ? kUnlimitedLeftSec : durationEndTime - StageClock::Get().time;
}

GameSkillData::BUFF_TYPE GameSkillData::BuffType() const {
  switch (skillType) {
    case SkillType::FIRE_DEBUFF:
    case SkillType::ICE_DEBUFF:
    case SkillType::POISON_DEBUFF:
    case SkillType::GHOST_DEBUFF:
    case SkillType::SLOW_DEBUFF: return BUFF_TYPE::DEBUFF;
    case SkillType::FAST_BUFF: return BUFF_TYPE::BUFF;
    default: return BUFF_TYPE::NONE;
  }
}

bool GameSkillData::IsSpeedSkillType() const {
  using enum SkillType;
  return skillType == ICE_DEBUFF || skillType == GHOST_DEBUFF || skillType == SLOW_DEBUFF || skillType == FAST_BUFF ||
         skillType == GIANT;
}

bool GameSkillData::PassMark(float& lastMark) const {
  const bool repeats = skillType == SkillType::AUTOFIREBALL || skillType == SkillType::AUTOBUBBLE;
  if (!repeats || !isActivated || StageClock::Get().time <= lastMark + kShotPeriodSec) return false;
  // Steps by the period, not to the present, so late frames add no drift: a mark of 100 passed at
  // 101.02 becomes 101.
  lastMark += kShotPeriodSec;
  return true;
}

void SkillSlots::Reset() {
  slots.clear();
  // Made in order of type, because a type's number is its slot's index.
  for (int type = 0; type < kSkillTypeCount; ++type) Note(slots.emplace_back(static_cast<SkillType>(type)));
}

bool SkillSlots::SetDurationSec(SkillType type, float sec) {
  GameSkillData& slot = Slot(type);
  const bool isMoved = slot.SetDurationSec(sec);
  Note(slot);
  return isMoved;
}

bool SkillSlots::IsOn(SkillType type) const {
  // The negated test lets NaN count as on; with a plain greater-than, unlimited slots would be
  // off.
  return !slots.empty() && !(overAt.at(static_cast<size_t>(type)) <= StageClock::Get().time);
}

void SkillSlots::Note(const GameSkillData& slot) {
  const auto index = static_cast<size_t>(slot.GetSkillType());
  overAt[index] = slot.IsUnlimited() ? std::numeric_limits<float>::quiet_NaN() : slot.GetEndTime();
  // A plain 1 is an int, too narrow for shifts up to 63.
  const Mask bit = Mask{1} << index;
  activated = slot.IsActivated() ? activated | bit : activated & ~bit;
}

}  // namespace tambrel
