// The guild panel's weekly page against the local server, with the guilds set by hand: the order by this week's rank,
// the rows' looks by place, and the search that refuses what a name may not hold.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "screens/social/guild_search_rows.h"
#include "screens/social/ui_guild_weekly.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// The tests put guilds into GameData's search list, or let the server fill it, and read the weekly
// page's rows from top to bottom. OpenPage sets the page that Rows reads, so it comes first,
// unless a test sets the page itself. Opening the tab from code sends no weekly request, so guilds
// set by hand stay in the list, while a tap on the tab does ask the server. The wire's count tells
// the two apart.
constexpr WidthShots kWeeklyShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

// A weeklyRank of 0 stands for a guild with no place. The total gxp is 90,000 for each guild, so a
// row showing the total instead of the week's value would fail the checks.
std::shared_ptr<GuildData> Guild(const std::string& id, int weeklyRank, int64_t weeklyGxp) {
  const P_GuildInfoData guild{.guildId = id,
                              .guildName = "Guild " + id,
                              .guildIcon = "C03",
                              .guildType = "OPEN",
                              .memberCount = 12,
                              .gxp = 90'000,
                              .weeklyGxp = weeklyGxp,
                              .weeklyRank = weeklyRank};
  return std::make_shared<GuildData>(guild);
}

class GuildWeeklyPage : public Journey {
 protected:
  GuildWeeklyPage() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // The wire belongs to this class and would be destroyed before the base's driver, so the driver
  // is ended first.
  ~GuildWeeklyPage() override { driver.reset(); }

  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    kWeeklyShots.UseLanguage();
    // The lists set by hand do not contain this guild, so what its row shows comes from guildData
    // alone.
    GameData::Get().guildData = Guild("MINE", 2, 7'300);
  }

  void OpenPage(const std::vector<std::shared_ptr<GuildData>>& guilds) {
    GameData::Get().guildSearchList = guilds;
    // The page is looked up once and kept. The result is null when no active node carries it,
    // which the next line catches.
    if (!page) page = OpenGuildPage<UIGuildWeekly>(UIGuildPanel::GuildTabType::GUILD_WEELKY);
    ASSERT_TRUE(page);
    // Makes the page take up the list just set, also when it was open already.
    page->RefreshData();
    Play("wait 0.2");
  }

  static std::string TextOf(const Node& row, std::string_view part) {
    return row.FindDescendant(part)->GetComponent<Label>()->Text();
  }
  std::vector<Ref<Node>> Rows() const { return ShownRows(page->GetNode()); }
  int WeeklyRequests() const { return wire->Served("ToS_WEEKLY_GUILD_DATAS"); }

  std::optional<FaultyWire> wire;
  Ref<UIGuildWeekly> page;
};

TEST_F(GuildWeeklyPage, RankedGuildsComeByPlaceAndTheUnrankedLast) {
  // The input is out of order, place 4 is missing, and B has more gxp than A. Only sorting by rank
  // gives A, B, C, D; by gxp B would lead. X and Y, both without a place, keep their given order.
  OpenPage({Guild("C", 3, 300), Guild("X", 0, 0), Guild("A", 1, 900), Guild("B", 2, 1'500), Guild("Y", 0, 0),
            Guild("D", 5, 20)});
  kWeeklyShots.Take(*driver, "guild_weekly_page");

  struct Expected {
    const char* name;
    const char* ranking;
    const char* gxp;
    bool prime;
  };
  // The label shows the guild's rank, not its row number: D stands fourth but reads 5. Places 1 to
  // 3 get the prime background, and a rank of 0 leaves the label blank.
  const Expected kRows[] = {{"Guild A", "1", "900", true}, {"Guild B", "2", "1,500", true},
                            {"Guild C", "3", "300", true}, {"Guild D", "5", "20", false},
                            {"Guild X", "", "0", false},   {"Guild Y", "", "0", false}};
  const std::vector<Ref<Node>> rows = Rows();
  ASSERT_EQ(rows.size(), std::size(kRows));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(TextOf(*rows[i], "lblGuildName"), kRows[i].name) << i;
    EXPECT_EQ(TextOf(*rows[i], "lblRanking"), kRows[i].ranking) << i;
    EXPECT_EQ(TextOf(*rows[i], "lblGXP"), kRows[i].gxp) << i;
    EXPECT_EQ(rows[i]->FindDescendant("sprPrimeBg")->IsActiveSelf(), kRows[i].prime) << i;
  }
  // The own guild stands above them, with its week.
  const Node& mine = *FindVisible("uiGuild_Me").at(0);
  EXPECT_EQ(TextOf(mine, "lblRanking"), "2");
  EXPECT_EQ(TextOf(mine, "lblGXP"), "7,300");
  EXPECT_EQ(TextOf(mine, "lblGuildMemberCount"), "[ffffff]12[-] [FFFFFF7F]/ 30[-]");
}

