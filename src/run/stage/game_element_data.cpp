/*
 * Turns a code from the map, with its column, row and option text, into an element of the stage,
 * and gathers what the stage must have ready for all its elements. The constructor classifies the
 * code, fills in default options, settles pets, and notes columns, characters and rides in a
 * record shared by the whole world. MakeObjectPoolCount then turns the noted columns into pool
 * sizes, which AvailableObjectCount reads, so it has to run after a map's elements are built and
 * before the sizes are asked for. ClearStageNeeds empties most of the record.
 */
#include "run/stage/game_element_data.h"

#include <algorithm>
#include <cstdint>

#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/world_state.h"
#include "run/stage/element_options.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

using ElementType = GameElementData::ElementType;

// A pool holds as many as ever stand within so many columns of the first of them.
constexpr int kPoolWindow = 260;

// Shared by all elements of one world. The columns are raw notes that live only until the next
// count, while the counts last until the needs are cleared.
struct StageNeeds {
  int64_t uniqueBaseNum = 0;
  std::vector<std::string> availablePetCodes;
  std::vector<std::string> availableCharacterCodes;
  OrderedMap<std::string, OrderedMap<std::string, int>> availableRideCodeDic;
  // The columns of each pooled kind, in reading order.
  StringMap<std::vector<int>> availableObjectCheckers;
  StringMap<int> availableObjectCounts;
};

StageNeeds& Needs() { return WorldState<StageNeeds>(); }

// The name that an element is counted under, if its pool is sized by the map.
enum class Pool { None, ByCode, ByPrefix };

struct Family {
  ElementType type = ElementType::ITEM;
  Pool pool = Pool::None;
  // For a platform: how far its surface lies above its row.
  std::string_view landHeight = {};
};

// `prefix` is a code up to its first '_'.
Family FamilyOf(std::string_view prefix) {
  using enum GameElementData::ElementType;
  static const StringMap<Family> families = {
      {"S", {STAR}},
      {"C", {COIN}},
      {"DECO", {DECO}},
      {"PD", {DECO}},
      {"RIDE", {RIDE}},
      {"MONS", {MONSTER, Pool::ByCode}},
      {"PCO", {MONSTER, Pool::ByCode}},
      {"GOLD", {MONSTER, Pool::ByCode}},
      {"GHOST", {MONSTER, Pool::ByCode}},
      {"BMONS", {MONSTER, Pool::ByCode}},
      {"GMONS", {MONSTER, Pool::ByCode}},
      {"RINGCANDY", {MONSTER, Pool::ByCode}},
      {"SL", {HURDLE, Pool::None, "3"}},
      {"RL", {HURDLE, Pool::None, "3"}},
      {"AL", {HURDLE, Pool::None, "2.2"}},
      {"DL", {HURDLE, Pool::None, "2.2"}},
      {"PONG", {HURDLE, Pool::None, "2.2"}},
      {"CANDYSTK", {HURDLE}},
      {"STK", {HURDLE}},
      {"BB", {HURDLE}},
      {"MC", {HURDLE}},
      {"ICEROAD", {HURDLE}},
      {"LAUNCHER", {HURDLE}},
      {"MACE", {HURDLE}},
      {"BLOCK", {HURDLE}},
      {"STONE", {HURDLE}},
      {"REDZONE", {HURDLE}},
      {"FB", {HURDLE, Pool::ByPrefix}},
      {"IB", {HURDLE, Pool::ByPrefix}},
      {"RFB", {HURDLE, Pool::ByPrefix}},
      {"RIB", {HURDLE, Pool::ByPrefix}},
      {"RNG", {HURDLE, Pool::ByPrefix}},
      {"CANDYBALL", {HURDLE, Pool::ByPrefix}},
      {"TRG", {TRIGGER, Pool::ByCode}},
      {"PET", {PET}},
      {"EMPTY", {EMPTY}},
  };
  // An unlisted prefix gives the default family, an item without a pool sized by the map. Codes
  // such as "MAG_1" rely on this.
  const auto found = families.find(prefix);
  return found == families.end() ? Family{} : found->second;
}

