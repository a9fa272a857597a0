/*
 * Checks how one card widget redraws itself from different data: a costume or accessory, an object
 * with its level and card count, a shop entry, or a single piece of equipment. The fixture makes a
 * fresh card for each test, and within a test the same card is refreshed repeatedly, so later
 * checks also show what a refresh keeps or clears from the state before. The last test needs no
 * card and reads placement numbers straight from a table row.
 */
#include "screens/shop/ui_card.h"

#include <string>

#include "core/resources/game_tables.h"
#include "core/web/state/object_base_data.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "support/essentials.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

class Card : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    SignInSamplePlayer();
    card = Templates::Instantiate<UICard>("Card/UICard");
  }

  // Gives the object one piece of equipment, collected so far.
  static void GivePiece(std::string_view objectID, const std::string& pieceID, bool isOpen, int collected) {
    // The assignment replaces the object's whole equipment list, so a second call drops the piece
    // given before. The object is used without a null check, so the signed-in player must have it.
    GameData::Get().GetObjectData(objectID)->equipmentDatas = {
        EquipmentData(P_Equipment{.id = pieceID, .open = isOpen ? "OPEN" : "", .count = collected})};
  }

  Ref<UICard> card;
};

TEST_F(Card, SidesAndNameColourFollowTheKindAndAnUnknownKindKeepsThem) {
  struct Case {
    std::string id, face, back, color;
  };
  // The order matters: Q999 is of no known kind and must still show what the K002 row just before
  // it set.
  const Case cases[] = {
      {"C002_C1", "Card_C_Front", "Card_C_Back", "5033BEFF"},
      {"R002_C1", "Card_RP_Front", "Card_RP_Back", "2045A7FF"},
      {"P002_C1", "Card_P_Front", "Card_P_Back", "0A5659FF"},
      {"K002_C1", "Card_RL_Front", "Card_RL_Back", "1C507AFF"},
      {"Q999_C1", "Card_RL_Front", "Card_RL_Back", "1C507AFF"},
      {"C002_ACC1", "Card_Acc_Front", "Card_Acc_Back", "FFFFFF"},
  };
  for (const Case& c : cases) {
    // Turned on before each refresh, so that finding it off afterwards shows that the refresh
    // itself hid it.
    card->sprCover->SetActive(true);
    card->RefreshDataForCostume(c.id);
    EXPECT_EQ(card->sprBackground->SpriteName(), c.face) << c.id;
    EXPECT_EQ(card->sprCover->SpriteName(), c.back) << c.id;
    EXPECT_EQ(card->lblName->color, Color::FromHex(c.color)) << c.id;
    EXPECT_FALSE(card->sprCover->IsActiveSelf()) << c.id;
  }
}

TEST_F(Card, AnObjectNotOwnedCountsTowardsTenAndAnOwnedOneTowardsItsNextStep) {
  const auto object = GameData::Get().GetObjectData("C003");
  object->isOpen = false;
  card->RefreshData(object);
  EXPECT_TRUE(card->sprLock->IsActiveSelf());
  // The text drops the fraction while the slider keeps it: 7.6 of 10 reads "7/10" but fills 0.76.
  card->RefreshCardExp(7.6f);
  EXPECT_EQ(card->lblExp->Text(), "7/10");
  EXPECT_FLOAT_EQ(card->sldExp->Value(), 0.76f);

  object->isOpen = true;
  object->level = 4;
  object->equipmentLevel = 2;
  object->cardCount = 1;
  card->RefreshData(object);
  EXPECT_FALSE(card->sprLock->IsActiveSelf());
  // The label shows both levels added together: 4 + 2 = 6.
  EXPECT_EQ(card->lblLevel->Text(), "6");
  EXPECT_EQ(card->lblExp->Text(), "1/" + std::to_string(object->GetRequireCardCount()));
  // Counts of thousands are written as they stand.
  card->RefreshCardExp(1234);
  EXPECT_EQ(card->lblExp->Text(), "1234/" + std::to_string(object->GetRequireCardCount()));
  card->RefreshCardAcquireCount(1500);
  EXPECT_EQ(card->lblAcquireCount->Text(), "x1500");
  EXPECT_TRUE(card->objObject->IsActiveSelf());
  EXPECT_FALSE(card->objEquipment->IsActiveSelf());
}

