// The guild's mission page and popup against the local server, with the guild and its missions set by hand: the
// purchase's checks and label, the ranks and doubled rewards of the contribution list, and the scroll that rolls shut
// over a received mission.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "screens/lobby/lobby.h"
#include "screens/social/guild_contribution.h"
#include "screens/social/guild_search_rows.h"
#include "screens/social/ui_guild_mission.h"
#include "screens/social/ui_popup_guild_mission.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// Drives the mission page and popup of a signed-in player whose guild, missions and contributions
// are written straight into GameData. A test puts the guild in place with JoinGuild, then opens
// the page, which is told to refresh, or the popup over one mission, and reads labels and rewards
// back from the visible nodes. Requests pass through a wire that counts them, which lets a test
// show that a refused purchase sent nothing. The ranks, shares and doubled rewards are also
// checked as plain functions, without a screen.
constexpr WidthShots kMissionShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

// Scrolls on sale in a day.
int ScrollPriceCount() {
  // Probes indices 0, 1, 2 and on until the table has no entry, so the prices must be numbered
  // from 0 without a gap. With three entries the result is 3, which is also the first purchase
  // count without a price.
  int count = 0;
  while (Tables().GetGuildMissionPriceData(count)) ++count;
  return count;
}

// The popup cases depend on these two rewards: 500 and 30 are read back as x500 and x30, or as
// x1000 and x60 when doubled. Progress equal to the goal makes the mission receivable.
P_Mission Mission(int progress, int goal, std::string icon = "Training_Mission_STAR") {
  return {.reward = "GOLD:500,GCOIN:30", .leftSec = 2 * 86400, .prog = progress, .goal = goal, .icon = std::move(icon)};
}

class GuildMissionPage : public Journey {
 protected:
  // The requests pass a wire, which counts them.
  GuildMissionPage() {
    // The wire is built when the relay is called with the server's address, and the address handed
    // back is the wire's own, so requests pass through it. The lambda holds this fixture, which
    // therefore has to outlive the driver.
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // Members of this class are destroyed before those of the base. Resetting the inherited driver
  // here ends it while the wire that it may still talk through exists.
  ~GuildMissionPage() override { driver.reset(); }

  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    kMissionShots.UseLanguage();
  }

  static std::string Self() { return WebServer::Instance()->UserID(); }

  // The player's own guild, with the player at that grade.
  static void JoinGuild(const std::string& grade, int64_t gcoin, WireMap<P_Mission> missions = {}) {
    P_GuildInfoData guild{.guildId = "G1",
                          .guildName = "Dawn Dash",
                          .guildIcon = "B02",
                          .guildType = "OPEN",
                          .memberCount = 3,
                          .gcoin = gcoin,
                          .gxp = 4200,
                          .requireRank = 1};
    // The member map is optional and starts without a value, so it is created before the player is
    // added.
    guild.guildMembers.emplace();
    guild.guildMembers->Add(Self(), P_GuildMemberData{.nickname = "Me", .picture = "C001", .rank = 12, .grade = grade});
    guild.guildMissionDatas = std::move(missions);
    // A new GuildData replaces the old one whole, so a mission pointer taken earlier still refers
    // to the previous guild.
    GameData::Get().guildData = std::make_shared<GuildData>(guild);
  }

  // The purchase count is stored before the refresh that shows it. The page is opened once and
  // kept, so a later call, such as in a loop over guilds, redraws the same page from the current
  // GameData. A failed assertion leaves this helper but not the test that called it.
  void OpenPage(int purchaseCount = 0) {
    GameData::Get().guildMissionPurchaseCount = purchaseCount;
    if (!page) page = OpenGuildPage<UIGuildMission>(UIGuildPanel::GuildTabType::GUILD_MISSION);
    ASSERT_TRUE(page);
    page->RefreshData();
    Play("wait 0.3");
  }

