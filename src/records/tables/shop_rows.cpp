/*
 * Reads the tables behind boxes, card odds and card layouts, and derives the figures to show for a
 * box. The odds stay as "code#number" texts in two lists, and the sums parse them anew on each
 * call. An entry added by AddCostumeProb is therefore included in the next GetCostumeProb. The
 * layout lookups choose among a row's fields by the name of the view.
 */
#include "records/tables/shop_rows.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {

BoxInfoData BoxInfoData::Read(TableRow& row) {
  BoxInfoData box{
      .boxType = row.Text("BOXTYPE"),
      .boxCode = row.Text("BOXCODE"),
      .objectCard = row.Int("OBJECTCARD"),
      .costumeslot1 = row.Int("COSTUMESLOT1"),
      .costumeslot2 = row.Int("COSTUMESLOT2"),
      .equipment1 = row.Int("EQUIPMENT1"),
      .equipment2 = row.Int("EQUIPMENT2"),
      .gold = row.Int("GOLD"),
      .ruby = row.Int("RUBY"),
      .crystal = row.Int("CRYSTAL"),
  };
  // The price that counts comes from the server.
  row.Text("PRICEGOODS");
  row.Text("PRICEVALUE");
  box.cardProb = row.List("CARDPROB", ';');
  box.costumeProb = row.List("COSTUMEPROB", ';');
  return box;
}

int BoxInfoData::GetObjectCardCount() const {
  // The sum runs in 64 bits so that large counts cannot overflow before Saturate brings the result
  // into the range of int. An `objectCard` of 10 with "C001#2" gives 12.
  int64_t count = objectCard;
  for (const std::string& entry : cardProb) count += Util::ParseInt(ValueAfter(entry, '#'));
  return Saturate<int>(count);
}

float BoxInfoData::GetCostumeProb() const {
  float percent = static_cast<float>(costumeslot1) * 0.1f;
  for (const std::string& entry : costumeProb) percent += Util::ParseFloat(ValueAfter(entry, '#')) * 100;
  return percent;
}

std::string BoxInfoData::GetEquipmentCountString() const {
  // The chance takes precedence when both fields are set. Whole-number arithmetic keeps the text
  // exact: 15 gives "1.5 %" and 20 gives "2 %".
  if (equipment1 > 0) {
    const int tenths = equipment1 % 10;
    return std::to_string(equipment1 / 10) + (tenths == 0 ? "" : "." + std::to_string(tenths)) + " %";
  }
  if (equipment2 > 0) return "x" + std::to_string(equipment2);
  // Reached when neither field is positive, which IsEquipmentProb lets a caller rule out
  // beforehand.
  Log::Error("Not EquipmentCount");
  return {};
}

void BoxInfoData::AddCostumeProb(std::string entry) {
  // The flag decides, not the text, so a later call with a different entry is dropped as well.
  if (isAddedCostumeProb) return;
  costumeProb.push_back(std::move(entry));
  isAddedCostumeProb = true;
}

ObjCardProbData ObjCardProbData::Read(TableRow& row) {
  return {.objType = row.Text("OBJTYPE"), .probAbility = row.Text("PROBABILITY")};
}

UICardTransData UICardTransData::Read(TableRow& row) {
  return {
      .id = row.Text("ID"),
      .cardPosX = row.Float("CARD_X"),
      .cardPosY = row.Float("CARD_Y"),
      .cardScale = row.Float("CARD_SCALE"),
      .unlockPosX = row.Float("UNLOCK_X"),
      .unlockPosY = row.Float("UNLOCK_Y"),
      .unlockScale = row.Float("UNLOCK_SCALE"),
      .selectBoxPosX = row.Float("SELECT_BOX_X"),
      .selectBoxPosY = row.Float("SELECT_BOX_Y"),
      .selectBoxScale = row.Float("SELECT_BOX_SCALE"),
      .costumePosX = row.Float("COSTUME_X"),
      .costumePosY = row.Float("COSTUME_Y"),
      .costumeScale = row.Float("COSTUME_SCALE"),
  };
}

// Names must match exactly, and GetScale has to know the same ones, or a view would get a position
// without its scale.
Vec3 UICardTransData::GetPosition(std::string_view use) const {
  if (use == "CARD") return {cardPosX, cardPosY, 0};
  if (use == "POPUP_UNLOCK") return {unlockPosX, unlockPosY, 0};
  if (use == "SELECT_BOX") return {selectBoxPosX, selectBoxPosY, 0};
  if (use == "COSTUME") return {costumePosX, costumePosY, 0};
  return Vec3(0);
}

Vec3 UICardTransData::GetScale(std::string_view use) const {
  if (use == "CARD") return Vec3(cardScale);
  if (use == "POPUP_UNLOCK") return Vec3(unlockScale);
  if (use == "SELECT_BOX") return Vec3(selectBoxScale);
  // An unknown name falls back to 1, since a scale of 0 would make the picture vanish.
  return Vec3(use == "COSTUME" ? costumeScale : 1);
}

}  // namespace tambrel
