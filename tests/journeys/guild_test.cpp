// The guild from the lobby against the local server: a player without a guild finds one, opens its profile, joins it,
// sees it on the guild panel's info page and leaves it again.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_popup_guild_profile.h"
#include "support/journey.h"
#include "support/second_client.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// With TAMBREL_GUILD_SHOTS naming a folder, the four pages under their tabs are kept there at both widths.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

class GuildJourney : public Journey {
 protected:
  GuildJourney() {
    options.relay = [this](const std::string& address) { return webAddress = address; };
  }

  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }

  // The first guild that the search lists, tapped as a player taps it.
  void TapFirstGuild() {
    Play("until UIPopupGuildSearch\n wait 0.5");
    TapFirstRow();
  }

  void TapFirstRow() {
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
      if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) rows.push_back(row);
    }
    ASSERT_FALSE(rows.empty());
    std::ranges::sort(rows, std::greater{}, [](const Ref<Node>& row) { return row->WorldPosition().y; });
    driver->Tap(rows.front()->FullName());
    Play("until UIPopupGuildProfile\n wait 0.5");
  }

  std::string webAddress;
};

TEST_F(GuildJourney, APlayerJoinsAGuildFromItsProfileSeesItsPageAndLeavesIt) {
  Play("account level=30");
  SignIn();
  kGuildShots.UseLanguage();
  Play("until UILobby\n gone cover");
  ASSERT_FALSE(Data().guildData);

  // Without a guild the lobby's guild button searches for one.
  Play("tap btnGuild");
  TapFirstGuild();
  const auto guild = UIPopupGuildProfile::Instance()->GetGuildData();
  ASSERT_TRUE(guild);
  const int members = guild->GetGuildMemberCount();
  EXPECT_EQ(TextOf("UIPopupGuildProfile/lblGuildMemberCount"), Format("{0} / 30", members));
  EXPECT_FALSE(FindVisible("UIPopupGuildProfile/uiRecycleScroll/lblUserName").empty());

  Play("tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIPopupGuildProfile");
  Play("gone UIPopupGuildSearch\n until UIGuildInfo\n wait 0.5");
  ASSERT_TRUE(Data().guildData);
  EXPECT_EQ(Data().guildData->guildID, guild->guildID);
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Guild);
  EXPECT_EQ(TextOf("UIGuildInfo/lblGuildMemberCount"), Format("{0} / 30", members + 1));
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblGuildGrade"), TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_0"));
  EXPECT_FALSE(Shows("btnGuildSetting"));

  // Each tab brings its page; the chosen tab is taller, so the ones below it stand lower.
  const auto tabsStandAt = [](std::initializer_list<float> ys) {
    const char* tabs[] = {"tabGuildInfo", "tabGuildMission", "tabGuildFairy", "tabGuildWeekly"};
    std::vector<float> shown;
    for (const char* tab : tabs) shown.push_back(FindVisible(tab).at(0)->LocalPosition().y);
    EXPECT_THAT(shown, testing::ElementsAreArray(ys));
  };
  tabsStandAt({245, 113, 13, -87});
  kGuildShots.Take(*driver, "guild_page_info");
  Play("tap tabGuildFairy\n until UIGuildFairy\n wait 0.5");
  kGuildShots.Take(*driver, "guild_page_fairy");
  EXPECT_FALSE(Shows("UIGuildInfo"));
  tabsStandAt({245, 145, 45, -87});
  Play("tap tabGuildMission\n until UIGuildMission\n wait 0.3");
  kGuildShots.Take(*driver, "guild_page_mission");
  Play("tap tabGuildWeekly\n until UIGuildWeekly\n wait 0.3");
  kGuildShots.Take(*driver, "guild_page_weekly");
  tabsStandAt({245, 145, 45, -55});
  Play("tap tabGuildInfo\n until UIGuildInfo\n wait 0.3");
  EXPECT_FALSE(Shows("UIGuildWeekly"));

  // A new member is no master, so leaving only asks.
  Play("tap btnGuildLeave\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIGuildInfo\n until UILobby");
  EXPECT_FALSE(Data().guildData);
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Lobby);
}

// Two players on one server, the other in a game of its own: it founds a guild, this player joins it by name, and the
// founder expels them while they look at the guild.
TEST_F(GuildJourney, AMemberExpelledWhileInTheGuildMenuIsToldAndBackInTheLobby) {
  Play("account level=30");
  SignIn();
  Play("until UILobby\n gone cover");
  Play("account level=30 gold=20000");
  SecondClient other(webAddress);
  const auto meanwhile = [this] {
    driver->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  };
  other.Play(
      "signin\n until UILobby\n gone cover\n tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap btnFoundation\n"
      " until UIPopupGuildSetting\n wait 0.5\n tap inputGuildName\n type Fernrun\n tap inputGuildDesc\n type Come run\n"
      " tap UIPopupGuildSetting/btnFoundation\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGuildInfo\n"
      " expect UIGuildInfo/lblGuildMemberCount 1 / 30",
      meanwhile);

  Play(
      "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap inputSearch\n type Fernrun\n tap btnSearch\n wait 0.5");
  TapFirstRow();
  EXPECT_EQ(TextOf("UIPopupGuildProfile/lblGuildName"), "Fernrun");
  Play("tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGuildInfo\n wait 0.5");
  EXPECT_EQ(TextOf("UIGuildInfo/lblGuildMemberCount"), "2 / 30");

  // The founder, master of another member, may not leave; they see the new member below them, both with nothing
  // given yet, and expel them from their profile.
  other.Play(
      "tap tabGuildWeekly\n until UIGuildWeekly\n tap tabGuildInfo\n until UIGuildInfo\n wait 0.5\n"
      " expect UIGuildInfo/lblGuildMemberCount 2 / 30\n tap btnGuildLeave\n expect UISystemPopup/lblText " +
          TextDataManager::GetText("POPUP_GUILD_PROFILE_CANT_LEAVE_GUILD_MASTER") +
          "\n tap UISystemPopup/btnOK\n gone UISystemPopup\n tap uiRecycleScroll/btnFace[2]\n until "
          "UIPopupUserProfile\n"
          " wait 0.6\n tap btnGuildKick\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 1",
      meanwhile);
  // The community server's word comes over a real socket, in real time.
  for (int frame = 0; frame < 300 && !Shows("UISystemPopup"); ++frame) meanwhile();
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), TextDataManager::GetText("POPUP_PROFILE_GUILD_KICK_DESC_1"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n until UILobby\n wait 0.5");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Lobby);
  EXPECT_FALSE(Data().guildData);

  // Alone now, the master may leave, and the guild is gone.
  other.Play(
      "gone UIPopupUserProfile\n expect UIGuildInfo/lblGuildMemberCount 1 / 30\n tap btnGuildLeave\n"
      " until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIGuildInfo\n until UILobby",
      meanwhile);
}

}  // namespace
}  // namespace tambrel