  static std::shared_ptr<MissionData> FirstMission() { return GameData::Get().guildData->guildMissionDatas.at(0); }

  // The contribution list as the detail answer leaves it, by user id and contribution.
  static void SetContributions(const std::vector<std::pair<std::string, int>>& contributions) {
    // Replaces the whole list and keeps the order given, so a test can hand the popup an unsorted
    // list.
    auto& members = GameData::Get().guildMissionMemberDatas;
    members.clear();
    for (const auto& [id, contribution] : contributions) {
      members.push_back(std::make_shared<GuildMemberData>(id, P_GuildMemberData{.nickname = "Runner " + id,
                                                                                .picture = "C002",
                                                                                .rank = 9,
                                                                                .grade = "REGULAR",
                                                                                .contribution = contribution}));
    }
  }

  void OpenPopup(const std::shared_ptr<MissionData>& mission) {
    UIPopupGuildMission::Instance()->Open(mission);
    Play("until UIPopupGuildMission\n wait 0.4");
  }

  // With no visible match, at(0) throws and the test fails there instead of comparing an empty
  // text.
  static std::string Text(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static std::vector<std::string> RewardValues() {
    std::vector<std::string> values;
    for (const Ref<Node>& reward : FindVisible("UIPopupGuildMission/uiRewards")) {
      values.push_back(reward->FindDescendant("lblValue")->GetComponent<Label>()->Text());
    }
    return values;
  }

  // Counts since the wire was built, not since the last call. The wire must exist, so this is for
  // use after signing in.
  int Purchases() const { return wire->Served("ToS_PURCHASE_GUILD_SCROLL"); }

  std::optional<FaultyWire> wire;
  Ref<UIGuildMission> page;
};

TEST_F(GuildMissionPage, APurchaseWithoutTheGradeOrTheCoinSendsNothing) {
  ASSERT_GE(ScrollPriceCount(), 3);
  // Index 0, because OpenPage leaves the purchase count at 0 and the next scroll is then the first
  // of the day.
  const int price = Tables().GetGuildMissionPriceData(0)->priceValue;
  struct Case {
    const char* grade;
    int64_t gcoin;
    const char* popup;
  };
  // The first two guilds are rich, so the grade alone refuses them. The last two players have the
  // grade, so the coins refuse them, once by a single coin and once with none.
  const Case kCases[] = {
      {"REGULAR", 1'000'000, "Only the master and vice-masters can buy guild mission scrolls."},
      {"ASSOCIATE", 1'000'000, "Only the master and vice-masters can buy guild mission scrolls."},
      {"SUBMASTER", price - 1, "The guild doesn't have enough guild coins."},
      {"MASTER", 0, "The guild doesn't have enough guild coins."},
  };
  for (const Case& each : kCases) {
    JoinGuild(each.grade, each.gcoin);
    OpenPage();
    Play(std::string("tap btnPurchase\n expect UISystemPopup ") + each.popup +
         "\n tap UISystemPopup/btnOK\n gone UISystemPopup");
    // The count runs on over the cases, so a request sent by an earlier one would still show here.
    EXPECT_EQ(Purchases(), 0) << each.grade;
  }
}

TEST_F(GuildMissionPage, TheLabelNamesTheNextScrollUntilTheTableEnds) {
  JoinGuild("MASTER", 100);
  // Two scrolls are bought already, so the label says No. 3 while the price comes from index 2.
  OpenPage(2);
  driver->Expect("lblCount", "Scroll No. 3 today");
  EXPECT_EQ(Text("lblPrice"), Util::GetCommaString(Tables().GetGuildMissionPriceData(2)->priceValue));
  EXPECT_TRUE(FindVisible("objLimited").empty());

  // A count equal to the number of prices points just past the last entry, so the purchase block
  // gives way to the notice.
  OpenPage(ScrollPriceCount());
  EXPECT_TRUE(FindVisible("objPurchase").empty());
  driver->Expect("objLimited", "No more scrolls today.\nCome back tomorrow!");
  // Without a mission the list gives way to its message.
  EXPECT_TRUE(FindVisible("objGuildMissions").empty());
  EXPECT_FALSE(FindVisible("objNoMission").empty());
}

TEST_F(GuildMissionPage, ProgressReadsAsPlainNumbersOnTheRowAndInThePopup) {
  WireMap<P_Mission> missions;
  missions.emplace();
  missions->Add("GM_STAR:1", Mission(1500, 12000));
  JoinGuild("REGULAR", 0, missions);
  OpenPage();
  // No thousands separator here, unlike the price label, which is compared with a comma string.
  EXPECT_EQ(Text("lblProgress"), "1500 / 12000");
  SetContributions({{Self(), 1500}});
  OpenPopup(FirstMission());
  EXPECT_EQ(Text("UIPopupGuildMission/lblProgress"), "1500 / 12000");
}

TEST(GuildContribution, RanksShareTiesAndSharesCountAgainstTheLargerOfProgressAndGoal) {
  std::vector<std::shared_ptr<GuildMemberData>> members;
  for (int contribution : {40, 25, 25, 10}) {
    members.push_back(std::make_shared<GuildMemberData>("U", P_GuildMemberData{.contribution = contribution}));
  }
  std::vector<int> ranks;
  for (const auto& member : members) ranks.push_back(GetContributionRank(members, member->contribution));
  // A rank is one more than the number of members who gave more: nobody is above 40, one is above
  // both 25s, and three are above 10.
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 2, 4}));

  struct Case {
    int contribution, progress, goal;
    const char* whole;
    const char* tenth;
  };
  // 37 against the goal of 120 is 30.83 percent, cut to 30 and .8%. 50 against the progress of 200
  // is 25.0. With progress and goal both 0 the share is 0, not a division by zero.
  for (const Case& each : {Case{37, 100, 120, "30", ".8%"}, Case{50, 200, 100, "25", ".0%"},
                           Case{0, 10, 10, "0", ".0%"}, Case{3, 0, 0, "0", ".0%"}}) {
    MissionData mission("GM_RUN", P_Achievement{.prog = each.progress, .goal = each.goal});
    const ContributionShare share = GetContributionShare(each.contribution, mission);
    EXPECT_EQ(share.WholeText(), each.whole) << each.contribution;
    EXPECT_EQ(share.TenthText(), each.tenth) << each.contribution;
  }
  // An entry without an amount is dropped, and the others keep their order.
  EXPECT_EQ(GetDoubledRewards({"GOLD:500", "BROKEN", "GCOIN:30"}), (std::vector<std::string>{"GOLD:1000", "GCOIN:60"}));
}

