#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "records/tables/parsing.h"
#include "run/objects/item/item_type.h"

namespace tambrel {

// One thing that a map places: a pickup, a decoration, a ride, a monster, a hurdle, a trigger or a pet. Its code alone
// decides what it is. Making one also notes what the stage will have to load for it.
struct GameElementData {
  enum class ElementType { STAR, COIN, ITEM, DECO, RIDE, MONSTER, HURDLE, TRIGGER, PET, EMPTY };

  GameElementData(std::string_view code, int column, int row, std::string_view optionText = {});

  int GetIndexX() const { return indexX; }
  int GetIndexY() const { return indexY; }
  float GetX() const;
  float GetY() const;

  // Null when the element has no such option.
  const std::string* GetOptionData(std::string_view key) const { return options.Find(key); }
  void AddOption(const std::string& key, std::string value) { options[key] = std::move(value); }

  // Platforms that are laid end to end form a chain, numbered from its head.
  std::string GetLinkNumber() const { return options.ValueOr("LNUM", "0"); }
  std::string GetLinkNextNumber() const;
  void StartChain();
  void LinkTo(GameElementData& next);

  // --- What the stage's elements need ---

  // What a pet element may become. The stage driver fills it before the map is read.
  static std::vector<std::string>& AvailablePetCodes();
  // The characters that triggers bring in.
  static std::vector<std::string>& AvailableCharacterCodes();
  // For each ride, how many of each costume.
  static OrderedMap<std::string, OrderedMap<std::string, int>>& AvailableRideCodeDic();
  // How many of a pooled kind the stage needs at once; 0 for a kind that it lacks.
  static int AvailableObjectCount(std::string_view objectName);
  static void AddObjectCheck(const std::string& objectName, int indexX);
  // Turns the noted columns into counts.
  static void MakeObjectPoolCount();
  // Forgets all but the pets.
  static void ClearStageNeeds();

  // The column. The map keeps it true when tiles are inserted or cut before this one.
  int indexX;
  int indexY;
  // For a pet, the code of its costume.
  std::string elementCode;
  ElementType elementType = ElementType::ITEM;
  ItemType itemType = ItemType::NONE;
  OptionDictionary options;
  // Names the element in chains, and the object that is made from it.
  std::string uniqueCode;
  // A floating platform.
  bool isLandableSubland = false;

 private:
  void ChoosePet();
  void NoteCastNeeded() const;
};

}  // namespace tambrel
