#pragma once

#include "runner/skill_type.h"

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

}  // namespace tambrel
