#pragma once

#include "engine/base/math.h"
#include "records/tables/table_row.h"

namespace tambrel {

// What a box gives, and its odds.
struct BoxInfoData {
  static BoxInfoData Read(TableRow& row);

  // Random and guaranteed cards together.
  int GetObjectCardCount() const;
  // The chance of any costume, in per cent.
  float GetCostumeProb() const;
  bool IsEquipmentProb() const { return equipment1 > 0 || equipment2 > 0; }
  // "1.5 %" or "x3". Only for a box that gives equipment.
  std::string GetEquipmentCountString() const;
  // Puts an offer's own costume, such as "C001_C2#0.05", among the confirmed ones; a second call changes nothing.
  void AddCostumeProb(std::string entry);

  std::string boxType;
  std::string boxCode;
  int objectCard = 0;
  // Tenths of a per cent.
  int costumeslot1 = 0;
  int costumeslot2 = 0;
  // The chance of a piece, in tenths of a per cent, and the pieces that are guaranteed.
  int equipment1 = 0;
  int equipment2 = 0;
  int gold = 0;
  int ruby = 0;
  int crystal = 0;
  // Guaranteed cards as "C001#2", and confirmed costumes with their chance of 1 as "C001_C2#0.05".
  TextList cardProb;
  TextList costumeProb;
  bool isAddedCostumeProb = false;
};

// The odds of the cards of one kind of object.
struct ObjCardProbData {
  static ObjCardProbData Read(TableRow& row);

  std::string objType;
  std::string probAbility;
};

// Where an object's picture stands in the card, unlock, select-box and costume views.
struct UICardTransData {
  static UICardTransData Read(TableRow& row);

  // `use` is "CARD", "POPUP_UNLOCK", "SELECT_BOX" or "COSTUME". Any other is at the origin, at scale 1.
  Vec3 GetPosition(std::string_view use) const;
  Vec3 GetScale(std::string_view use) const;

  std::string id;
  float cardPosX = 0;
  float cardPosY = 0;
  float cardScale = 0;
  float unlockPosX = 0;
  float unlockPosY = 0;
  float unlockScale = 0;
  float selectBoxPosX = 0;
  float selectBoxPosY = 0;
  float selectBoxScale = 0;
  float costumePosX = 0;
  float costumePosY = 0;
  float costumeScale = 0;
};

}  // namespace tambrel