TEST_F(GuildWeeklyPage, ASearchThatANameCannotHoldIsRefusedAndEmptied) {
  OpenPage({Guild("A", 1, 900)});
  const Ref<TextInput> field = FindVisible("uiInputSearch").at(0)->GetComponent<TextInput>();
  // An empty field sends nothing.
  Play("tap btnSearch\n wait 0.2");
  EXPECT_TRUE(FindVisible("UISystemPopup").empty());

  // The four escaped bytes are one UTF-8 character, which the message has to repeat whole.
  field->SetValue("Run\xF0\x9F\x98\x80");
  EXPECT_TRUE(FindVisible("lblGuideText").empty());
  Play("tap btnSearch\n until UISystemPopup\n wait 0.5");
  EXPECT_THAT(FindVisible("UISystemPopup/lblText").at(0)->GetComponent<Label>()->Text(),
              testing::HasSubstr("\xF0\x9F\x98\x80"));
  kWeeklyShots.Take(*driver, "guild_weekly_invalid");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(field->Value(), "");
  EXPECT_FALSE(FindVisible("lblGuideText").empty());
  // Covers both taps so far, the one on the empty field and the refused one.
  EXPECT_EQ(WeeklyRequests(), 0);

  // The field takes ten characters at most.
  field->SetValue("ABCDEFGHIJKL");
  // The limit also cuts a value set from code: of twelve letters the last two are lost.
  EXPECT_EQ(field->Value(), "ABCDEFGHIJ");

  // Allowed text goes to the server, whose guilds of that name take the list's place.
  field->SetValue("sky");
  Play("tap btnSearch\n wait 0.5");
  EXPECT_EQ(WeeklyRequests(), 1);
  const std::vector<Ref<Node>> rows = Rows();
  ASSERT_FALSE(rows.empty());
  // The search was typed in lower case, so the server matches names without regard to case. The
  // assertion above keeps this loop from passing with no rows.
  for (const Ref<Node>& row : rows) EXPECT_THAT(TextOf(*row, "lblGuildName"), testing::HasSubstr("Sky"));
}

// The tab asks the local server for this week's list, which the page orders by place.
TEST_F(GuildWeeklyPage, TheTabShowsTheServersGuildsByThisWeeksPlace) {
  // The panel starts on another tab, so that the tap on the weekly tab is a real change and sends
  // the request.
  OpenGuildPage<UIGuildWeekly>(UIGuildPanel::GuildTabType::GUILD_INFO);
  Play("wait 0.3\n tap tabGuildWeekly\n wait 0.5");
  EXPECT_EQ(WeeklyRequests(), 1);
  std::vector<int> ranks;
  for (const auto& guild : GameData::Get().guildSearchList) ranks.push_back(guild->weeklyRanking);
  ASSERT_FALSE(ranks.empty());
  // With ranks 1, 2, 4, 0, 0 this points at the first 0: the part before it must rise and the rest
  // must be all 0. With no unranked guild it is the end, and the second check holds for an empty
  // range.
  const auto firstUnranked = std::ranges::find(ranks, 0);
  EXPECT_TRUE(std::is_sorted(ranks.begin(), firstUnranked));
  EXPECT_TRUE(std::all_of(firstUnranked, ranks.end(), [](int rank) { return rank == 0; }));
  // Rows reads this member, which the tap did not set.
  page = OpenGuildPage<UIGuildWeekly>(UIGuildPanel::GuildTabType::GUILD_WEELKY);
  ASSERT_FALSE(Rows().empty());
  EXPECT_EQ(TextOf(*Rows().front(), "lblGuildName"), GameData::Get().guildSearchList.front()->guildName);
}

}  // namespace
}  // namespace tambrel