// Matches the whole code, where FamilyOf sees only the prefix. "C_1" is thus of the family COIN
// and of the type COIN1, while an unlisted number after "C_" would still be a COIN but with the
// type NONE.
ItemType ItemTypeOf(std::string_view code) {
  using enum ItemType;
  static const StringMap<ItemType> types = {
      {"C_1", COIN1},
      {"C_2", COIN2},
      {"C_3", COIN3},
      {"C_4", COIN4},
      {"C_5", COIN5},
      {"S_1", STAR1},
      {"S_2", STAR2},
      {"S_3", STAR3},
      {"S_4", STAR4},
      {"S_5", STAR5},
      {"P_1", POWER1},
      {"P_2", POWER2},
      {"E_1", ENERGY1},
      {"E_2", ENERGY2},
      {"MAG", MAGNET},
      {"MAG_1", MAGNET_1},
      {"MAG_2", MAGNET_2},
      {"WRP", WARP},
      {"CB", COIN_BOX},
      {"WB", WING_BALLOON},
      {"MGC", MONSTER_GRADECHANGE},
      {"MGC_1", MONSTER_GRADECHANGE_1},
      {"MGC_2", MONSTER_GRADECHANGE_2},
      {"OGC", OBJECT_GRADECHANGE},
      {"OGC_1", OBJECT_GRADECHANGE_1},
      {"OGC_2", OBJECT_GRADECHANGE_2},
      {"FEVER", COMBOFEVER},
      {"FEVER_1", COMBOFEVER_1},
      {"FEVER_2", COMBOFEVER_2},
      {"RANDOM", RANDOM},
      {"SCORE", SCOREBONUS},
      {"SCORE_1", SCOREBONUS_1},
      {"SCORE_2", SCOREBONUS_2},
      {"BUBBLE", BUBBLE},
      {"ITEMBUBBLE", ITEMBUBBLE},
      {"ITEMGIANT", ITEMGIANT_2},
      {"GUIDE_STAR1", GUIDE_STAR1},
      {"GUIDE_STAR2", GUIDE_STAR2},
      {"GUIDE_STAR3", GUIDE_STAR3},
      {"GUIDE_COIN", GUIDE_COIN},
      {"GUIDE_ARROW", GUIDE_ARROW},
      {"ST_1", SCORE_TICKET1},
      {"ST_2", SCORE_TICKET2},
      {"ST_3", SCORE_TICKET3},
      {"ST_4", SCORE_TICKET4},
      {"ST_5", SCORE_TICKET5},
      {"ALARROW", ACCELARROW},
      {"DLARROW", DECELARROW},
      {"CANDYFUEL", CANDYFUEL},
  };
  const auto found = types.find(code);
  return found == types.end() ? NONE : found->second;
}

// Tries a window from each column and keeps the fullest. The columns must ascend, because the
// search stops at the first one past the window. The far edge counts as inside: for 0, 100, 260
// and 261, the window from 0 holds three, as 261 is past 0 + 260, and the one from 100 also holds
// three, so the result is 3. Equal columns count separately, and an empty list gives 0.
int MostWithinPoolWindow(const std::vector<int>& columns) {
  int most = 0;
  for (auto first = columns.begin(); first != columns.end(); ++first) {
    const auto past = std::find_if(first, columns.end(), [&](int column) { return column > *first + kPoolWindow; });
    most = std::max(most, static_cast<int>(past - first));
  }
  return most;
}

}  // namespace

// The number is raised before it is used, so the first element of a world gets the code "1" and no
// two elements share one. LinkTo depends on that.
GameElementData::GameElementData(std::string_view code, int column, int row, std::string_view optionText)
    : indexX(column),
      indexY(row),
      elementCode(code),
      itemType(ItemTypeOf(code)),
      options(ParseElementOptions(optionText)),
      uniqueCode(std::to_string(++Needs().uniqueBaseNum)) {
  // Without a '_' the find gives npos, and the prefix is the whole code.
  const std::string prefix(code.substr(0, code.find('_')));
  const Family family = FamilyOf(prefix);
  elementType = family.type;
  // The prefix "GUIDE" has no family, so these would otherwise stay plain items. The test is a
  // range, so the three guide stars must stay next to each other in ItemType.
  if (itemType >= ItemType::GUIDE_STAR1 && itemType <= ItemType::GUIDE_STAR3) elementType = ElementType::STAR;
  if (itemType == ItemType::GUIDE_COIN) elementType = ElementType::COIN;
  isLandableSubland = prefix == "SL";

  if (family.pool == Pool::ByCode) AddObjectCheck(elementCode, indexX);
  // "CB" and "WB" have no family either, yet they are pooled, so they are picked out by their item
  // type.
  if (family.pool == Pool::ByPrefix || itemType == ItemType::COIN_BOX || itemType == ItemType::WING_BALLOON) {
    AddObjectCheck(prefix, indexX);
  }

  // An option that the map wrote itself stays.
  if (code.starts_with("PD_")) options.Add("PREFAB", Split(code, '_')[1]);
  if (!family.landHeight.empty()) options.Add("LAND_H", std::string(family.landHeight));

  if (elementType == ElementType::PET) ChoosePet();
  NoteCastNeeded();
}

