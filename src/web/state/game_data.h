#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world_state.h"
#include "web/records/mission_payloads.h"
#include "web/records/object_payloads.h"
#include "web/records/offer_payloads.h"

namespace tambrel {

// The signed-in player's state, as the server's answers have filled it.
class GameData {
 public:
  static GameData& Current() { return WorldState<GameData>(); }

  // PENDING: user state
  void ParsePlayerDatas(const TextMap<std::string>& /*playerDatas*/) {}
  void ParseCharacterDatas(const TextMap<P_Character>& /*characters*/) {}
  void ParseRideDatas(const TextMap<P_Ride>& /*rides*/) {}
  void ParsePetDatas(const TextMap<P_Pet>& /*pets*/) {}
  void ParseCapsuleDatas(const TextMap<P_Capsule>& /*capsules*/) {}
  void ParsePriceDatas(const TextMap<TextMap<P_Price>>& /*priceDatas*/) {}
  void ParseEventData(const TextMap<std::optional<P_Event>>& /*events*/) {}
  void ParseCostumeCollectionDatas(const TextMap<P_CostumeCollection>& /*collections*/) {}
  void ParseUpdateDatas(const std::vector<std::string>& /*updates*/) {}
};

}  // namespace tambrel
