/*
 * Keeps the special land theme in world state and returns it by reference, so a caller changes it
 * by assignment. The other operations here have no effect.
 */
#include "engine/scene/world_state.h"
#include "stage/game_object_manager.h"
#include "stage/land.h"
#include "stage/land_deco.h"

namespace tambrel {

// PENDING: land pieces
int& Land::SpecialLandTheme() {
  // A struct of its own lets the value start at -1, where a plain int would start at 0.
  struct Theme {
    int value = -1;
  };
  return WorldState<Theme>().value;
}

void Land::Init() {}
void Land::SetTheme(int) {}
void Land::SetSpriteColor(float) {}
DEFINE_COMPONENT(Land) {}

DEFINE_COMPONENT(LandDeco) {}
void LandDeco::Init(std::string_view, float, float, const OptionDictionary&) {}
void LandDeco::Refresh(const Player&) {}
void GameObjectManager::DrawMap(int, bool) {}
void GameObjectManager::InsertCalculateZone(int) {}

}  // namespace tambrel