TEST_F(GuildMissionPage, TheTopThreeWhoGaveSeeEveryRewardTwice) {
  WireMap<P_Mission> missions;
  missions.emplace();
  missions->Add("GM_STAR:1", Mission(100, 100));
  JoinGuild("REGULAR", 0, missions);

  // Progress and goal are both 100, so a contribution of 5 is also a share of 5 percent.
  struct Case {
    std::vector<std::pair<std::string, int>> contributions;
    const char* ranking;
    const char* share;
    bool doubled;
  };
  const std::string self = Self();
  const Case kCases[] = {
      // Third with 5, behind a tie: doubled.
      {{{"A", 40}, {"B", 40}, {self, 5}, {"C", 1}}, "3", "5", true},
      // Fourth.
      {{{"A", 40}, {"B", 30}, {"C", 20}, {self, 10}}, "4", "10", false},
      // First with nothing.
      {{{self, 0}}, "-", "0", false},
      // Not on the list at all, and an empty list: never the top contributor's place or rewards.
      {{{"A", 60}, {"B", 40}}, "-", "0", false},
      {{}, "-", "0", false},
  };
  for (const Case& each : kCases) {
    SetContributions(each.contributions);
    OpenPopup(FirstMission());
    EXPECT_EQ(Text("lblMyRanking"), each.ranking) << each.ranking;
    EXPECT_EQ(Text("lblMyContribution"), each.share) << each.ranking;
    EXPECT_EQ(!FindVisible("objBonus").empty(), each.doubled) << each.ranking;
    EXPECT_EQ(RewardValues(),
              each.doubled ? (std::vector<std::string>{"x1000", "x60"}) : (std::vector<std::string>{"x500", "x30"}))
        << each.ranking;
    // Closing the popup lets the next case open it afresh over the new contributions.
    Play("tap UIPopupGuildMission/btnClose\n gone UIPopupGuildMission");
  }
}

