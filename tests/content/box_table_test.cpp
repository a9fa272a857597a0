#include <gtest/gtest.h>

#include <set>

#include "core/resources/game_tables.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "records/tables/box_codes.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// A box that a screen or the server names, without a row, would open to nothing and disclose nothing.
TEST(Content, EveryNamedBoxHasARowThatFitsTheCardScreen) {
  const World world;
  LoadRealTables();
  for (const std::string_view code : kShopBoxCodes) {
    const BoxInfoData* box = Tables().GetBoxInfoData(code);
    ASSERT_TRUE(box) << code << " has no row in the box table";
    // The card screen lays out ten results at most: one for each guaranteed object, costume and piece, and at least
    // one for the random cards.
    std::set<std::string> guaranteed;
    for (const std::string& entry : box->cardProb) guaranteed.insert(Split(entry, '#').front());
    const int results = static_cast<int>(guaranteed.size()) + (box->objectCard > 0 ? 1 : 0) +
                        (box->costumeslot1 > 0 ? 1 : 0) + static_cast<int>(box->costumeProb.size()) + box->equipment2 +
                        (box->equipment1 > 0 ? 1 : 0);
    EXPECT_LE(results, 10) << code;
  }
}

TEST(Content, TheCardOddsAreTheFourKindsSummingTo100) {
  const World world;
  LoadRealTables();
  const std::vector<ObjCardProbData>& rows = Tables().GetObjCardProbDatas();
  ASSERT_EQ(rows.size(), std::size(kCardKinds));
  float sum = 0;
  for (size_t index = 0; index < rows.size(); ++index) {
    EXPECT_EQ(rows[index].objType, kCardKinds[index]);
    sum += Util::ParseFloat(rows[index].probAbility);
  }
  EXPECT_FLOAT_EQ(sum, 100);
}

}  // namespace
}  // namespace tambrel
