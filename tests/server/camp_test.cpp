/*
 * Drives a real client through the camp's requests (unlocking, levelling and awakening objects,
 * buying and enchanting costumes, collections, teams and trial runs) and checks both the popups
 * and the state that come back. The usual path is to set the account up with Furnish, send one
 * request through web(), call Settle, then read Popups and state(). What state() holds is the
 * client's own copy, so a test that must prove what the server recorded calls SignIn before it
 * compares. Most prices, card counts and highest levels are read from Tables(), so expectations
 * follow the tables and not fixed numbers. Cases in a loop share one account, and what one case
 * sets is still there for the next, so their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/resources/game_tables.h"
#include "core/web/state/open_box_result_data.h"
#include "drive/account.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "server/game/calendar.h"
#include "server/game/game_content.h"
#include "support/faulty_wire.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the client was last told of the player's currencies and of one object.
struct Held {
  // Ruby is left out of the comparison; a test that cares about it reads it through Balance or
  // state().
  int gold, crystal;
  // All three are -1 when the client has no data for the object, which no owned object at level 1
  // or above can equal.
  int level, cards, awakenings;
  // The order is that of the object's costumeDatas, so two snapshots are equal only if the
  // costumes also come in the same order.
  std::string costumes;  // "C001_C2:1,C001_C3:0", those that are open.
  // Comparing whole snapshots lets one EXPECT_EQ show that neither the balances nor the object
  // moved.
  bool operator==(const Held&) const = default;
  // GoogleTest prints a failed comparison through this operator, so the message names the fields
  // instead of dumping bytes.
  friend std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << fmt::format("gold {} crystal {} level {} cards {} awakenings {} costumes {}", held.gold, held.crystal,
                              held.level, held.cards, held.awakenings, held.costumes);
  }
};

// Sets only the four members; whatever else PlaySetting holds keeps its default.
PlaySetting Team(std::string character, std::string ride, std::string pet, std::string capsule) {
  PlaySetting team;
  team.character = std::move(character);
  team.ride = std::move(ride);
  team.pet = std::move(pet);
  team.capsule = std::move(capsule);
  return team;
}

// The real client against the real server, on a clock that the test moves.
class CampTest : public ServedAccount {
 protected:
  // Connects during construction, because some tests read state() before they furnish anything. A
  // derived fixture passes true to have the wire between client and server that it can break.
  explicit CampTest(bool isBehindAWire = false) { Connect(isBehindAWire); }

  // Settings parted by spaces, any of them empty.
  void Furnish(const std::vector<std::string>& settings) {
    // Empty entries are dropped before joining, so a case without settings of its own adds no
    // stray space: {"gold=1", ""} becomes "gold=1".
    std::vector<std::string> given;
    std::ranges::copy_if(settings, std::back_inserter(given),
                         [](const std::string& setting) { return !setting.empty(); });
    // The base class takes the settings as one string. The using-declaration below keeps that
    // overload callable from the tests, since this one would otherwise hide it.
    ServedAccount::Furnish(Join(given, " "));
  }
  using ServedAccount::Furnish;

  // Takes a snapshot from the client's state, so it shows an answer only after Settle, and the
  // server's record only after SignIn.
  Held Of(const std::string& id) {
    const auto object = state().GetObjectData(id);
    if (!object) return {state().gold, state().crystal, -1, -1, -1, ""};
    std::vector<std::string> costumes;
    // Costumes that are not open are skipped, so a newly opened one shows up as an added entry,
    // such as "C005_C3:0" after the first awakening.
    for (const CostumeData& costume : object->costumeDatas) {
      if (costume.isOpen) costumes.push_back(fmt::format("{}:{}", costume.id, costume.level));
    }
    return {state().gold, state().crystal, object->level, object->cardCount, object->awakenCount, Join(costumes, ",")};
  }
  // Turns the results the client last received into short texts, in their order: a first copy of a
  // costume reads "C005_C3*1#NEW", and one that raised its level reads "C005_C3*1#LVUP".
  std::vector<std::string> Results() {
    std::vector<std::string> results;
    for (const auto& result : state().openBoxResultDatas) {
      results.push_back(fmt::format("{}*{}{}{}", result->id, result->acquireCount, result->isNew ? "#NEW" : "",
                                    result->isCostumeLevelUp ? "#LVUP" : ""));
    }
    return results;
  }
  // Looks a balance up by the currency name used in price texts, for tests that learn the currency
  // only from the table. An unknown name fails the test but lets it run on with 0; ADD_FAILURE is
  // used because a fatal ASSERT cannot stand in a function that returns a value.
  int Balance(std::string_view currency) {
    if (currency == "GOLD") return state().gold;
    if (currency == "RUBY") return state().ruby;
    if (currency == "CRYSTAL") return state().crystal;
    ADD_FAILURE() << "no balance " << currency;
    return 0;
  }
  // Belongs between a send and any look at popups or state; without it the test could read what
  // was there before the answer.
  void Settle() { client->Settle(); }

  // The row is that of the level the object has now: LevelUpPrice(1) pays for the step from 1 to
  // 2. The text form is returned because the request carries the price as text, for the server to
  // compare with its own.
  static std::string LevelUpPrice(int level) { return Tables().GetObjectLevelUpData(level)->priceData->priceData; }
  // Counts the awakenings already done, so AwakenPrice(0) pays for the first and AwakenPrice(1)
  // for the second.
  static std::string AwakenPrice(int awakenings) {
    return Tables().GetObjectAwakenData(awakenings)->priceData->priceData;
  }
  // The price depends on the costume's rarity and the level it has now, so EnchantPrice(costume,
  // 0) pays for reaching level 1.
  static std::string EnchantPrice(const std::string& costume, int level) {
    return Tables().GetCostumeLevelUpPriceData(Tables().GetCostumeDetailData(costume)->rarity, level)->priceData;
  }
  // A costume that is sold for a price, of an object that is owned from the start, and its price.
  static std::pair<std::string, std::string> PricedCostume() {
    for (const auto& [id, row] : Tables().GetCostumeDetailDataDic()) {
      // The fourth character limits the choice to objects up to C004; C005 is locked at the start.
      // The prefix is tested first, so id[3] is read only when the id has at least three
      // characters before it.
      if (row.priceData && id.starts_with("C00") && id[3] <= '4') return {id, row.priceData->priceData};
    }
    // The failure is not fatal, so the caller goes on with two empty strings.
    ADD_FAILURE() << "no costume of a starter is sold";
    return {};
  }
};

TEST_F(CampTest, AnObjectIsUnlockedLevelledAndAwakenedForItsCardsAndPrice) {
  Furnish("cards=C005:12 gold=100000");
  web().SendUnlockObject(ObjType::CHAR, "C005", "GOLD:1000", {});
  Settle();
  // The unlock takes 10 of the 12 cards and 1000 of the 100000 gold, which leaves 2 and 99000. The
  // object starts at level 1 in its first costume, and the 100 crystal of a new account are
  // untouched.
  EXPECT_EQ(Of("C005"), (Held{99'000, 100, 1, 2, 0, "C005_C1:0"}));

  web().SendObjectLevelUp("C005", LevelUpPrice(1), {});
  Settle();
  // Only the 2 cards left by the unlock are there to pay with, so the first row may not ask for
  // more than that.
  const int levelUpCards = Tables().GetObjectLevelUpData(1)->requireCardCount;
  const int levelUpGold = Tables().GetObjectLevelUpData(1)->priceData->priceValue;
  EXPECT_EQ(Of("C005"), (Held{99'000 - levelUpGold, 100, 2, 2 - levelUpCards, 0, "C005_C1:0"}));

  // At the first awakening's level it awakens, and is given its awakening costume; the next raises that costume.
  const ObjectAwakenData& first = *Tables().GetObjectAwakenData(0);
  // Row 0 describes the first awakening and row 1 the second, by the number already done.
  const ObjectAwakenData& second = *Tables().GetObjectAwakenData(1);
  // One card more than needed is given, so the single card expected below shows that the awakening
  // took exactly its price.
  Furnish(fmt::format("objlevel=C005:{} cards=C005:{}", first.requireLevel, first.requireCardCount + 1));
  // Read again here because the earlier steps have spent gold and this Furnish does not set it.
  const int gold = state().gold;
  web().SendObjectAwaken("C005", AwakenPrice(0), {});
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(Results(), ElementsAre("C005_C3*1#NEW"));
  EXPECT_EQ(Of("C005"),
            (Held{gold - first.priceData->priceValue, 100, first.requireLevel, 1, 1, "C005_C1:0,C005_C3:0"}));

  // Raises the level and cards only; the one awakening already made stays on the account, which is
  // why AwakenPrice(1) is the right price next.
  Furnish(fmt::format("objlevel=C005:{} cards=C005:{}", second.requireLevel, second.requireCardCount));
  web().SendObjectAwaken("C005", AwakenPrice(1), {});
  Settle();
  // The second awakening gives the same costume. As it is already open, its level goes from 0 to 1
  // and the result is marked as a level-up, not as new.
  EXPECT_THAT(Results(), ElementsAre("C005_C3*1#LVUP"));
  EXPECT_EQ(Of("C005").costumes, "C005_C1:0,C005_C3:1");
  EXPECT_EQ(Of("C005").awakenings, 2);
}

// Each case starts from a rich account; a refusal is a popup, and the client's balances and object stay as they were.
TEST_F(CampTest, AnObjectStepThatDoesNotFitIsRefusedAndSpendsNothing) {
  // Level rows are counted from 1, so the row count is also the highest level. Awakening rows are
  // counted from 0, so the last one is awakenings - 1.
  const int highest = Tables().GetObjectLevelUpDataCount();
  const int awakenings = Tables().GetObjectAwakenDataCount();
  const int firstAwakening = Tables().GetObjectAwakenData(0)->requireLevel;
  // The account's settings are added to the common ones, and object names the one whose snapshot
  // must not change.
  struct Case {
    std::string account;
    std::string object;
    std::function<void(WebServer&)> send;
    std::string popup;
  };
  // These helpers capture by copy because the returned function runs long after the helper's own
  // parameters are gone.
  const auto unlock = [](ObjType type, std::string id, std::string price) {
    return [=](WebServer& web) { web.SendUnlockObject(type, id, price, {}); };
  };
  const auto levelUp = [](std::string id, std::string price) {
    return [=](WebServer& web) { web.SendObjectLevelUp(id, price, {}); };
  };
  const auto awaken = [](std::string id, std::string price) {
    return [=](WebServer& web) { web.SendObjectAwaken(id, price, {}); };
  };
  // Each case misses one condition, often by the smallest step: 9 cards where 10 are needed, or
  // 999 gold for a price of 1000. Levels stay on the account from case to case, so the case that
  // relies on C001 still being at level 1 has to come before the first that sets objlevel=C001.
  const Case cases[] = {
      {"cards=C005:9", "C005", unlock(ObjType::CHAR, "C005", "GOLD:1000"), "TEXT_SERVER_CAMP_NOT_ENOUGH_CARDS"},
      {"cards=C005:10 gold=999", "C005", unlock(ObjType::CHAR, "C005", "GOLD:1000"), "TEXT_SERVER_CAMP_CANNOT_AFFORD"},
      {"cards=C005:10", "C005", unlock(ObjType::CHAR, "C005", "GOLD:900"), "TEXT_SERVER_CAMP_PRICE_CHANGED"},
      {"cards=C005:10", "C005", unlock(ObjType::CHAR, "C005", "GOLD:1000,RUBY:0"), "TEXT_SERVER_CAMP_PRICE_CHANGED"},
      {"cards=C005:10", "C005", unlock(ObjType::RIDE, "C005", "GOLD:1000"), "TEXT_SERVER_CAMP_UNKNOWN"},
      {"cards=C001:10", "C001", unlock(ObjType::CHAR, "C001", "GOLD:1000"), "TEXT_SERVER_CAMP_OWNED"},
      {"", "C001", unlock(ObjType::CHAR, "C099", "GOLD:1000"), "TEXT_SERVER_CAMP_UNKNOWN"},
      {"", "C001", unlock(ObjType::NONE, "", "GOLD:1000"), "TEXT_SERVER_CAMP_UNKNOWN"},
      {"cards=C005:50", "C005", levelUp("C005", LevelUpPrice(1)), "TEXT_SERVER_CAMP_LOCKED"},
      {"cards=C001:0", "C001", levelUp("C001", LevelUpPrice(1)), "TEXT_SERVER_CAMP_NOT_ENOUGH_CARDS"},
      // The price of the level before: an answer that was missed, or a table that changed.
      {"objlevel=C001:3 cards=C001:50", "C001", levelUp("C001", LevelUpPrice(2)), "TEXT_SERVER_CAMP_PRICE_CHANGED"},
      {fmt::format("objlevel=C001:{} cards=C001:50", firstAwakening), "C001", levelUp("C001", LevelUpPrice(5)),
       "TEXT_SERVER_CAMP_AWAKEN_FIRST"},
      {fmt::format("objlevel=C001:{} awaken=C001:{} cards=C001:500", highest, awakenings), "C001",
       levelUp("C001", LevelUpPrice(highest)), "TEXT_SERVER_CAMP_HIGHEST_LEVEL"},
      {fmt::format("objlevel=C001:{} cards=C001:50", firstAwakening - 1), "C001", awaken("C001", AwakenPrice(0)),
       "TEXT_SERVER_CAMP_LEVEL_TOO_LOW"},
      {fmt::format("objlevel=C001:{} cards=C001:1", firstAwakening), "C001", awaken("C001", AwakenPrice(0)),
       "TEXT_SERVER_CAMP_NOT_ENOUGH_CARDS"},
      {fmt::format("objlevel=C001:{} cards=C001:50", firstAwakening), "C001", awaken("C001", AwakenPrice(1)),
       "TEXT_SERVER_CAMP_PRICE_CHANGED"},
      {fmt::format("objlevel=C001:{} awaken=C001:{} cards=C001:500", highest, awakenings), "C001",
       awaken("C001", AwakenPrice(awakenings - 1)), "TEXT_SERVER_CAMP_HIGHEST_AWAKENING"},
      {"cards=C005:50", "C005", awaken("C005", AwakenPrice(0)), "TEXT_SERVER_CAMP_LOCKED"},
  };
  for (const Case& refused : cases) {
    // Resetting C001's awakenings undoes the cases that set them to the highest. The case's own
    // settings come last, so its gold=999 replaces the common gold=100000.
    Furnish({"gold=100000 awaken=C001:0", refused.account});
    const Held before = Of(refused.object);
    refused.send(web());
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("popup " + refused.popup)) << refused.account << ' ' << refused.popup;
    // Replaces the client's copy with the server's record; without it the comparison would only
    // show that the client was told of no change.
    SignIn();
    EXPECT_EQ(Of(refused.object), before) << refused.account << ' ' << refused.popup;
  }
}

TEST_F(CampTest, ACostumeIsBoughtAndEnchantedOnlyAtItsPriceAndLevel) {
  const auto [costume, price] = PricedCostume();
  const std::string object = ObjectOf(costume);
  // All three currencies are given because the table decides which one the costume is sold for.
  Furnish("gold=1000000 crystal=100000 ruby=100000");
  Held before = Of(object);
  web().SendOpenCostume(costume, price, {});
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  // Looks for a part of the text, since the object wears other costumes too; ":0" is the level of
  // a costume just bought.
  EXPECT_THAT(Of(object).costumes, testing::HasSubstr(costume + ":0"));

  // Enchanted to level 1; a second request for level 1 comes too late, and one for level 3 too early.
  web().SendCostumeLvUp(costume, EnchantPrice(costume, 0), 1, {});
  Settle();
  EXPECT_THAT(Of(object).costumes, testing::HasSubstr(costume + ":1"));
  before = Of(object);
  // The costume is at level 1, so 2 is the only level that may be asked for. The price sent is the
  // right one for that step, which leaves the level as the sole reason to refuse.
  for (const int level : {1, 3}) {
    web().SendCostumeLvUp(costume, EnchantPrice(costume, 1), level, {});
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CAMP_CHANGED")) << level;
    EXPECT_EQ(Of(object), before);
  }

  struct Case {
    std::string account;
    std::function<void(WebServer&)> send;
    std::string popup;
  };
  // Price rows are counted from 0, so the number of rows is also the highest level: with 5 rows,
  // row 4 pays for the step from 4 to 5.
  const int lastLevel = Tables().GetCostumeLevelUpPriceDataCount(Tables().GetCostumeDetailData("C001_C2")->rarity);
  // The cases without settings come first because they need C001_C2 still closed; the later ones
  // open it, and it stays open. The last case names it without a level, which puts it back to 0
  // after the case that raised it to the highest.
  const Case cases[] = {
      {"", [&](WebServer& web) { web.SendOpenCostume(costume, price, {}); }, "TEXT_SERVER_CAMP_OWNED"},
      {"", [](WebServer& web) { web.SendOpenCostume("C099_C2", "GOLD:1", {}); }, "TEXT_SERVER_CAMP_UNKNOWN"},
      {"", [](WebServer& web) { web.SendOpenCostume("_C2", "GOLD:1", {}); }, "TEXT_SERVER_CAMP_UNKNOWN"},
      {"", [](WebServer& web) { web.SendOpenCostume("C001_C1", "", {}); }, "TEXT_SERVER_CAMP_UNKNOWN"},
      {"", [](WebServer& web) { web.SendOpenCostume("C001_C9", "GOLD:1", {}); }, "TEXT_SERVER_CAMP_UNKNOWN"},
      // A costume that boxes give, and that has no price.
      {"", [](WebServer& web) { web.SendOpenCostume("C001_C2", "GOLD:1", {}); }, "TEXT_SERVER_CAMP_NO_PRICE"},
      {"", [&](WebServer& web) { web.SendCostumeLvUp("C001_C2", EnchantPrice("C001_C2", 0), 1, {}); },
       "TEXT_SERVER_CAMP_COSTUME_LOCKED"},
      {"costumes=C005_C2", [&](WebServer& web) { web.SendCostumeLvUp("C005_C2", EnchantPrice("C005_C2", 0), 1, {}); },
       "TEXT_SERVER_CAMP_LOCKED"},
      {"costumes=C001_C2", [&](WebServer& web) { web.SendCostumeLvUp("C001_C2", "GOLD:1", 1, {}); },
       "TEXT_SERVER_CAMP_PRICE_CHANGED"},
      {fmt::format("costumes=C001_C2:{}", lastLevel),
       [&](WebServer& web) {
         // The level asked for is the next one after the level held, so the request is refused for
         // passing the end of the table and not for skipping a level.
         web.SendCostumeLvUp("C001_C2", EnchantPrice("C001_C2", lastLevel - 1), lastLevel + 1, {});
       },
       "TEXT_SERVER_CAMP_HIGHEST_LEVEL"},
      {"costumes=C001_C2 crystal=0 gold=0",
       [&](WebServer& web) { web.SendCostumeLvUp("C001_C2", EnchantPrice("C001_C2", 0), 1, {}); },
       "TEXT_SERVER_CAMP_CANNOT_AFFORD"},
  };
  for (const Case& refused : cases) {
    if (!refused.account.empty()) Furnish(refused.account);
    // C001 is compared even when the request names another object; there it is the gold and
    // crystal in the snapshot that would show a charge.
    const Held held = Of("C001");
    refused.send(web());
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("popup " + refused.popup)) << refused.account << ' ' << refused.popup;
    SignIn();
    EXPECT_EQ(Of("C001"), held) << refused.popup;
  }
}

// Progress counts the costumes that an owned object wears; a reward is received once.
TEST_F(CampTest, ACostumeCollectionPaysOnceWhenItsGoalIsMet) {
  // Fatal, because the next lines take begin() of the dictionary, which must not be read when it
  // is empty.
  ASSERT_FALSE(state().costumeCollectionDataDic.empty());
  // Copies: every sign-in replaces the client's records.
  const std::string object = state().costumeCollectionDataDic.begin()->first;
  const CostumeCollectionData first = state().costumeCollectionDataDic.begin()->second.front();
  EXPECT_EQ(first.progress, 1) << object << " wears the costume that it comes in";
  EXPECT_FALSE(first.isCompleted);

  web().SendReceiveCostumeCollection(first.id, {});
  Settle();
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_COLLECTION_UNFINISHED"));

  // Gathers the object's costumes except the first, which it comes in and which the account step
  // refuses to set.
  std::vector<std::string> costumes;
  for (const auto& [id, row] : Tables().GetCostumeDetailDataDic()) {
    if (id.starts_with(object + "_") && id != object + "_C1") costumes.push_back(id);
  }
  Furnish("own=" + object + " costumes=" + Join(costumes, ","));
  // A reward may be crystal or something listed in the results, so the check below accepts either.
  const int crystal = state().crystal;
  web().SendReceiveCostumeCollection(first.id, {});
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  const CostumeCollectionData taken = state().GetCostumeCollectionDatas(object).front();
  EXPECT_TRUE(taken.isCompleted);
  // The added one is the first costume, which was left out of the list but counts as progress.
  EXPECT_EQ(taken.progress, static_cast<int>(costumes.size()) + 1);
  EXPECT_TRUE(!Results().empty() || state().crystal > crystal) << "the reward paid nothing";

  const Held before = Of(object);
  // The same collection again is refused as taken, an id that does not exist as unknown; after
  // both, the snapshot must be the one from before.
  for (const std::string& id : {first.id, std::string("NO_SUCH_COLLECTION")}) {
    web().SendReceiveCostumeCollection(id, {});
    Settle();
    EXPECT_THAT(Popups(),
                ElementsAre(id == first.id ? "popup TEXT_SERVER_COLLECTION_TAKEN" : "popup TEXT_SERVER_CAMP_UNKNOWN"));
  }
  SignIn();
  EXPECT_EQ(Of(object), before);
  EXPECT_TRUE(state().GetCostumeCollectionDatas(object).front().isCompleted);
}

// What the driver's account step sets for the camp is what the client is told at sign-in.
TEST_F(CampTest, TheAccountStepSetsCardsLevelsCostumesCollectionsAndTrials) {
  // C006_C3 is given without a level to show that it then opens at 0.
  Furnish(
      "cards=C006:7 objlevel=C006:12 awaken=C006:2 equipment=C006_ACC2:4 costumes=C006_C2:1,C006_C3 "
      "collections=C006_COLLECT2 trials=1");
  EXPECT_EQ(Of("C006"), (Held{state().gold, state().crystal, 12, 7, 2, "C006_C1:0,C006_C2:1,C006_C3:0"}));
  const auto& pieces = state().GetObjectData("C006")->equipmentDatas;
  // There are five pieces in order, so C006_ACC2 is at index 1.
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[1].totalCount, 4);
  EXPECT_TRUE(pieces[1].isOpen);
  const auto collections = state().GetCostumeCollectionDatas("C006");
  ASSERT_EQ(collections.size(), 2u);
  // The three are C006_C1, which the object comes in, and the two costumes set above. The first
  // collection can now be received, while the second was marked as received by the step itself.
  EXPECT_EQ(collections[0].progress, 3);
  EXPECT_TRUE(collections[0].IsReceptible());
  EXPECT_TRUE(collections[1].isCompleted);
  EXPECT_EQ(state().experienceCount, 1);

  for (const char* wrong : {"cards=C099:1", "objlevel=C001:0", "equipment=C001_ACCX:1", "equipment=C001_ACC1:11",
                            "costumes=C001_C1", "costumes=C001_C9", "collections=NONE"}) {
    EXPECT_ANY_THROW(Furnish(wrong)) << wrong;
    // Builds a new server in place of the one whose step threw, so that the next setting is tried
    // on an untouched account.
    server.emplace(Settings(0));
  }
}

// The camp's visit sends every team with the costumes chosen for each; an object not listed keeps its choice.
TEST_F(CampTest, TeamsWearTheCostumesThatTheCampChose) {
  Furnish("costumes=C001_C2,R002_C2");
  using Lists = WebServer::TeamCostumes;
  std::vector<P_PlaySetting> teams;
  for (const PlaySetting& team : state().playSettingList) teams.push_back(team.GetPlaySetting());
  teams[1].character = "C001_C2";
  // The outer list goes by team and the inner one holds that team's costumes, characters first and
  // rides in the next argument. Here the first team chooses no character costume, the second puts
  // C001 in C001_C2, and team index 1 becomes the current one.
  web().SendChangePlaySetting(teams, 1, Lists{{}, {"C001_C2"}, {"C002_C1"}}, Lists{{"R002_C2"}}, {}, {}, {});
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().playSettingList[1].character, "C001_C2");
  // The argument is the team's index: C001 keeps its first costume in team 0, which listed
  // nothing, while team 1 has the chosen one.
  EXPECT_EQ(state().GetObjectData("C001")->GetSelectedCostume(0), "C001_C1");
  EXPECT_EQ(state().GetObjectData("C001")->GetSelectedCostume(1), "C001_C2");
  EXPECT_EQ(state().GetObjectData("R002")->GetSelectedCostume(0), "R002_C2");

  // Nothing chosen this time: every choice stands, through a sign-in too.
  web().SendChangePlaySetting(teams, 1, {}, Lists{{"R002_C1"}}, {}, {}, {});
  Settle();
  SignIn();
  EXPECT_EQ(state().GetObjectData("C001")->GetSelectedCostume(1), "C001_C2");
  EXPECT_EQ(state().GetObjectData("R002")->GetSelectedCostume(0), "R002_C1");

  // The member replaces the first team's character. Where it is the valid C001_C1, the list of
  // choices is what must be refused.
  struct Case {
    std::string member;
    Lists characters;
  };
  const Case cases[] = {
      {"C001_C3", {}},             // A costume that the player does not have.
      {"C005_C1", {}},             // A locked object.
      {"Q001_C1", {}},             // No object at all.
      {"C001_C1", {{"C005_C1"}}},  // A choice for a locked object.
      {"C001_C1", {{"R002_C2"}}},  // A ride's costume among the characters'.
      {"C001_C1", {{"XYZ"}}},
      {"C001_C1", {{}, {}, {}, {"C001_C2"}}},  // A fourth team.
  };
  for (const Case& refused : cases) {
    std::vector<P_PlaySetting> wrong = teams;
    wrong[0].character = refused.member;
    // Asks for team 0 as the current one, so the index of 1 checked at the end shows that a
    // refused request did not change even that.
    web().SendChangePlaySetting(wrong, 0, refused.characters, {}, {}, {}, {});
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_BAD_TEAM")) << refused.member;
    // The popup leads back to the title.
    SignIn();
  }
  SignIn();
  EXPECT_EQ(state().GetObjectData("C001")->GetSelectedCostume(1), "C001_C2");
  EXPECT_EQ(state().curTeamIndex, 1);
}

// A trial row's own team, owned or not, in costumes that they wear or come in; three runs a server day.
TEST_F(CampTest, TrialRunsAreCountedEachDayAndRefusedWhenTheyDoNotFit) {
  ASSERT_FALSE(Tables().GetExperienceDataDic().empty());
  const ExperienceData& row = Tables().GetExperienceDataDic().begin()->second;
  // The suffix turns the row's plain ids into the costumes that the four come in, so the account
  // need not own them.
  const PlaySetting team = Team(row.characterID + "_C1", row.rideID + "_C1", row.petID + "_C1", row.capsuleID + "_C1");
  const int highest = Tables().GetObjectLevelUpDataCount();
  EXPECT_EQ(state().experienceCount, 3);

  struct Case {
    PlaySetting team;
    int level, stage;
  };
  // Levels 0, 15 and ten above the highest are refused, as are stages 0 and 9, while 10 with stage
  // 1 and the highest ten with stage 8 are accepted below. The rest break the team: a costume that
  // does not exist, an id without its costume, an unknown character, no ride, and ride and
  // character exchanged.
  const Case unfit[] = {
      {team, 0, 1},
      {team, 15, 1},
      {team, highest + 10, 1},
      {team, 10, 0},
      {team, 10, 9},
      {Team(row.characterID + "_C9", team.ride, team.pet, team.capsule), 10, 1},
      {Team(row.characterID, team.ride, team.pet, team.capsule), 10, 1},
      {Team("Q001_C1", team.ride, team.pet, team.capsule), 10, 1},
      {Team(team.character, "", team.pet, team.capsule), 10, 1},
      {Team(team.ride, team.character, team.pet, team.capsule), 10, 1},
  };
  for (const Case& refused : unfit) {
    web().SendPlayExperienceGame(refused.team.GetPlaySetting(), refused.level, refused.stage, {}, {});
    Settle();
    EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_TRIAL_UNFIT"))
        << refused.team.character << ' ' << refused.level << ' ' << refused.stage;
  }
  // Refused requests use up none of the day's three runs.
  EXPECT_EQ(state().experienceCount, 3);

  for (const int left : {2, 1, 0}) {
    // Integer division rounds the highest level down to a full ten: 57 would give 50.
    web().SendPlayExperienceGame(team.GetPlaySetting(), highest / 10 * 10, 8, {}, {});
    Settle();
    EXPECT_EQ(state().experienceCount, left);
    // A finish pays nothing, and its repeat is answered the same.
    const int gold = state().gold;
    for (int repeat = 0; repeat < 2; ++repeat) {
      web().SendFinishExperienceGame(123'456, 5000, 60, {}, {}, {}, {});
      Settle();
      EXPECT_THAT(Popups(), IsEmpty());
      EXPECT_EQ(state().gold, gold);
    }
  }
  // This request would have been accepted earlier, so only the used-up count can refuse it.
  web().SendPlayExperienceGame(team.GetPlaySetting(), 10, 1, {}, {});
  Settle();
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_TRIAL_NONE_LEFT"));

  // Moving the clock alone changes nothing on the client; the new day's count reaches it with the
  // sign-in.
  now += kDay;
  SignIn();
  EXPECT_EQ(state().experienceCount, 3);
  Furnish("trials=0");
  EXPECT_EQ(state().experienceCount, 0);
}

// Runs the same fixture over a wire that can lose an answer on demand, through the wire member
// that Break and Heal act on.
class CampBehindAFaultyWire : public CampTest {
 protected:
  CampBehindAFaultyWire() : CampTest(true) {}
};

// The player is told, sends the request again under the same number, and is given the first answer: paid once.
TEST_F(CampBehindAFaultyWire, ALostAnswerToAPayingStepIsPaidOnce) {
  const auto [costume, price] = PricedCostume();
  const std::string collection = state().costumeCollectionDataDic.begin()->second.front().id;
  const std::string collected = state().costumeCollectionDataDic.begin()->first;
  std::vector<std::string> costumes;
  for (const auto& [id, row] : Tables().GetCostumeDetailDataDic()) {
    // As in the collection test, the first costume is left out because the object already has it.
    if (id.starts_with(collected + "_") && id != collected + "_C1") costumes.push_back(id);
  }
  const ExperienceData& trial = Tables().GetExperienceDataDic().begin()->second;
  const PlaySetting team =
      Team(trial.characterID + "_C1", trial.rideID + "_C1", trial.petID + "_C1", trial.capsuleID + "_C1");
  const int firstAwakening = Tables().GetObjectAwakenData(0)->requireLevel;
  // Every account below starts with 100000 of each currency.
  const PriceData costumePrice = PriceData::FromText(price);
  const std::string reward = state().costumeCollectionDataDic.begin()->second.front().reward;
  std::map<std::string, int> rewarded{{"GOLD", 100'000}, {"CRYSTAL", 100'000}, {"RUBY", 100'000}};
  // Adds the reward to the starting balances, so 50 crystal would make 100050 expected. An entry
  // that is not one of the three currencies gets a key of its own, which the expected text never
  // reads.
  for (const auto& [currency, amount] : Util::StringToDictionary(reward)) rewarded[currency] += Util::ParseInt(amount);

  // The expected value must differ from what a second payment would leave. With 20 cards and an
  // unlock that takes 10, one payment leaves 10 and two would leave 0.
  struct Case {
    std::string account;
    std::string command;
    std::function<void(WebServer&)> send;
    std::function<std::string()> look;  // What one payment leaves.
    std::string paidOnce;
  };
  // The level-up of C001 comes before the case that sets its level, and its awakening before the
  // purchase and the collection, since either of those may open a costume of C001 and change the
  // text expected here.
  const Case cases[] = {
      {"cards=C005:20", "ToS_UNLOCK_OBJECT",
       [](WebServer& web) { web.SendUnlockObject(ObjType::CHAR, "C005", "GOLD:1000", {}); },
       [this] { return fmt::format("{}", Of("C005").cards); }, "10"},
      {"cards=C001:100", "ToS_OBJECT_LEVEL_UP",
       [](WebServer& web) { web.SendObjectLevelUp("C001", LevelUpPrice(1), {}); },
       [this] { return fmt::format("{}", Of("C001").level); }, "2"},
      {fmt::format("objlevel=C001:{} cards=C001:100", firstAwakening), "ToS_OBJECT_AWAKEN",
       [](WebServer& web) { web.SendObjectAwaken("C001", AwakenPrice(0), {}); }, [this] { return Of("C001").costumes; },
       "C001_C1:0,C001_C3:0"},
      {"", "ToS_OPEN_COSTUME", [&](WebServer& web) { web.SendOpenCostume(costume, price, {}); },
       [&] { return fmt::format("{}", Balance(costumePrice.priceType)); },
       fmt::format("{}", 100'000 - costumePrice.priceValue)},
      {"costumes=C004_C2", "ToS_COSTUME_LEVEL_UP",
       [](WebServer& web) { web.SendCostumeLvUp("C004_C2", EnchantPrice("C004_C2", 0), 1, {}); },
       [this] { return Of("C004").costumes; }, "C004_C1:0,C004_C2:1"},
      {"own=" + collected + " costumes=" + Join(costumes, ","), "ToS_RECEIVE_COSTUME_COLLECTION_REWARD",
       [&](WebServer& web) { web.SendReceiveCostumeCollection(collection, {}); },
       [this] { return fmt::format("{} {} {}", state().gold, state().crystal, state().ruby); },
       fmt::format("{} {} {}", rewarded["GOLD"], rewarded["CRYSTAL"], rewarded["RUBY"])},
      {"", "ToS_PLAY_EXPERIENCE",
       [&](WebServer& web) { web.SendPlayExperienceGame(team.GetPlaySetting(), 10, 1, {}, {}); },
       [this] { return fmt::format("{}", state().experienceCount); }, "2"},
  };
  for (const Case& step : cases) {
    // The balances are set anew for each step, as the expected amounts count from 100000 whatever
    // the step before has spent.
    Furnish({"gold=100000 crystal=100000 ruby=100000", step.account});
    wire->Break(step.command, WireFault::Dropped);
    step.send(web());
    Settle();
    // Makes sure that the fault really happened; otherwise the step would be tested without any
    // loss.
    EXPECT_TRUE(wire->HasStruck()) << step.command;
    EXPECT_THAT(Popups(), testing::SizeIs(1)) << step.command;
    // Must come before the repeat, so that the second answer gets through.
    wire->Heal();
    step.send(web());
    Settle();
    EXPECT_THAT(Popups(), IsEmpty()) << step.command;
    const std::string once = step.look();
    // Compared with the expected value first, because the later check only proves that client and
    // server agree, which they would also do after paying twice.
    EXPECT_EQ(once, step.paidOnce) << step.command;
    // Signed in again, the server's own record is the same.
    SignIn();
    EXPECT_EQ(step.look(), once) << step.command;
  }
}

}  // namespace
}  // namespace tambrel::server
