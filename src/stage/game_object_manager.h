#pragma once

#include <string>
#include "engine/render/sprite_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "stage/land_ring.h"

namespace tambrel {

class BossCommon;
class Hurdle;
class CalculateZoneRainbowWay;
class Pet;
class Player;

// Spawns, refreshes and pools everything that is placed in a stage.
class GameObjectManager : public Component {
 public:
  // PENDING: field objects
  static Ref<GameObjectManager> Instance() { return InstanceSlot<GameObjectManager>(); }
  void InitAsync(Callback<> /*onInitFunc*/) {}
  void DrawMap(int /*targetIndex*/) {}
  SpriteCollectionPtr GetTileSpriteCollectionData(int /*themeCode*/) { return nullptr; }
  void RefreshAllElements(Player&) {}
  void RefreshNpcs(Player&) {}
  void RefreshLandableHurdles(Player&) {}
  void RefreshMonsters(Player&) {}
  void RefreshTriggers(Player&) {}
  void RemoveAllDangerousFieldObjects(float /*limitX*/) {}
  Ref<Pet> SetNewPet(Ref<Player> /*owner*/, const std::string& /*petCode*/, float /*x*/, float /*y*/) { return {}; }
  void SetNewBoss(const std::string& /*bossCode*/, int /*bossLevel*/) {}

  Ref<CalculateZoneRainbowWay> calculateZoneRainbowWay;
  Ref<BossCommon> GetBoss() const { return {}; }
  Ref<Hurdle> GetUsingHurdle(std::string_view /*uniqueCode*/, bool /*isSearchParent*/) const { return {}; }
  Ref<Hurdle> FindLandableHurdle(int /*indexX*/, float /*posY*/) const { return {}; }
  void MakeSkillRainbow(float /*x*/, float /*y*/, bool /*isControllPlayer*/) {}
  void ClearSkillRainbow() {}
  void ShowLands() {}
  int GetLandBuildedIndex() const { return -1; }
  void SetLandBuildedIndex(int /*index*/) {}
  void LoadTileSpriteCollectionData_CandyWorld() {}
  void RemoveAllFieldObjects() {}
  LandRing landRing;
};

}  // namespace tambrel
