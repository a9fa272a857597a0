/*
 * Holds the boss on offer as read from its payload, and works out how long a try may last from the
 * levels of the chosen character and ride, which are looked up in the game data.
 */
#include "core/web/state/boss_data.h"

#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "engine/base/math.h"
#include "records/tables/stage_rows.h"

namespace tambrel {
namespace {

constexpr float kSecondsPerLevel = 0.5f;

// Level and equipment level count alike: 30 and 10 give 20 seconds. An object that is not found
// adds nothing. The sum is taken in 64 bits so that it cannot overflow.
float SecondsFrom(const std::shared_ptr<ObjectBaseData>& object) {
  return object ? static_cast<float>(int64_t{object->level} + object->equipmentLevel) * kSecondsPerLevel : 0;
}

}  // namespace

BossData::BossData(const P_BossStage& payload)
    : id(payload.stageId),
      level(payload.level),
      isOpen(payload.passibleToPlay),
      leftSec(DeadlineIn(payload.leftSec)),
      maxHP(static_cast<int>(payload.bossHP)),
      damagedHP(static_cast<int>(OrEmpty(payload.bossStats).ValueOr("DAMAGE"))),
      clearCount(Saturate(OrEmpty(payload.bossStats).ValueOr("CLEAR"))) {}

bool BossData::IsBonus(std::string_view id) { return BossDetailData::IsBonus(id); }

bool BossData::IsCheckGoal(std::string_view id) { return id == "B" || id == "D"; }

// A character worth 20 seconds and a ride worth 5 give 85 with the default 60.
float BossData::GetTotalBossGamePlaySec(const std::string& characterID, const std::string& rideID) {
  return GetBossGamePlaySecByCharacter(characterID) + DEFAULT_BOSS_GAME_PLAY_SEC + GetBossPlaySecByRide(rideID);
}

float BossData::GetBossGamePlaySecByCharacter(const std::string& characterID) {
  return SecondsFrom(GameData::Get().GetCharacterData(characterID));
}

float BossData::GetBossPlaySecByRide(const std::string& rideID) {
  return SecondsFrom(GameData::Get().GetRideData(rideID));
}

}  // namespace tambrel
