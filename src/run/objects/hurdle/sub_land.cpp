// Floating land, drawn with the tiles of a land theme.

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/objects/hurdle.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/land.h"

namespace tambrel {
namespace {

constexpr int kCandyWorldTheme = 998;

struct TileNames {
  std::string_view body;
  // Both are drawn as left ends.
  std::string_view head;
  std::string_view tail;
};

// By SUB_TYPE, from the flat of three tiles on. A downhill piece is the uphill one, mirrored.
constexpr TileNames kTiles[] = {
    {"SL_9", "SL_101", "SL_101"}, {"SL_1", "SL_101", "SL_101"}, {"SL_3", "SL_103", "SL_104"},
    {"SL_3", "SL_104", "SL_103"}, {"SL_5", "SL_105", "SL_106"}, {"SL_5", "SL_106", "SL_105"},
    {"SL_7", "SL_107", "SL_108"}, {"SL_7", "SL_108", "SL_107"},
};

// A mirrored sprite reaches left from x instead of right, so callers pass the right end as x.
void Place(Sprite& sprite, float x, float y, bool isMirrored) {
  sprite.GetNode().ResetLocalPose();
  sprite.GetNode().SetLocalPosition(x, y);
  sprite.GetNode().SetLocalScale(isMirrored ? -1 : 1, 1);
}

}  // namespace

// The head and tail are switched on or off explicitly on each call, because a pooled piece may
// have been at another place in its chain before.
void Hurdle::ShowSubLand() {
  GameObjectManager& field = *GameObjectManager::Instance();
  // A special land theme, when there is one, overrides the map's THM. The candy world is tested on
  // optionTheme itself, so it wins over both.
  const int theme = Land::SpecialLandTheme() >= 0 ? Land::SpecialLandTheme() : optionTheme;
  const auto collection = optionTheme == kCandyWorldTheme ? field.GetTileSpriteCollectionData_CandyWorld()
                                                          : field.GetTileSpriteCollectionData(theme);
  // The subtype must be SUBLAND_FLAT_3BLOCK or one of the seven after it, in the table's order; an
  // earlier one would give a negative index.
  const TileNames& tiles = kTiles[static_cast<int>(hurdleSubType) - static_cast<int>(SUB_TYPE::SUBLAND_FLAT_3BLOCK)];
  // Only "SL_1" draws for its second look, which changes the body and leaves both ends alone.
  const bool isSecondLook = hurdleCode == "SL_1" && Random::Range(0, 2) == 0;

  LookNode(Look::Tiles).SetActive(true);
  sprSLMain->SetSprite(collection, isSecondLook ? "SL_2" : tiles.body);
  Place(*sprSLMain, IsDownHill() ? GetWidth() : 0, 0, IsDownHill());
  sprSLHead->SetActive(IsHeadHurdle());
  sprSLHead->SetSprite(collection, tiles.head);
  // A downhill piece starts high, so its head is raised; an uphill one ends high, so its tail is
  // raised below.
  Place(*sprSLHead, 0, IsDownHill() ? kSlopeRise : 0, false);
  sprSLTail->SetActive(IsLastOfChain());
  sprSLTail->SetSprite(collection, tiles.tail);
  Place(*sprSLTail, GetWidth(), IsUpHill() ? kSlopeRise : 0, true);
}

}  // namespace tambrel
