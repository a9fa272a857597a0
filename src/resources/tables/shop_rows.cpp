/*
 * Builds the shop's box and card records from table rows. Each Read takes its cells from the
 * shared TableRow position, and a braced list runs its initialisers from left to right, so their
 * order is the column order and must change only with the table.
 */
#include "resources/tables/shop_rows.h"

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
  // Both price cells are read and dropped to move the row on; without these calls CARDPROB would
  // be filled from PRICEGOODS.
  row.Text("PRICEVALUE");
  // An empty cell gives no entries here, where Pieces would give one empty text.
  box.cardProb = row.List("CARDPROB", ';');
  box.costumeProb = row.List("COSTUMEPROB", ';');
  return box;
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

}  // namespace tambrel
