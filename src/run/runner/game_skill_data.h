#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "run/runner/skill_type.h"

namespace tambrel {

// One timed effect of a runner, which has a slot for every type. Times are on the stage clock.
class GameSkillData {
 public:
  enum class BUFF_TYPE { NONE, BUFF, DEBUFF };

  static constexpr float kUnlimited = -1;

  // It starts out off.
  explicit GameSkillData(SkillType type) : skillType(type) {}

  // Starts or extends the skill, but never shortens it. 0 stops it, and a negative time is unlimited.
  // False when the end stays where it was.
  bool SetDurationSec(float sec);
  // Moves the end, though not into the past.
  void AddDurationSec(float sec);

  SkillType GetSkillType() const { return skillType; }
  float GetDurationTotalSec() const { return durationTotalSec; }
  float GetEndTime() const { return durationEndTime; }
  bool IsUnlimited() const { return durationTotalSec < 0; }
  bool IsTimeOver() const;
  // Started and not yet stopped, even if its time is over.
  bool IsActivated() const { return isActivated; }
  // 9999 when unlimited.
  float GetLeftSec() const;

  bool IsBuff() const { return BuffType() == BUFF_TYPE::BUFF; }
  bool IsDebuff() const { return BuffType() == BUFF_TYPE::DEBUFF; }
  // It changes how fast the runner is, so a race must hear of it.
  bool IsSpeedSkillType() const;

  // Automatic fire: each is true once a second, for the wind-up, the shot and the recovery.
  bool CheckPreAutoTime() { return PassMark(lastPreActiveTime); }
  bool CheckAutoTime() { return PassMark(lastAutoActiveTime); }
  bool CheckPostAutoTime() { return PassMark(lastPostActiveTime); }

 private:
  BUFF_TYPE BuffType() const;
  bool PassMark(float& lastMark) const;

  SkillType skillType;
  float durationTotalSec = 0;
  float durationEndTime = 0;
  float lastPreActiveTime = 0;
  float lastAutoActiveTime = 0;
  float lastPostActiveTime = 0;
  bool isActivated = false;
};

// A runner's slots, one for each type. Whether each is on, and which are started, are asked many times a frame, so
// they are also kept packed beside the slots; every change of a slot's time goes through here to keep them true.
class SkillSlots {
 public:
  using Mask = std::uint64_t;
  static_assert(kSkillTypeCount <= 64);

  // All off. Until then there are no slots, and none is on.
  void Reset();
  // Throws when there are no slots.
  const GameSkillData& operator[](SkillType type) const { return slots.at(static_cast<size_t>(type)); }

  // As the slot's own.
  bool SetDurationSec(SkillType type, float sec);
  bool CheckPreAutoTime(SkillType type) { return Slot(type).CheckPreAutoTime(); }
  bool CheckAutoTime(SkillType type) { return Slot(type).CheckAutoTime(); }
  bool CheckPostAutoTime(SkillType type) { return Slot(type).CheckPostAutoTime(); }

  // The same as the slot's time not being over, and false while there are no slots.
  bool IsOn(SkillType type) const;
  // Bit n stands for the slot of type n that is activated.
  Mask Activated() const { return activated; }

 private:
  GameSkillData& Slot(SkillType type) { return slots.at(static_cast<size_t>(type)); }
  void Note(const GameSkillData& slot);

  std::vector<GameSkillData> slots;
  Mask activated = 0;
  // When each slot's time is over. An unlimited slot keeps NaN, which is never at or before a time.
  std::array<float, kSkillTypeCount> overAt{};
};

}  // namespace tambrel
