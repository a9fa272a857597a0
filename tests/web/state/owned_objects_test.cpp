/*
 * Checks what a signed-in sample player owns: characters, costumes, equipment, play settings and
 * costume collections. The fixture signs the player in with a few small tables, and most expected
 * numbers can be worked out from their rows, so a changed row needs its expectations recalculated.
 * Tests of a single object build it from JSON or from fields, while tests of the player's holdings
 * change the shared GameData through state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/resources/text_data_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/json_record.h"
#include "engine/scene/world.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class OwnedObjectsTest : public testing::Test {
 protected:
  static ObjectBaseData Object(std::string_view json) { return {"C001", FromJson<P_ObjBase>(json).value()}; }

  // Declared before state: members are initialised in order, so the world exists by the time the
  // player signs in.
  World world;
  GameData& state = SignInSamplePlayer({
      {"objlevelup", {"2|GOLD:100", "3|GOLD:200", "4|GOLD:300", "5|GOLD:400", "6|GOLD:500"}},
      {"objawake", {"30|3|GOLD:1"}},
      {"object_ability", {"C001|DASH|DASH,A:5|DASH,A:5,GLIDE||||A:1|B:2|C:3"}},
      {"skill", {"DASH|3|4", "GLIDE|7"}},
      {"costumecollection", {"X1|C001", "X2|C001", "Y1|R001"}},
  });
};

TEST_F(OwnedObjectsTest, TheSamplePlayerOwnsTheWholeCastAndFindsItByAnyId) {
  EXPECT_EQ(state.characterDataList.size(), 8u);
  for (const std::string& code : state.CurPlaySetting().GetPlaySettingCodes()) {
    ASSERT_TRUE(state.GetObjectData(code)) << code;
    EXPECT_EQ(state.GetObjectData(code)->GetCurrentSelectedCostume(), code);
    EXPECT_TRUE(state.GetCostumeData(code)) << code;
  }
  for (const char* stranger : {"", "X001", "C999_C1"}) EXPECT_FALSE(state.GetCostumeData(stranger));
}

// Level 0 keeps an object closed even when its record says OPEN, and one that is already open
// cannot be opened again, however many cards it has.
TEST_F(OwnedObjectsTest, IsOpenOnlyFromLevelOneAndOpenableFromTenCards) {
  EXPECT_FALSE(Object(R"({"open":"OPEN","level":0})").isOpen);
  EXPECT_FALSE(Object(R"({"objCount":9})").IsOpenable());
  EXPECT_TRUE(Object(R"({"objCount":10})").IsOpenable());
  EXPECT_FALSE(Object(R"({"open":"OPEN","level":1,"objCount":10})").IsOpenable());
}

// The result is the level reached, not the number of steps. Levels 2 and 3 cost 2 + 3 cards and
// 100 + 200 gold, so 4 cards or 299 gold stop at level 2. Without an awakening level 3 is the
// limit; one awakening raises it to 5.
TEST_F(OwnedObjectsTest, LevelsAsFarAsGoldCardsAndAwakeningsAllow) {
  const struct {
    int gold, cards, awakenings, reached;
  } kCases[] = {{99, 99, 0, 1}, {100, 2, 0, 2}, {299, 99, 0, 2}, {9999, 4, 0, 2}, {9999, 99, 0, 3}, {9999, 99, 1, 5}};
  for (const auto& [gold, cards, awakenings, reached] : kCases) {
    state.gold = gold;
    const ObjectBaseData object("C001", {.level = 1, .objCount = cards, .awakenCount = awakenings});
    EXPECT_EQ(object.GetPossibleLevelUpCount(), reached) << gold << " gold, " << cards << " cards";
  }
  EXPECT_EQ(Object(R"({"level":2})").GetRequireCardCount(), 3);
  // At level 3 the next step is the awakening, so its 30 cards are asked for instead of the 4 of
  // level 4.
  EXPECT_EQ(Object(R"({"level":3})").GetRequireCardCount(), 30);
  EXPECT_EQ(Object(R"({"level":3})").GetAcquirableCardCount(), 4 + 5 + 30);
}

TEST_F(OwnedObjectsTest, SaysWhatALevelOrAnAwakeningAdds) {
  Assets::Current().MountFiles({{"data_text_en.txt", R"({"name":["ID","en"], "1":["DESC_A","a {0}"],
      "2":["DESC_B","b {0}"], "3":["DESC_C","c {0}"], "4":["DESC_DASH","dash {0} {1}"], "5":["DESC_GLIDE","glide {0}"]})"}});
  // Read after the mount, so that the descriptions come from the file above.
  TextDataManager::ReadText();
  const ObjectBaseData object = Object(R"({"level":3})");
  EXPECT_EQ(object.GetIncreasedAbilityDesc(3), "a 2");
  EXPECT_EQ(object.GetIncreasedAbilityDesc(10), "b 10");
  EXPECT_EQ(object.GetIncreasedAbilityDesc(15), "c 6");
  EXPECT_EQ(Object(R"({"awakenCount":5})").GetIncreasedAbilityDesc(15), "");
  EXPECT_EQ(object.GetActiveSkillDesc(), "dash 3 4");
  // An awakening describes what its column adds to the one before: the first adds A:5, the second
  // GLIDE, whose 7 comes from the skill table. The fifth column is blank and gives no text.
  EXPECT_EQ(object.GetIncreasedAwakeDesc(1), "a 7");
  EXPECT_EQ(object.GetIncreasedAwakeDesc(2), "glide 7");
  EXPECT_EQ(object.GetIncreasedAwakeDesc(5), "");
}

// The count starts again at each threshold: 5 cards are one awakening and 2 cards, 9 are two and
// 3. Totals outside the range, -1 and 11, give zeros.
TEST_F(OwnedObjectsTest, EquipmentAwakensAtThreeSixAndTenCards) {
  const struct {
    int cards, awakenings, count;
    bool isLevelUp;
  } kCases[] = {{-1, 0, 0, false}, {0, 0, 0, false}, {1, 0, 0, false},  {2, 0, 1, true},  {3, 1, 0, false},
                {5, 1, 2, true},   {9, 2, 3, true},  {10, 3, 0, false}, {11, 0, 0, false}};
  for (const auto& [cards, awakenings, count, isLevelUp] : kCases) {
    const EquipmentData piece({.count = cards});
    EXPECT_EQ(std::tuple(piece.awakeCount, piece.count, piece.IsLevelUp()), std::tuple(awakenings, count, isLevelUp))
        << cards;
  }
  // The open pieces add 2 and 5; a piece that is not open adds nothing, however many cards it has.
  EXPECT_EQ(Object(R"({"equipment":[{"open":"OPEN","count":3},{"open":"OPEN","count":6}]})").equipmentLevel, 7);
  EXPECT_EQ(Object(R"({"equipment":[{"open":"OPEN","count":3},{"count":6}]})").equipmentLevel, 2);
}

TEST_F(OwnedObjectsTest, WearsTheTeamsCostumeOrElseTheFirst) {
  const ObjectBaseData object = Object(R"({"costume":[{"id":"C001_C3"}],"selectCostume":["C001_C2",""]})");
  EXPECT_EQ(object.GetSelectedCostume(0), "C001_C2");
  // An empty entry and a team index outside the list both fall back to the first owned costume.
  for (const int team : {-1, 1, 2}) EXPECT_EQ(object.GetSelectedCostume(team), "C001_C3");
  // With no costume in the record, the selection is passed over for the base costume.
  EXPECT_EQ(Object(R"({"selectCostume":["C001_C2"]})").GetSelectedCostume(0), "C001_C1");

  state.SetRideCostumes("R002_C2");
  EXPECT_EQ(state.GetRideCostumeCode("R002"), "R002_C2");
  state.SetRideCostumes("");
  EXPECT_EQ(state.GetRideCostumeCode("R002"), "R002_C1");
}

TEST_F(OwnedObjectsTest, TheRelayIsNeverTheTeamsOwnCharacter) {
  PlaySetting team;
  state.characterDataList.resize(3);
  // Repeated because the draw is random: a uniform pick among all three would avoid the team's own
  // character 20 times in about 0.03% of runs.
  for (int draw = 0; draw < 20; ++draw) {
    team.SetRandomRealyChar();
    EXPECT_THAT(team.relayChar, AnyOf("C002_C1", "C003_C1"));
  }
  state.characterDataList.resize(1);
  team.SetRandomRealyChar();
  EXPECT_EQ(team.relayChar, "");

  state.ParsePlaySettingDatas(std::nullopt, 2);
  EXPECT_THAT(state.CurPlaySetting().GetPlaySettingCodes(), IsEmpty());
}

// A single entry changes a collection already held, so Y1 alone adds nothing. Two or more replace
// the list, which is why X1 is gone at the end.
TEST_F(OwnedObjectsTest, OneCollectionIsAnUpdateAndSeveralAreTheWholeState) {
  const auto isReceptible = [](bool value) { return testing::Property(&CostumeCollectionData::IsReceptible, value); };
  state.ParseCostumeCollectionDatas({{"X1", {.goal = 2}}, {"X2", {.goal = 3}}, {"UNKNOWN", {}}});
  state.ParseCostumeCollectionDatas({{"X2", {.reward = "RUBY:5", .prog = 3, .goal = 3}}});
  state.ParseCostumeCollectionDatas({{"Y1", {}}});
  EXPECT_THAT(state.GetCostumeCollectionDatas("C001"), ElementsAre(isReceptible(false), isReceptible(true)));
  EXPECT_THAT(state.GetCostumeCollectionDatas("R001"), IsEmpty());

  state.ParseCostumeCollectionDatas({{"X2", {.reward = "RUBY:5;COMPLETE", .prog = 3, .goal = 3}}, {"Y1", {}}});
  EXPECT_THAT(state.GetCostumeCollectionDatas("C001"), ElementsAre(isReceptible(false)));
  EXPECT_THAT(state.GetCostumeCollectionDatas("R001"), ElementsAre(Field(&CostumeCollectionData::id, "Y1")));
}

}  // namespace
}  // namespace tambrel
