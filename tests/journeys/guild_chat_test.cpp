// The guild chat against the local server: a player who joins a guild opens the chat from the lobby, reads the room's
// lines with the join among them, and talks in it.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "core/web/state/chat_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/input/key.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_guild_chat.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "socket/socket_manager.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// With TAMBREL_GUILD_SHOTS naming a folder, a long message is kept there at both widths as it is typed and once sent.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

class GuildChatJourney : public Journey {
 protected:
  static GameData& Data() { return GameData::Get(); }
  static Ref<UIGuildChatPanel> Panel() { return Lobby::Instance()->uiGuildChatPanel; }

  // Joins the first guild that the lobby's guild button finds, and comes back to the home screen.
  void JoinAGuild() {
    Play("tap btnGuild\n until UIPopupGuildSearch\n wait 0.5");
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
      if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) rows.push_back(row);
    }
    ASSERT_FALSE(rows.empty());
    std::ranges::sort(rows, std::greater{}, [](const Ref<Node>& row) { return row->WorldPosition().y; });
    driver->Tap(rows.front()->FullName());
    Play("until UIPopupGuildProfile\n wait 0.5");
    Play("tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIPopupGuildProfile");
    Play("until UIGuildInfo\n wait 0.5\n key back\n until UILobby\n wait 0.5");
  }

  static std::string LastLine() {
    const auto& shown = Panel()->GetShownChats();
    return shown.empty() ? std::string() : shown.back()->text;
  }
};

TEST_F(GuildChatJourney, AMemberOpensTheRoomFromTheLobbyAndTalksInIt) {
  Play("account level=30");
  SignIn();
  kGuildShots.UseLanguage();
  Play("until UILobby\n gone cover");
  // The game restarts when the player changes the language; here the chat, made already, takes its texts again.
  Panel()->RefreshTextDatas();
  EXPECT_FALSE(Panel()->IsShowPanel());
  JoinAGuild();
  ASSERT_TRUE(Data().guildData);
  ASSERT_TRUE(Panel()->IsShowPanel());
  ASSERT_TRUE(SocketManager::Instance()->IsCommConnected());

  // The room answers well within the wait, and its lines fill the chat; the player's joining is the last of them.
  Play("tap btnOpenGuildChat\n wait 1.5");
  ASSERT_TRUE(Panel()->IsOpenPanel());
  EXPECT_TRUE(FindVisible("objRetry").empty());
  const auto& shown = Panel()->GetShownChats();
  ASSERT_FALSE(shown.empty());
  EXPECT_LE(shown.size(), 100u);
  EXPECT_EQ(shown.back()->chatType, ChatData::ChatType::GuildJoin);
  EXPECT_THAT(FindVisible("lblMemberCount").at(0)->GetComponent<Label>()->PlainText(),
              testing::EndsWith(std::to_string(Data().guildData->GetGuildMemberCount())));

  // Spaces alone stay in the field; a line goes to the room and comes back as the player's own bubble.
  Play("tap inputChat");
  driver->Type("   ");
  driver->PressKey(Key::Enter);
  Play("wait 0.5");
  EXPECT_EQ(Panel()->inputChat->Value(), "   ");
  Panel()->inputChat->SetValue("");
  Play("tap inputChat");
  driver->Type("Hello, team!");
  driver->PressKey(Key::Enter);
  Play("wait 1");
  EXPECT_EQ(Panel()->inputChat->Value(), "");
  EXPECT_EQ(LastLine(), "Hello, team!");
  EXPECT_TRUE(Panel()->GetShownChats().back()->IsMyChat());
  // A bar typed in a line comes back in its full-width form, so the whole line shows.
  Play("tap inputChat");
  driver->Type("Ready | go");
  driver->PressKey(Key::Enter);
  Play("wait 1");
  EXPECT_EQ(LastLine(), "Ready \uFF5C go");

  // A long line wraps in the field, which grows upwards with it; the input method's word shows as it is composed and
  // counts once it is chosen; and the line goes whole.
  const TextInput& field = *Panel()->inputChat;
  const float oneLine = field.Size().y;
  Play("tap inputChat");
  driver->Type("Boss run at nine tonight, who wants to come? ");
  driver->Compose("よろ");
  EXPECT_GE(field.Layout().LineCount(), 2);
  EXPECT_GT(field.Size().y, oneLine);
  EXPECT_EQ(field.Value(), "Boss run at nine tonight, who wants to come? ");
  kGuildShots.Take(*driver, "chat_long_typing");
  driver->Type("よろしく");
  driver->PressKey(Key::Enter);
  Play("wait 1");
  EXPECT_EQ(LastLine(), "Boss run at nine tonight, who wants to come? よろしく");
  EXPECT_EQ(field.Size().y, oneLine);
  kGuildShots.Take(*driver, "chat_long_sent");
  // The limit counts UTF-16 units: of two faces after 48 letters only one fits.
  Play("tap inputChat");
  driver->Type(std::string(48, 'a') + "😀😀");
  EXPECT_EQ(field.Value(), std::string(48, 'a') + "😀");
  Panel()->inputChat->SetValue("");

  // The cover closes it, reporting the lobby again.
  Play("tap btnCover\n wait 1.2");
  EXPECT_TRUE(Panel()->IsShowPanel());
  EXPECT_EQ(SocketManager::Instance()->GetCurCommStatus(), SocketManager::STATUS_LOBBY);
}

}  // namespace
}  // namespace tambrel
