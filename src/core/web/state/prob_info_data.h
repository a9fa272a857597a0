#pragma once

#include <string>
#include <vector>

#include "records/tables/shop_rows.h"

namespace tambrel {

// One line of disclosed odds.
struct ProbInfoData {
  ProbInfoData(std::string name, float percent);

  // The id of an object, a costume or a piece of equipment.
  std::string objectName;
  // Per cent.
  float objectValue = 0;
  // Orders lines of equal odds.
  int sortNumber = 0;
};

// The lists that disclose a box's odds.
namespace BoxOdds {

// A line whose figure is shown just as its table writes it.
struct WrittenLine {
  std::string name;
  std::string figure;
};

// Guaranteed cards and their counts. For a select box, `selectedCards` is its object and count: "C001#500".
std::vector<WrittenLine> FixedCards(const BoxInfoData& box, const std::string& selectedCards = {});
std::vector<ProbInfoData> ConfirmedCostumes(const BoxInfoData& box);
// The per cent with which a random card, or piece of equipment, falls on each kind of object.
std::vector<WrittenLine> CardKinds();
std::vector<WrittenLine> EquipmentKinds();
// The odds of each thing that the player's store lists, best first.
std::vector<ProbInfoData> Cards();
std::vector<ProbInfoData> Costumes();
std::vector<ProbInfoData> Equipment();

}  // namespace BoxOdds

}  // namespace tambrel