TEST_F(GuildMissionPage, TheContributionRowsRankTiesAlike) {
  WireMap<P_Mission> missions;
  missions.emplace();
  missions->Add("GM_STAR:1", Mission(100, 100));
  JoinGuild("REGULAR", 0, missions);
  SetContributions({{"D", 10}, {"B", 25}, {"A", 40}, {"C", 25}, {"E", 0}});
  OpenPopup(FirstMission());
  kMissionShots.Take(*driver, "guild_mission_popup");

  std::vector<std::string> ranks;
  std::vector<float> sizes;
  for (const Ref<Node>& row : ShownRows(UIPopupGuildMission::Instance()->GetNode())) {
    const Ref<Label> ranking = row->FindDescendant("lblRanking")->GetComponent<Label>();
    ranks.push_back(ranking->Text());
    sizes.push_back(ranking->fontSize);
  }
  // The list went in unsorted and comes out by contribution: 40, 25, 25, 10 and 0. The last gave
  // nothing and gets a dash instead of fifth place.
  EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "2", "4", "-"}));
  // The two second places take the top three's look.
  EXPECT_EQ(sizes, (std::vector<float>{30, 30, 30, 20, 20}));
}

TEST_F(GuildMissionPage, AReceivedMissionRollsShutBeforeTheListShowsIt) {
  WireMap<P_Mission> missions;
  missions.emplace();
  missions->Add("GM_STAR:1", Mission(100, 100));
  // Far from its goal, so a single row may show as complete at the end.
  missions->Add("GM_COIN:2", Mission(3, 100, "Training_Mission_COIN"));
  JoinGuild("MASTER", 5000, missions);
  OpenPage();
  kMissionShots.Take(*driver, "guild_mission_page");
  const auto received = FirstMission();
  ASSERT_TRUE(received->IsReceptible());

  page->StartScrollCloseAnimation(received);
  const Ref<Widget> cover = FindVisible("sprCover").at(0)->GetComponent<Widget>();
  // At 0.3 seconds the cover is still at its starting width of 10. It is between 10 and 920 at
  // 0.75, full at 1.15, and the whole scroll is gone by 1.35.
  Play("wait 0.3");
  EXPECT_EQ(cover->Width(), 10);
  EXPECT_FLOAT_EQ(FindVisible("sprScroll").at(0)->LocalPosition().x, 440);

  // The server's answer marks it received while the scroll rolls: the list waits.
  received->isCompleted = true;
  page->RefreshData();
  Play("wait 0.45");
  EXPECT_GT(cover->Width(), 10);
  EXPECT_LT(cover->Width(), 920);
  Play("wait 0.4");
  EXPECT_TRUE(FindVisible("sprScroll").empty());
  EXPECT_EQ(cover->Width(), 920);
  // The cover is full, yet the refresh asked for in mid-roll still hasn't reached the list.
  EXPECT_TRUE(FindVisible("objComplete").empty());

  Play("wait 0.2");
  EXPECT_TRUE(FindVisible("objScrollEvent").empty());
  EXPECT_EQ(FindVisible("objComplete").size(), 1u);
}

}  // namespace
}  // namespace tambrel
