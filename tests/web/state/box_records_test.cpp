/*
 * Parses price texts, box result texts and box rows, and works out the odds that a box shows. The
 * parsing tests need nothing but the text, though building a result can also add to the store's
 * list of new equipment. The odds test first fills the tables and the store, because BoxOdds
 * combines the two: the tables give the chances and the store gives the objects that share them.
 */
#include <gmock/gmock.h>

#include "core/web/state/open_box_result_data.h"
#include "core/web/state/prob_info_data.h"
#include "record_fixture.h"
#include "records/offer_payloads.h"
#include "records/tables/price_data.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using BoxRecords = RecordTest;

// Matches an odds line by id and percentage, with a float tolerance, and leaves its third field
// unchecked.
auto Line(const char* id, float percent) { return FieldsAre(id, testing::FloatEq(percent), testing::_); }

TEST_F(BoxRecords, APriceTextGivesItsTypeAndValueAndOnlyTheServersFormKnowsTheMarks) {
  // A type needs a colon after it: "RUBY" alone gives none. A value that is no number counts as 0,
  // and "GOLD:5:9" stops at the second colon. The marks are case-sensitive, so "free" is not FREE.
  const struct {
    const char* text;
    const char* type;
    int value;
    bool isFree, isSoldOut;
  } cases[] = {
      {"RUBY:30", "RUBY", 30, false, false}, {"RUBY:abc", "RUBY", 0, false, false},
      {"RUBY", "", 0, false, false},         {"GOLD:5:9", "GOLD", 5, false, false},
      {"FREE", "", 0, true, false},          {"SOLD_OUT", "", 0, false, true},
      {"free", "", 0, false, false},         {"", "", 0, false, false},
  };
  for (const auto& [text, type, value, isFree, isSoldOut] : cases) {
    SCOPED_TRACE(text);
    const PriceData offered = PriceData::FromServer("RUBYBOX", {.price = text, .product = "RUBY:10", .text = "+5%"});
    EXPECT_EQ(std::tie(offered.priceData, offered.priceType, offered.priceValue), std::tuple(text, type, value));
    EXPECT_EQ(std::tie(offered.isFree, offered.isSoldOut), std::tie(isFree, isSoldOut));
    EXPECT_EQ(std::tie(offered.id, offered.product, offered.text), std::tuple("RUBYBOX", "RUBY:10", "+5%"));
    EXPECT_TRUE(offered.isPurchase);

    const PriceData written = PriceData::FromText(text);
    EXPECT_EQ(std::tie(written.priceData, written.priceType, written.priceValue), std::tuple(text, type, value));
    // The same texts read with FromText set neither flag, even for "FREE" and "SOLD_OUT".
    EXPECT_FALSE(written.isFree || written.isSoldOut);
  }

  EXPECT_EQ(PriceData::Of("CRYSTAL", 0).priceData, "CRYSTAL:0");
  EXPECT_EQ(PriceData::Of("GOLD", -500).priceData, "GOLD:-500");
  const PriceData ad = PriceData::ForAd("CARD:C001*1");
  // An ad offer shows the text "FREE" but is not flagged as free, so code must test isAd for it.
  EXPECT_TRUE(ad.isAd && !ad.isFree && ad.priceType.empty());
  EXPECT_EQ(std::tie(ad.priceData, ad.product, ad.text), std::tuple("AD", "CARD:C001*1", "FREE"));
}

TEST_F(BoxRecords, AResultTextGivesItsKindCountsAndFlag) {
  // The id follows the @, the count gained follows the star and the new total follows the equals
  // sign.
  const OpenBoxResultData cards("2@C007*10=40#NEW");
  EXPECT_EQ(std::tie(cards.id, cards.acquireCount, cards.totalCount), std::tuple("C007", 10, 40));
  EXPECT_TRUE(cards.isNew && cards.IsCharacterCard() && !cards.isCostume);

  const OpenBoxResultData costume("1@R002_C2#CRYSTAL*12=7");
  EXPECT_TRUE(costume.isCostume && costume.IsRideCard() && costume.isCrystal);
  // With the crystal mark the number after the star counts crystals: 12 here.
  EXPECT_EQ(costume.crystalCount, 12);

  // Near misses: no number and @ in front, no id, a lower-case mark, and an equipment suffix,
  // which does not make a costume.
  for (const char* text : {"", "C007#NEW", "1@#CRYSTAL", "1@P001*3#new", "1@C001_ACC1"}) {
    const OpenBoxResultData plain(text);
    EXPECT_FALSE(plain.isNew || plain.isCrystal || plain.isCostume || plain.acquireCount || plain.IsRareCard()) << text;
  }
}

