// Turns the map's columns into land and objects, just ahead of the runner.

#include <span>

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/objects/calculate_zone_rainbow_way.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// A map's item stands where it is put, unless its options say otherwise.
constexpr bool kNoWings = false;
// A negative row, so StartAppearance does not choose WING mode for items laid by the map.
constexpr int kNoFlight = -1;

Land::SIDE SideOf(bool left, bool right) {
  // The arguments say which ends are open: true and false give LEFT, and two open ends give BOTH.
  if (left) return right ? Land::SIDE::BOTH : Land::SIDE::LEFT;
  return right ? Land::SIDE::RIGHT : Land::SIDE::NONE;
}

// The ends of a piece that stand free.
Land::SIDE OpenSides(const MapDataManager& map, const GameLandData& land) {
  // Looks at the column before the piece and at the header of the piece after it, since one piece
  // may span several columns.
  const int before = land.indexX - 1;
  const int after = land.GetNextHeaderTileIndex();
  if (land.theme == LandTheme::kCalculateZone) {
    // The zone is laid in blocks of four columns.
    constexpr int kZoneBlock = 4;
    // Inside the zone only a change of theme opens an end. For a block at column 20, columns 19
    // and 24 are compared.
    return SideOf(map.GetGameLandData(before).theme != land.theme,
                  map.GetGameLandData(land.indexX + kZoneBlock).theme != land.theme);
  }
  // These are the kinds of column that DrawLand skips, so an end next to one has no land against
  // it. A step in height, tested below, opens the end too.
  const auto isUndrawn = [&](int index) { return map.IsInvisibleLandIndexX(index) || map.IsCliffIndexX(index); };
  return SideOf(isUndrawn(before) || map.IsTierUpIndexX(land.indexX, false),
                isUndrawn(after) || map.IsTierDownIndexX(after, false));
}

void MarkRainbowEnd(CalculateZoneRainbowWay& way, Land::SIDE side, int index) {
  // A block in the middle of the zone has side NONE and marks nothing, so the marks come only from
  // blocks at an edge.
  if (side == Land::SIDE::LEFT || side == Land::SIDE::BOTH) way.SetLeftSide(index);
  if (side == Land::SIDE::RIGHT) way.SetRightSide(index);
}

// Stones, and blocks that cannot be broken, close the faces by which they touch.
void CloseTouchingFaces(GameElementData& lower, GameElementData& upper) {
  if (lower.elementCode != upper.elementCode) return;
  // The pair must be given lower first. Stones at rows 3 and 7 touch, being 4 rows apart, while
  // stones at 3 and 8 do not. Blocks touch at 2 rows apart, as at rows 3 and 5, and both must have
  // CRASHABLE set to N.
  const int rowsApart = upper.indexY - lower.indexY;
  const bool areStones = lower.elementCode == "STONE" && rowsApart == 4;
  const bool areFirmBlocks = lower.elementCode == "BLOCK" && rowsApart == 2 &&
                             OptionIs(lower.options, "CRASHABLE", "N") && OptionIs(upper.options, "CRASHABLE", "N");
  if (!areStones && !areFirmBlocks) return;
  // The lower one closes its top and the upper one its underside. The options must be added before
  // either element is drawn, because they are handed over at set-up.
  lower.AddOption("UPSIDECLOSE", "Y");
  upper.AddOption("DOWNSIDECLOSE", "Y");
}

void DrawLand(GameObjectManager& objects, int index) {
  const MapDataManager& map = *MapDataManager::Instance();
  const GameLandData land = map.GetGameLandData(index);
  // Only the header column of a piece draws it. The other columns it covers, cliffs and invisible
  // land take nothing from the ring.
  if (!land.IsHeader() || land.IsCliff() || land.IsInvisibleLand()) return;

  Land& piece = objects.landRing.TakeNext();
  piece.SetActive(true);
  piece.SetMapIndex(index);
  piece.SetX(land.GetPosX());
  piece.SetY(land.GetPosY());
  piece.RenderPos();
  piece.RemoveLandWall();

  const Land::SIDE side = OpenSides(map, land);
  // The rainbow way may be absent, in which case the zone's land is drawn without marking its
  // ends.
  if (land.theme == LandTheme::kCalculateZone && objects.calculateZoneRainbowWay) {
    MarkRainbowEnd(*objects.calculateZoneRainbowWay, side, index);
  }
  piece.SetType(land.type, side, land.theme);
}

