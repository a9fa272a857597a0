// A guild's master and its one member, each in a game of their own on one server: the master expels the member from
// the member's profile and reads the guild as it is afterwards, and a search that finds nothing says so.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "drive/sight.h"
#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "protocol/messages.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "socket/socket_manager.h"
#include "support/journey.h"
#include "support/second_client.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

class GuildMemberJourney : public Journey {
 protected:
  GuildMemberJourney() {
    options.relay = [this](const std::string& address) { return webAddress = address; };
  }

  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  // Frames of this game while the other one plays: the community server's words come over real sockets.
  void Meanwhile() {
    driver->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  // Waits, in real time, until the condition holds.
  bool Within(float seconds, const std::function<bool()>& condition) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !condition(); ++frame) Meanwhile();
    return condition();
  }

  // Founds a guild of that name from the lobby, and ends on its info page.
  void Found(const std::string& name) {
    Play(
        "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap btnFoundation\n until UIPopupGuildSetting\n wait "
        "0.5\n"
        " tap inputGuildName\n type " +
        name +
        "\n tap inputGuildDesc\n type Come run\n tap UIPopupGuildSetting/btnFoundation\n until UISystemPopup\n"
        " tap UISystemPopup/btnOK\n until UIGuildInfo\n wait 0.5");
  }

  std::string webAddress;
};

// The info page and the chat's header count the same members on line, as the other comes, goes off line and is
// expelled.
TEST_F(GuildMemberJourney, AnExpelledMembersProfileClosesAndTheGuildReadsAsItIsNow) {
  Play("account level=30 gold=20000");
  SignIn();
  kGuildShots.UseLanguage();
  Play("until UILobby\n gone cover");
  Found("Fernrun");

  Play("account level=30");
  auto other = std::make_unique<SecondClient>(webAddress);
  other->Play(
      "signin\n until UILobby\n gone cover\n tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap inputSearch\n"
      " type Fernrun\n tap btnSearch\n wait 0.5\n tap uiRecycleScroll/lblGuildName\n until UIPopupGuildProfile\n"
      " wait 0.5\n tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGuildInfo\n wait 0.5",
      [this] { Meanwhile(); });
  ASSERT_TRUE(Within(5, [] { return TextOf("UIGuildInfo/lblGuildMemberCount") == "2 / 30"; }));

  // Both on line: the page says two, as the chat's header does.
  ASSERT_TRUE(Within(5, [] { return TextOf("UIGuildInfo/lblGuildMemberOnlineCount") == "2"; }))
      << TextOf("UIGuildInfo/lblGuildMemberOnlineCount");
  kGuildShots.Take(*driver, "guild_info_two_online");
  Play("tap btnOpenGuildChat\n until lblMemberCount\n wait 1");
  EXPECT_THAT(TextOf("lblMemberCount"), testing::StartsWith("[00FFD8]2[-]"));
  kGuildShots.Take(*driver, "guild_chat_two_online");
  Play("tap btnCover\n wait 1.2");

  // The member's game ends: the page, still open, counts one on line, and so does the chat's header.
  other.reset();
  ASSERT_TRUE(Within(10, [] { return TextOf("UIGuildInfo/lblGuildMemberOnlineCount") == "1"; }))
      << TextOf("UIGuildInfo/lblGuildMemberOnlineCount");
  Play("tap btnOpenGuildChat\n until lblMemberCount\n wait 1");
  EXPECT_THAT(TextOf("lblMemberCount"), testing::StartsWith("[00FFD8]1[-]"));
  Play("tap btnCover\n wait 1.2");

  // The member's profile, with what a master may do to them; once they are expelled, it closes on a guild of one. The
  // guild's room tells of the member's leaving, and its handler asks for the guild too. The web client keeps one
  // completion for each command, the last one asked for, so the room's word is made to come just as the guild is
  // first asked for after the expel: the profile closes all the same.
  Play("tap uiRecycleScroll/btnFace[2]\n until UIPopupUserProfile\n wait 0.6");
  EXPECT_TRUE(Shows("btnGuildKick"));
  EXPECT_TRUE(Shows("btnGuildChangeGrade"));
  const std::string expelled = GameData::Get().userDetailData->userID;
  Play("tap btnGuildKick\n until UISystemPopup");
  std::atomic<bool> asksForTheGuild = false;
  Log::SetListener([&](Log::Level, std::string_view line) {
    if (line.find("### Request:") != std::string_view::npos && line.find("ToS_GUILD_INFO_DETAIL") != line.npos) {
      asksForTheGuild = true;
    }
  });
  driver->Tap("UISystemPopup/btnOK");
  const bool asked = driver->StepUntil([&] { return asksForTheGuild.load(); }, 5);
  Log::SetListener({});
  ASSERT_TRUE(asked);
  flatbuffers::FlatBufferBuilder left;
  SocketManager::Instance()->DispatchCommPacket(
      MessageId::CS2C_GuildMemberChanged,
      FinishBody(left, Protocol::CreateCS2C_GUILD_MEMBER_CHANGEDDirect(left, "QUIT", expelled.c_str(), 1, 1)), "", "");
  Play("gone UISystemPopup\n gone UIPopupUserProfile 5\n expect UIGuildInfo/lblGuildMemberCount 1 / 30");
  EXPECT_EQ(GameData::Get().guildData->GetGuildMemberCount(), 1);
  ASSERT_TRUE(Within(5, [] { return TextOf("UIGuildInfo/lblGuildMemberOnlineCount") == "1"; }))
      << TextOf("UIGuildInfo/lblGuildMemberOnlineCount");
  kGuildShots.Take(*driver, "guild_info_after_expel");

  // Alone, the master may leave, after the question that every member is asked.
  Play("tap btnGuildLeave\n until UISystemPopup\n wait 0.4");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), TextDataManager::GetText("POPUP_GUILD_PROFILE_ASK_LEAVE"));
  kGuildShots.Take(*driver, "guild_leave_last");
  Play("tap UISystemPopup/btnOK\n gone UIGuildInfo\n until UILobby\n wait 0.5");
  EXPECT_FALSE(GameData::Get().guildData);

  // The closed guild is found no more.
  Play(
      "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap inputSearch\n type Fernrun\n tap btnSearch\n wait 0.5");
  EXPECT_FALSE(Shows("UIPopupGuildSearch/uiRecycleScroll/lblGuildName"));
  kGuildShots.Take(*driver, "guild_search_nothing");
}

}  // namespace
}  // namespace tambrel
