#pragma once

#include <cstdint>
#include <string>

#include "records/wire_types.h"

namespace tambrel {

// A daily, event or guild mission and its progress.
struct P_Mission {
  std::string missionType;
  std::string reward;
  std::string contents;
  bool IsGolden = false;
  int64_t leftSec = 0;
  int64_t prog = 0;
  int64_t goal = 0;
  std::string icon;
  std::string action;
  JSON_FIELDS(missionType, reward, contents, IsGolden, leftSec, prog, goal, icon, action);
};

// An achievement and its progress.
struct P_Achievement {
  std::string reward;
  int64_t prog = 0;
  int64_t goal = 0;
  std::string icon;
  std::string action;
  JSON_FIELDS(reward, prog, goal, icon, action);
};

// A set of costumes to collect and its progress.
struct P_CostumeCollection {
  std::string reward;
  int64_t prog = 0;
  int64_t goal = 0;
  std::string icon;
  std::string action;
  JSON_FIELDS(reward, prog, goal, icon, action);
};

// One mission of a practice stage or challenge.
struct P_StageMission {
  std::string mission;
  std::string reward;
  bool complete = false;
  JSON_FIELDS(mission, reward, complete);
};

}  // namespace tambrel