void DrawItem(GameObjectManager& objects, const GameElementData& item) {
  const float x = item.GetX();
  const float y = item.GetY();
  switch (item.itemType) {
    case ItemType::COIN_BOX: return objects.SetNewItemBox(x, y, kNoWings, item.options);
    case ItemType::WING_BALLOON: return objects.SetNewItemBalloon(x, y, kNoWings, item.options);
    case ItemType::BUBBLE: return objects.SetNewItemBubble(x, y, kNoWings, item.options);
    // The types above have their own pools; the rest share the common item pool.
    default: return objects.SetNewItem(item.itemType, x, y, kNoWings, kNoFlight, item.options);
  }
}

void DrawRide(GameObjectManager& objects, const GameElementData& element) {
  const std::string* ride = element.GetOptionData("CODE");
  // A ride element without a CODE option is skipped. If the costume code comes back empty,
  // SetNewRide uses the first costume.
  if (ride) objects.SetNewRide(*ride, element.GetX(), element.GetY(), GameData::Get().GetRideCostumeCode(*ride));
}

void DrawMonster(GameObjectManager& objects, const GameElementData& monster) {
  // A copy, because the code may be replaced below while the map's element must stay as it is.
  std::string code = monster.elementCode;
  // The ghost's bonus stage puts the boss's own monsters in place of the common ones.
  const Ref<BossCommon> boss = objects.GetBoss();
  if (GamePlayData::Get().isBonusPlay && boss && boss->GetBossType() == BossType::Ghost) {
    // Only these two codes are swapped, and the flag asks the boss for a ground monster or the
    // other kind. Position and options still come from the map.
    const bool isOnGround = code == "MONS_1_1";
    if (isOnGround || code == "MONS_2_1") code = boss->GetRandomMonster(isOnGround);
  }
  objects.SetNewMonster(code, monster.GetX(), monster.GetY(), monster.options);
}

void DrawHurdle(GameObjectManager& objects, const GameElementData& hurdle) {
  const std::string& code = hurdle.elementCode;
  const std::string& id = hurdle.uniqueCode;
  const float x = hurdle.GetX();
  const float y = hurdle.GetY();
  // Nothing is shot at a runner who is dying.
  const auto mayShoot = [] { return !GamePlay::Instance()->LocalRunner().IsDying(); };

  if (code == "FB" || code == "RFB" || code == "CANDYBALL") {
    if (!mayShoot()) return;
    // The same code gives a squidball when the special land theme is underground, and a fireball
    // otherwise.
    if (LandTheme::IsUnderground(Land::SpecialLandTheme())) {
      objects.SetNewSquidball(code, id, x, y, hurdle.options);
    } else {
      objects.SetNewFireball(code, id, x, y, hurdle.options);
    }
  } else if (GamePlay::IsSurvivorRedZoneMode() && (code == "RIB" || code == "REDZONE")) {
    objects.SetNewSurvivalRedZone(id, x, y, hurdle.options);
  } else if (code == "IB" || code == "RIB") {
    if (mayShoot()) objects.SetNewIceball(code, id, x, y, hurdle.options);
  } else if (code == "RNG") {
    objects.SetNewRingHurdle(id, x, y, hurdle.options);
  } else if (code == "MACE") {
    objects.SetNewMaceHurdle(id, x, y, hurdle.options);
  } else {
    // Codes not caught above become plain hurdles, which includes REDZONE outside red zone mode.
    objects.SetNewHurdle(code, id, x, y, hurdle.options);
  }
}