// A pet named by the map is taken without a look at the list, and gets "_C1" appended. A missing
// CODE, "R" or "RAN" draws from the list, whose codes are used unchanged. The list must therefore
// be filled before the elements are built; if it is empty, the element becomes EMPTY and keeps its
// code.
void GameElementData::ChoosePet() {
  const std::string* wanted = GetOptionData("CODE");
  const std::vector<std::string>& pets = AvailablePetCodes();
  if (wanted && *wanted != "R" && *wanted != "RAN") {
    elementCode = *wanted + "_C1";
  } else if (pets.empty()) {
    elementType = ElementType::EMPTY;
  } else {
    elementCode = pets[Random::Range(0, static_cast<int>(pets.size()))];
  }
}

void GameElementData::NoteCastNeeded() const {
  if (const std::string* character = GetOptionData("COS_ID"); character && elementCode == "TRG_DC") {
    std::vector<std::string>& characters = AvailableCharacterCodes();
    // Each character is listed once, however many triggers name it.
    if (std::ranges::count(characters, *character) == 0) characters.push_back(*character);
  }
  if (const std::string* ride = GetOptionData("CODE"); ride && elementType == ElementType::RIDE) {
    AvailableRideCodeDic().Add(*ride, {{GameData::Get().GetRideCostumeCode(*ride), 1}});
  }
}

float GameElementData::GetX() const { return indexX * MapDataManager::TILE_SIZE; }

float GameElementData::GetY() const { return indexY * MapDataManager::TILE_SIZE; }

std::string GameElementData::GetLinkNextNumber() const {
  const std::string* number = GetOptionData("LNUM");
  // The sum is made in 64 bits, so that the largest int does not overflow. An element without a
  // number yields "0", as if its successor were the first.
  return number ? std::to_string(int64_t{Util::ParseInt(*number)} + 1) : "0";
}

void GameElementData::StartChain() {
  AddOption("HEAD", "Y");
  AddOption("LNUM", "0");
}

// Numbers run on from this element, so a chain is linked from its head onwards: after StartChain
// the head has 0, the next gets 1 and the one after it 2. Linking a later pair first would number
// it without regard to the head.
void GameElementData::LinkTo(GameElementData& next) {
  AddOption("LCODE", next.uniqueCode);
  next.AddOption("LNUM", GetLinkNextNumber());
}

std::vector<std::string>& GameElementData::AvailablePetCodes() { return Needs().availablePetCodes; }

std::vector<std::string>& GameElementData::AvailableCharacterCodes() { return Needs().availableCharacterCodes; }

OrderedMap<std::string, OrderedMap<std::string, int>>& GameElementData::AvailableRideCodeDic() {
  return Needs().availableRideCodeDic;
}

int GameElementData::AvailableObjectCount(std::string_view objectName) {
  const StringMap<int>& counts = Needs().availableObjectCounts;
  const auto found = counts.find(objectName);
  // A name that was not counted yet gives 0, and so does one whose columns are noted but still
  // wait for MakeObjectPoolCount.
  return found == counts.end() ? 0 : found->second;
}

void GameElementData::AddObjectCheck(const std::string& objectName, int indexX) {
  Needs().availableObjectCheckers[objectName].push_back(indexX);
}

void GameElementData::MakeObjectPoolCount() {
  StageNeeds& needs = Needs();
  for (const auto& [name, columns] : needs.availableObjectCheckers) {
    int& count = needs.availableObjectCounts[name];
    // Several maps can be counted one after the other, and the largest need wins: 4, then 7, then
    // 3 leaves 7.
    count = std::max(count, MostWithinPoolWindow(columns));
  }
  // Columns of the next map start again from low values, and mixed with these they would break the
  // ascending order that the window search needs.
  needs.availableObjectCheckers.clear();
}

// The pet codes and the running number stay, so unique codes do not repeat when another stage is
// built in the same world.
void GameElementData::ClearStageNeeds() {
  StageNeeds& needs = Needs();
  needs.availableCharacterCodes.clear();
  needs.availableRideCodeDic.clear();
  needs.availableObjectCheckers.clear();
  needs.availableObjectCounts.clear();
}

}  // namespace tambrel