TEST_F(BoxRecords, NewEquipmentIsNotedOnce) {
  // Building the object is what notes the equipment, so the temporaries can be dropped at once.
  // The second text repeats an id, the third lacks the mark and the fourth is no equipment.
  for (const char* text : {"1@C001_ACC1#NEW", "2@C001_ACC1#NEW", "3@C001_ACC2", "4@C002#NEW"}) OpenBoxResultData{text};
  EXPECT_THAT(store.newEquipmentList, ElementsAre("C001_ACC1"));
}

TEST_F(BoxRecords, ARowSumsUpWhatItGives) {
  const BoxInfoData box{
      .objectCard = 5, .costumeslot1 = 50, .equipment1 = 15, .cardProb = {"C001#two", "R003#1", "P001"}};
  EXPECT_EQ(box.GetObjectCardCount(), 6);
  // equipment1 counts tenths of a percent, so 15 gives 1.5 and 20 gives 2 without a decimal;
  // equipment2 is a plain count.
  EXPECT_EQ(box.GetEquipmentCountString(), "1.5 %");
  EXPECT_EQ(BoxInfoData{.equipment1 = 20}.GetEquipmentCountString(), "2 %");
  EXPECT_EQ(BoxInfoData{.equipment2 = 3}.GetEquipmentCountString(), "x3");
  // The card passed in comes before the row's own. What follows the # is kept as text, so "two"
  // survives, and a card without one gets an empty text.
  EXPECT_THAT(BoxOdds::FixedCards(box, "C002#500"), ElementsAre(FieldsAre("C002", "500"), FieldsAre("C001", "two"),
                                                                FieldsAre("R003", "1"), FieldsAre("P001", "")));

  // A row keeps the first costume put on it; a copy of the row takes its own, and the original none.
  BoxInfoData first = box;
  first.AddCostumeProb("C001_C2#0.05");
  first.AddCostumeProb("C001_C3#0.5");
  EXPECT_FLOAT_EQ(first.GetCostumeProb(), 10);
  BoxInfoData second = box;
  second.AddCostumeProb("R001_C2#0.2");
  // The fraction 0.2 is given as 20 percent.
  EXPECT_THAT(BoxOdds::ConfirmedCostumes(second), ElementsAre(Line("R001_C2", 20)));
  EXPECT_TRUE(box.costumeProb.empty());
}

TEST_F(BoxRecords, OddsAreSharedOutOverTheStoresObjectsBestFirst) {
  UseTables(
      {{"objcardprob", R"({"0": ["CHARCARD", "40"], "1": ["RIDECARD", "30"]})"},
       {"costume", R"({"0": ["C002_C1", "", "", "0", "", "", "", "1"], "1": ["C002_C2", "", "", "1", "", "", "", "1"],
                             "2": ["R001_C2", "", "", "3", "", "", "", "1"]})"}});
  P_Character dressed;
  dressed.costume = {{{.id = "C002_C1"}, {.id = "C002_C2"}, {.id = "C002_C9"}}};
  dressed.equipment = {{{.id = "C002_ACC2"}, {.id = "C002_ACC1"}}};
  P_Ride ride;
  ride.costume = {{{.id = "R001_C2"}}};
  store.ParseCharacterDatas({{"C002", dressed}, {"C001", {}}});
  store.ParseRideDatas({{"R001", ride}});
  store.ParsePetDatas({{"P001", {}}});

  // The 40 for characters is split over two, 20 each, and the single ride takes its whole 30.
  // Equal shares go by id although C002 was handed in first. The pet has no row in the table and
  // gets no line.
  EXPECT_THAT(BoxOdds::Cards(), ElementsAre(Line("R001", 30), Line("C001", 20), Line("C002", 20)));
  // The weights 1 and 3 add up to 4, giving 25 and 75 percent. C002_C1 has weight 0 and C002_C9
  // has no row, so both are left out.
  EXPECT_THAT(BoxOdds::Costumes(), ElementsAre(Line("R001_C2", 75), Line("C002_C2", 25)));
  EXPECT_THAT(BoxOdds::Equipment(), ElementsAre(Line("C002_ACC1", 20), Line("C002_ACC2", 20)));
  // The kinds come from the card rows, with CHARCARD and RIDECARD renamed; the values stay text.
  EXPECT_THAT(BoxOdds::EquipmentKinds(), ElementsAre(FieldsAre("CHARACC", "40"), FieldsAre("RIDEACC", "30")));
}

}  // namespace
}  // namespace tambrel