void DrawTrigger(GameObjectManager& objects, const GameElementData& trigger) {
  const std::string& code = trigger.elementCode;
  const float x = trigger.GetX();
  const float y = trigger.GetY();
  // The code decides where the trigger lives: PCO and REV have pools of their own, while END, GO
  // and RZSPD each reuse a single object. The last branch passes the code on, as the plain pool
  // serves many kinds.
  if (code == "TRG_PCO") {
    objects.SetNewPcoTrigger(x, y, trigger.options);
  } else if (code == "TRG_END") {
    objects.SetNewEndTrigger(x, y, trigger.options);
  } else if (code == "TRG_GO") {
    objects.SetNewGoTrigger(x, y, trigger.options);
  } else if (code == "TRG_REV") {
    objects.SetNewReverseTrigger(x, y, trigger.options);
  } else if (code == "TRG_RZSPD") {
    objects.SetNewSurvivalRedZoneSpeedTrigger(x, y, trigger.options);
  } else {
    objects.SetNewTrigger(code, x, y, trigger.options);
  }
}

void DrawElement(GameObjectManager& objects, const GameElementData& element) {
  const float x = element.GetX();
  const float y = element.GetY();
  switch (element.elementType) {
    using enum GameElementData::ElementType;
    case STAR: return objects.SetNewItemStar(element.itemType, x, y, kNoWings, kNoFlight, element.options);
    case COIN: return objects.SetNewItemCoin(element.itemType, x, y, kNoWings, kNoFlight, element.options);
    case ITEM: return DrawItem(objects, element);
    case DECO: return objects.SetNewDeco(element.elementCode, x, y, element.options);
    case RIDE: return DrawRide(objects, element);
    case MONSTER: return DrawMonster(objects, element);
    case HURDLE: return DrawHurdle(objects, element);
    case TRIGGER: return DrawTrigger(objects, element);
    // The empty owner marks a pet that belongs to the map and not to a player. SetNewPet returns a
    // reference, which is dropped here, so this case cannot return the call's result as the others
    // do.
    case PET: objects.SetNewPet({}, element.elementCode, x, y, element.options); return;
    case EMPTY: return;
  }
}

}  // namespace

void GameObjectManager::DrawMap(int targetIndex, bool isHideObjects) {
  // landBuildedIndex is the last column built. With 10 built and a target of 13, columns 11, 12
  // and 13 are made; a target already reached does nothing.
  while (landBuildedIndex < targetIndex) {
    const int index = ++landBuildedIndex;
    DrawLand(*this, index);
    // Only the land is made for this column. Its objects are not made up later, because the index
    // has already moved past it.
    if (isHideObjects) continue;

    const std::span<GameElementData> elements = MapDataManager::Instance()->GetGameElementDatas(index);
    for (size_t i = 0; i < elements.size(); ++i) {
      // Taken by reference, so that options added by CloseTouchingFaces reach the element when it
      // is drawn.
      GameElementData& element = elements[i];
      // Each element is compared only with the next one in the list, before it is drawn. The next
      // one gets its option now and is drawn on the following turn.
      if (i + 1 < elements.size()) CloseTouchingFaces(element, elements[i + 1]);
      DrawElement(*this, element);
      // The flag stays on from a BLOCK until a TRG_GO is drawn, across columns and across calls.
      if (element.elementCode == "BLOCK") isPerformanceCareZone = true;
      if (element.elementCode == "TRG_GO") isPerformanceCareZone = false;
    }
  }
}

void GameObjectManager::InsertCalculateZone(int landNum) {
  // The zone goes in right after the last built column, so land already drawn is not touched: with
  // 20 built, it starts at 21 and the next DrawMap call reaches it first.
  MapDataManager::Instance()->InsertMapForCalculateZone(landBuildedIndex + 1, landNum);
}

}  // namespace tambrel