TEST_F(Card, ACardTurnsFaceDownAndUpWithOrWithoutItsInformation) {
  card->RefreshDataForTodayShop("C002");
  card->SetCoverSide();
  EXPECT_TRUE(card->IsCoverSide());
  EXPECT_FALSE(card->body->IsActiveSelf());
  // Made transparent first, so that an alpha of 1 afterwards can only come from turning the card
  // face up.
  card->sprBackground->SetAlpha(0);
  card->SetInfoSide(true);
  EXPECT_FALSE(card->IsCoverSide());
  EXPECT_EQ(card->sprBackground->Alpha(), 1);
  EXPECT_FALSE(card->infoBody->IsActiveSelf());
  card->SetInfoSide(false);
  EXPECT_TRUE(card->infoBody->IsActiveSelf());
}

TEST_F(Card, APieceShowsItsStageOnAGaugeOfItsLengthAndALockedOneOnlyItsLock) {
  // Nine cards in all: two stages done, three towards the next.
  GivePiece("C002", "C002_ACC1", true, 9);
  card->RefreshDataForEquipment("C002_ACC1");
  EXPECT_FALSE(card->objObject->IsActiveSelf());
  EXPECT_EQ(card->lblEquipmentLevel->Text(), "2");
  EXPECT_TRUE(card->lblEquipmentLevel->IsActiveSelf());
  EXPECT_EQ(card->sprEquipmentGauge->GetNode().LocalPosition().x, -67);
  EXPECT_EQ(card->sprEquipmentGaugeBg->SpriteName(), "Common_Bg_Equipment_4");
  EXPECT_EQ(card->sprEquipmentGauge->SpriteName(), "Common_Gauge_Equipment_3");
  // The count label reads one piece, not the nine cards collected.
  EXPECT_EQ(card->lblAcquireCount->Text(), "x1");

  // The same card is refreshed again, so the gauge and level shown for the open piece must be
  // actively hidden. The lock is drawn by the gauge's background, which therefore stays on.
  GivePiece("C002", "C002_ACC1", false, 0);
  card->RefreshDataForEquipment("C002_ACC1");
  EXPECT_TRUE(card->sprEquipmentGaugeBg->IsActiveSelf());
  EXPECT_EQ(card->sprEquipmentGaugeBg->SpriteName(), "Common_Icon_Lock07");
  for (const auto& hidden : {Ref<Widget>(card->sprEquipmentGauge), Ref<Widget>(card->lblEquipmentLevel),
                             Ref<Widget>(card->lblEquipmentMax)}) {
    EXPECT_FALSE(hidden->IsActiveSelf());
  }
}

TEST(CardLayouts, PlaceAPictureByItsUseAndReadBadNumbersAsZero) {
  const World world;
  // After the id come groups of x, y and scale, one group for each use: CARD, POPUP_UNLOCK,
  // SELECT_BOX, COSTUME. The word "big" stands where CARD's scale belongs and reads as 0.
  LoadRealTables({{"card_trans", {"X001_C1|0.2|-0.9|big|1|2|0.5|3|4|40|5|6|0.7"}}});
  const UICardTransData* row = Tables().GetUICardTransData("X001_C1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetPosition("CARD"), Vec3(0.2f, -0.9f, 0));
  EXPECT_EQ(row->GetScale("CARD"), Vec3(0));
  EXPECT_EQ(row->GetPosition("POPUP_UNLOCK"), Vec3(1, 2, 0));
  EXPECT_EQ(row->GetScale("SELECT_BOX"), Vec3(40));
  EXPECT_EQ(row->GetScale("COSTUME"), Vec3(0.7f));
  // Uses are matched by exact case. An unmatched one gives position 0 but scale 1, unlike an
  // unreadable number, which gives scale 0.
  EXPECT_EQ(row->GetPosition("card"), Vec3(0));
  EXPECT_EQ(row->GetScale("card"), Vec3(1));
  EXPECT_EQ(Tables().GetUICardTransData("X002_C1"), nullptr);
}

}  // namespace
}  // namespace tambrel
