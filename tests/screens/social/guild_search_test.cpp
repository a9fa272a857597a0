// The guild search popup against the local server, with the found guilds set by hand: the most members first, no
// places, and the search's checks.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/social/guild_search_rows.h"
#include "screens/social/ui_popup_guild_search.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// The tests put guilds by hand into GameData, open the popup over a signed-in lobby, and check the
// rows in the scene or the requests on the wire. The relay routes the server traffic through a
// FaultyWire, whose counts and bodies show what a search sent. The list has to be set before the
// popup opens, which Open takes care of.
constexpr WidthShots kSearchShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

std::shared_ptr<GuildData> Guild(const std::string& name, int memberCount, int listed = 0) {
  P_GuildInfoData guild{.guildId = name,
                        .guildName = name,
                        .guildIcon = "A04",
                        .guildType = "OPEN",
                        .memberCount = memberCount,
                        .gxp = 1'250,
                        .weeklyRank = 1};
  // The member list is optional, so it must exist before a member can be added; with listed at 0
  // it is present but empty.
  guild.guildMembers.emplace();
  for (int i = 0; i < listed; ++i) guild.guildMembers->Add("M" + std::to_string(i), {.grade = "REGULAR"});
  return std::make_shared<GuildData>(guild);
}

class GuildSearch : public Journey {
 protected:
  GuildSearch() {
    // Set in the constructor so that it is in place before SetUp signs in. The wire is made from
    // the server's address once that is known, and gives its own address in return.
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // Members of this class are destroyed before those of its base, so the driver is let go first,
  // while the wire still stands.
  ~GuildSearch() override { driver.reset(); }

  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    kSearchShots.UseLanguage();
  }

  void Open(const std::vector<std::shared_ptr<GuildData>>& guilds) {
    GameData::Get().guildSearchList = guilds;
    UIPopupGuildSearch::Instance()->Open();
    Play("until UIPopupGuildSearch\n wait 0.4");
  }

  static std::string TextOf(const Node& row, std::string_view part) {
    return row.FindDescendant(part)->GetComponent<Label>()->Text();
  }

  std::optional<FaultyWire> wire;
};

TEST_F(GuildSearch, GuildsComeByMembersWithNoPlace) {
  // The counts to sort by are 3, 0 and 30. Sorted by the number shown, Quiet with its 4 would come
  // before Small.
  Open({Guild("Small", 3), Guild("Quiet", 0, 4), Guild("Full", 30)});
  kSearchShots.Take(*driver, "guild_search_popup");
  const std::vector<Ref<Node>> rows = ShownRows(UIPopupGuildSearch::Instance()->GetNode());
  // Any other count ends the test here, since the loop reads kOrder by row number and a fourth row
  // would run past its end.
  ASSERT_EQ(rows.size(), 3u);
  // A count of 0 from the server sorts as 0, but shows the members that it listed.
  const char* kOrder[][2] = {{"Full", "30"}, {"Small", "3"}, {"Quiet", "4"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(TextOf(*rows[i], "lblGuildName"), kOrder[i][0]);
    EXPECT_EQ(TextOf(*rows[i], "lblGuildMemberCount"), std::string("[9b7cff]") + kOrder[i][1] + "[-] [aeaeae]/ 30[-]");
    // Each guild has weeklyRank 1, so the blank place is this list's own look and not a lack of
    // data.
    EXPECT_EQ(TextOf(*rows[i], "lblRanking"), "");
    EXPECT_FALSE(rows[i]->FindDescendant("sprPrimeBg")->IsActiveSelf());
  }

  // An empty list shows no rows.
  Open({});
  EXPECT_TRUE(ShownRows(UIPopupGuildSearch::Instance()->GetNode()).empty());

  // The other way in is to found one.
  Play("tap btnFoundation\n until UIPopupGuildSetting");
}

TEST_F(GuildSearch, TextThatANameCannotHoldNeverReachesTheServer) {
  Open({Guild("Small", 3)});
  const Ref<TextInput> field = FindVisible("inputSearch").at(0)->GetComponent<TextInput>();
  Play("tap btnSearch\n wait 0.2");
  EXPECT_TRUE(FindVisible("UISystemPopup").empty());

  // The space is what gets refused. The field is emptied by the time the message has been
  // confirmed and is gone.
  field->SetValue("a b");
  Play("tap btnSearch\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(field->Value(), "");
  EXPECT_EQ(wire->Served("ToS_GUILD_DATAS"), 0);

  // Allowed text is sent as typed.
  field->SetValue("Dawn");
  Play("tap btnSearch\n wait 0.5");
  // The count runs from the start of the test, so 1 also shows that the two earlier taps sent
  // nothing.
  EXPECT_EQ(wire->Served("ToS_GUILD_DATAS"), 1);
  EXPECT_THAT(wire->FirstBody("ToS_GUILD_DATAS").value_or(""), testing::HasSubstr("\"Dawn\""));
}

}  // namespace
}  // namespace tambrel
