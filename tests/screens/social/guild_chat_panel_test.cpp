// The guild chat of the lobby, filled as the socket manager fills it: its tabs, rows, badge, opening and retry view,
// the rows' three looks and the time labels.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/system_popup_manager.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/input/key.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_chat_timer.h"
#include "screens/social/ui_content_guild_chat.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "socket/socket_manager.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr WidthShots kChatShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

using Status = UIGuildChatPanel::Status;

// Counts the times that an effect is started, each of which shows its node again.
class StartCounter final : public Component {
  COMPONENT(StartCounter, Component);

 public:
  int starts = 0;

 private:
  void OnEnable() override { ++starts; }
};

DEFINE_COMPONENT(StartCounter) {}

class GuildChat : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    const std::string me = WebServer::Instance()->UserID();
    Data().guildData = std::make_shared<GuildData>(
        P_GuildInfoData{.guildName = "Hares",
                        .guildDesc = "Fast",
                        .guildMembers = {{{me, {.nickname = "Me", .rank = 12, .grade = "MASTER"}},
                                          {"M1", {.nickname = "Tumbleton", .rank = 27, .grade = "REGULAR"}},
                                          {"M2", {.nickname = "Quickfern", .rank = 8, .grade = "ASSOCIATE"}}}}});
    panel = Lobby::Instance()->uiGuildChatPanel;
    ASSERT_TRUE(panel);
    panel->RefreshStatus(Status::Show);
  }

  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static Ref<SocketManager> Sockets() { return SocketManager::Instance(); }
  static int64_t CommNow() { return Sockets()->GetCommServerTimeMS(); }
  static std::string Stamp(int64_t ms) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (; ms > 0; ms /= 62) text.insert(text.begin(), kDigits[ms % 62]);
    return text;
  }

  // A line as the community server writes it, `ago` seconds before now on its clock.
  static std::string Line(const std::string& who, const std::string& text, int64_t ago = 5) {
    return Stamp(CommNow() - ago * 1000) + "|" + who + "|" + text;
  }
  static void SetLines(const std::vector<std::string>& lines) {
    Data().guildChatList.clear();
    for (const std::string& line : lines) {
      Data().guildChatList.push_back(std::make_shared<ChatData>(static_cast<int>(Data().guildChatList.size()), line));
    }
  }
  // Appended as a new line that has just come in.
  void Arrive(const std::string& line) {
    auto data = std::make_shared<ChatData>(static_cast<int>(Data().guildChatList.size()), line);
    Data().guildChatList.push_back(data);
    panel->AddChat(data, true);
  }

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : panel->GetShownChats()) texts.push_back(line->text);
    return texts;
  }
  // The rows in layout order that show a line.
  std::vector<Ref<UIContentGuildChat>> ShownRows() const {
    std::vector<Ref<UIContentGuildChat>> rows;
    for (const auto& row : panel->GetRows()) {
      if (row->GetNode().IsActiveSelf()) rows.push_back(row);
    }
    return rows;
  }
  static std::string TextIn(const Ref<UIContentGuildChat>& row, std::string_view label) {
    const Ref<Node> node = row->GetNode().FindDescendant(label);
    return node ? node->GetComponent<Label>()->PlainText() : std::string();
  }
  static bool ShowsIn(const Ref<UIContentGuildChat>& row, std::string_view node) {
    const Ref<Node> found = row->GetNode().FindDescendant(node);
    return found && found->IsActiveInHierarchy();
  }

  // Opens the chat as the room's answer does once "GR" is echoed.
  void OpenWithLines(const std::vector<std::string>& lines) {
    SetLines(lines);
    panel->RefreshStatus(Status::Open);
    Play("wait 1");
  }

  Ref<UIGuildChatPanel> panel;
};

TEST_F(GuildChat, TabsShowTheLast100LinesOfTheirKind) {
  // 130 lines, every third of the first 120 a member's message: 40 messages and 90 notices.
  std::vector<std::string> lines;
  for (int i = 0; i < 130; ++i) {
    lines.push_back(i < 120 && i % 3 == 0 ? Line("M1", Format("message {0}", i))
                                          : Format("|GuildJoin|POPUP_FRIEND_ADD_COMMENT_1,line {0}", i));
  }
  OpenWithLines(lines);
  ASSERT_EQ(panel->GetShownChats().size(), 100u);
  EXPECT_EQ(panel->GetShownChats().front()->index, 30);
  EXPECT_EQ(panel->GetShownChats().back()->index, 129);
  EXPECT_EQ(ShownRows().size(), 100u);

  Play("tap tgChat\n wait 0.5");
  EXPECT_EQ(panel->GetShownChats().size(), 40u);
  EXPECT_EQ(ShownTexts().front(), "message 0");
  EXPECT_EQ(ShownRows().size(), 40u);
  Play("tap tgSystem\n wait 0.5");
  EXPECT_EQ(panel->GetShownChats().size(), 90u);
  EXPECT_TRUE(std::ranges::none_of(panel->GetShownChats(), [](const auto& line) { return line->IsChatMessage(); }));
}

TEST_F(GuildChat, ANewLineTakesAFreeRowOrElseTheOldestToTheEnd) {
  std::vector<std::string> lines;
  for (int i = 0; i < 130; ++i)
    lines.push_back(i % 2 ? Line("M1", Format("m{0}", i)) : "|GuildCreated|POPUP_GUILD_CREATED");
  OpenWithLines(lines);
  const Ref<UIContentGuildChat> oldest = panel->GetRows().front();
  Arrive(Line("M2", "fresh"));
  Play("wait 0.3");
  EXPECT_EQ(panel->GetRows().back(), oldest);
  EXPECT_EQ(oldest->GetChatData()->text, "fresh");
  EXPECT_EQ(oldest->GetNode().SiblingIndex(), oldest->GetNode().Parent()->ChildCount() - 1);
  EXPECT_TRUE(oldest->GetNode().IsActiveInHierarchy());

  // The row is chosen by the line's place in the store, not by what the tab shows: on a tab of 66 lines, a line of
  // index 131 takes the oldest row to the end too.
  Play("tap tgChat\n wait 0.5");
  ASSERT_EQ(panel->GetShownChats().size(), 66u);
  const Ref<UIContentGuildChat> first = panel->GetRows().front();
  Arrive(Line("M1", "on the chat tab"));
  EXPECT_EQ(panel->GetRows().back(), first);
  EXPECT_EQ(first->GetChatData()->text, "on the chat tab");
  EXPECT_EQ(ShownRows().size(), 66u);
  EXPECT_EQ(ShownRows().back(), first);
  // A notice does not join the chat tab.
  Arrive("|GuildCreated|POPUP_GUILD_CREATED");
  EXPECT_EQ(panel->GetShownChats().size(), 67u);
}

TEST_F(GuildChat, ANewLineBelowIndex100TakesTheRowOfItsIndex) {
  // Ten lines, five of them messages: the chat tab fills rows 0 to 4, and the line of index 10 goes to row 10.
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i)
    lines.push_back(i % 2 ? Line("M1", Format("m{0}", i)) : "|GuildCreated|POPUP_GUILD_CREATED");
  OpenWithLines(lines);
  Play("tap tgChat\n wait 0.5");
  ASSERT_EQ(ShownRows().size(), 5u);
  Arrive(Line("M2", "tenth"));
  Play("wait 0.3");
  const auto rows = panel->GetRows();
  EXPECT_EQ(rows[10]->GetChatData()->text, "tenth");
  EXPECT_FALSE(rows[5]->GetNode().IsActiveSelf());
  ASSERT_EQ(ShownRows().size(), 6u);
  EXPECT_EQ(ShownRows().back(), rows[10]);
}

TEST_F(GuildChat, MessagesGroupUnderTheirSendersNameAndFace) {
  const std::string me = WebServer::Instance()->UserID();
  OpenWithLines({Line("M1", "one"), Line("M1", "two"), Line("M1", "three"), "|GuildCreated|POPUP_GUILD_CREATED",
                 Line("M1", "four"), Line("M9", "gone [ff0000]red"), Line(me, "mine"),
                 Line("M2", "a bar \uFF5C stays")});
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 8u);
  const bool faces[] = {true, false, false, false, true, true, true, true};
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i != 3) EXPECT_EQ(ShowsIn(rows[i], "btnFace"), faces[i]) << i;
  }
  EXPECT_EQ(TextIn(rows[0], "lblName"), "Tumbleton");
  EXPECT_EQ(TextIn(rows[0], "lblGrade"), "• Member");
  EXPECT_FALSE(ShowsIn(rows[1], "lblName"));
  EXPECT_TRUE(ShowsIn(rows[3], "objSystem"));
  // Someone who has left; words that look like mark-up are shown as written, and so is the server's full-width bar.
  EXPECT_EQ(TextIn(rows[5], "lblName"), "Left the guild");
  EXPECT_EQ(TextIn(rows[5], "lblChat"), "gone [ff0000]red");
  EXPECT_EQ(TextIn(rows[7], "lblChat"), "a bar \uFF5C stays");
  // The player's own line stands on the right, without a name.
  EXPECT_FALSE(ShowsIn(rows[6], "lblName"));
  EXPECT_GT(rows[6]->GetNode().FindDescendant("btnFace")->LocalPosition().x, 0);
  EXPECT_LT(rows[5]->GetNode().FindDescendant("btnFace")->LocalPosition().x, 0);
}

TEST_F(GuildChat, NoticesFillTheirTextsAndAMalformedOneShowsNothing) {
  OpenWithLines({"|GuildCreated|POPUP_GUILD_CREATED", "|GuildJoin|POPUP_FRIEND_ADD_COMMENT_1,Rin[00ff00]",
                 "|GuildJoin|POPUP_FRIEND_ADD_COMMENT_1,Rin,extra", "|GuildScrollPurchase|POPUP_FRIEND_ADD_COUNT,3,5",
                 "|GuildMemberGradeChange|POPUP_FRIEND_ADD_COMMENT_1,Rin,TEXT_GUILD_GRADE_NAME_2",
                 "|GuildBattleStart|Ready, set"});
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(TextIn(rows[0], "lblSystem"), "The guild was founded. Welcome aboard!");
  EXPECT_EQ(TextIn(rows[1], "lblSystem"), "Rin[00ff00] wants to be your friend.");
  EXPECT_EQ(TextIn(rows[2], "lblSystem"), "");
  EXPECT_EQ(TextIn(rows[3], "lblSystem"), "Friends: 3/5");
  EXPECT_EQ(TextIn(rows[4], "lblSystem"), "Rin wants to be your friend.");
  EXPECT_EQ(TextIn(rows[5], "lblSystem"), "Ready, set");
}

TEST_F(GuildChat, AnInvitationIsValidForTenMinutesOnTheWebServersClock) {
  const int64_t now = Data().GetServerTimeMS();
  Data().guildChatDeletedRoomNumberList = {"777"};
  OpenWithLines({Format("{0}|InviteGame|M2_1234", Stamp(now - 599'000)),
                 Format("{0}|InviteGame|M2_777", Stamp(now - 1000)), Format("{0}|InviteGame|M3_55", Stamp(now)),
                 "|InviteGame|no room"});
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0]->IsInvite());
  EXPECT_EQ(TextIn(rows[0], "lblInviteStatus"), "Join");
  EXPECT_EQ(TextIn(rows[0], "lblInviteName"), "Quickfern");
  EXPECT_EQ(TextIn(rows[0], "lblInviteRank"), "Rank.8");
  EXPECT_EQ(TextIn(rows[1], "lblInviteStatus"), "Closed");  // Its room is gone.
  // From someone not in the guild: the quit name, and no rank of a row that showed another card.
  EXPECT_EQ(TextIn(rows[2], "lblInviteName"), "Left the guild");
  EXPECT_EQ(TextIn(rows[2], "lblInviteRank"), "");
  EXPECT_FALSE(ShowsIn(rows[3], "objInvite"));
  EXPECT_FALSE(ShowsIn(rows[3], "objChat"));

  Play("wait 1.05");
  EXPECT_FALSE(rows[0]->IsInvite());
  EXPECT_EQ(TextIn(rows[0], "lblInviteStatus"), "Closed");
  EXPECT_TRUE(rows[2]->IsInvite());
}

TEST_F(GuildChat, ARowReusedAfterACardShowsItsNewLineOnly) {
  // The oldest of 100 rows holds a valid card, whose check runs every second.
  std::vector<std::string> lines = {Format("{0}|InviteGame|M2_1234", Stamp(Data().GetServerTimeMS() - 1000))};
  for (int i = 1; i < 100; ++i) lines.push_back("|GuildCreated|POPUP_GUILD_CREATED");
  OpenWithLines(lines);
  const Ref<UIContentGuildChat> oldest = panel->GetRows().front();
  ASSERT_TRUE(oldest->IsInvite());

  // A message stamped long ago (the clocks of the two servers need not agree) takes that row: the card's check and
  // turning stop with it, and the message stays a message.
  Arrive(Line("M1", "late_line", 700));
  Play("wait 1.2");
  EXPECT_EQ(oldest->GetChatData()->text, "late_line");
  EXPECT_TRUE(ShowsIn(oldest, "objChat"));
  EXPECT_FALSE(ShowsIn(oldest, "objInvite"));
  EXPECT_FALSE(oldest->IsInvite());
}

TEST_F(GuildChat, TimeLabelsReadTheLargestUnitsAgo) {
  struct Case {
    int64_t agoSeconds;
    bool oneUnit;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{59, false, {"Just now", "", "", ""}},           {61, false, {"1", "m ago", "", ""}},
                        {3 * 3600 + 120, false, {"3", "h ago", "", ""}}, {25 * 3600, false, {"1", "d", "1", "h ago"}},
                        {25 * 3600, true, {"1", "d", "", ""}},           {-30, false, {"Just now", "", "", ""}}};
  OpenWithLines({Line("M1", "x")});
  const Ref<UIChatTimer> timer =
      ShownRows().at(0)->GetNode().FindDescendant("uiChatTimer")->GetComponent<UIChatTimer>();
  for (const Case& c : cases) {
    timer->SetTime(CommNow() - c.agoSeconds * 1000, false, c.oneUnit);
    std::vector<std::string> texts;
    for (const auto& label : timer->lblTimes) texts.push_back(label->Text());
    EXPECT_EQ(texts, c.texts) << c.agoSeconds;
  }
  // Laid out left to right by the widths of the labels that say something.
  timer->SetTime(CommNow() - 25 * 3600 * 1000, false, false);
  EXPECT_FLOAT_EQ(timer->lblTimes[2]->GetNode().LocalPosition().x,
                  timer->lblTimes[0]->Width() + timer->lblTimes[1]->Width());
}

TEST_F(GuildChat, TheBadgeCallsOnceAndOpeningClearsIt) {
  const Ref<StartCounter> counter = panel->uiEffectNew->GetNode().AddComponent<StartCounter>();
  for (int line = 0; line < 3; ++line) {
    panel->SetNewBadge();
    Play("wait 0.2");
  }
  EXPECT_EQ(counter->starts, 1);
  EXPECT_TRUE(panel->objBadge->IsActiveInHierarchy());
  OpenWithLines({Line("M1", "x")});
  EXPECT_FALSE(panel->objBadge->IsActiveInHierarchy());
  EXPECT_FALSE(panel->uiEffectNew->GetNode().IsActiveSelf());
}

TEST_F(GuildChat, ABlankLineStaysInTheFieldAndASentOneLeavesIt) {
  OpenWithLines({Line("M1", "x")});
  Play("tap inputChat");
  driver->Type("   ");
  driver->PressKey(Key::Enter);
  Play("wait 0.2");
  EXPECT_EQ(panel->inputChat->Value(), "   ");
  panel->inputChat->SetValue("");
  Play("tap inputChat\n type hello\n key enter\n wait 0.2");
  EXPECT_EQ(panel->inputChat->Value(), "");
  EXPECT_FALSE(panel->inputChat->HasFocus());
}

TEST_F(GuildChat, WithoutTheCommunityServerTheChatOpensAtOnceOnTheRetryView) {
  kChatShots.UseLanguage();
  panel->RefreshTextDatas();
  Sockets()->CommSocketDestory();
  Play("tap btnOpenGuildChat\n wait 0.1");
  EXPECT_TRUE(panel->IsOpenPanel());
  EXPECT_FALSE(SystemPopupManager::Instance()->IsLoading());
  Play("wait 1");
  EXPECT_TRUE(Shows("objRetry"));
  EXPECT_FALSE(Shows("inputChat"));
  EXPECT_EQ(panel->lblMemberCount->Text(), "-");
  kChatShots.Take(*driver, "chat_retry");

  Play("tap btnRetry\n wait 1");
  EXPECT_TRUE(Sockets()->IsCommConnected());
  // The room's answer refreshes the open chat.
  panel->RefreshChat();
  Play("wait 0.5");
  EXPECT_FALSE(Shows("objRetry"));
  EXPECT_TRUE(Shows("inputChat"));

  // Closing ends with the button alone.
  Play("tap btnOpenGuildChat\n wait 1.2");
  EXPECT_TRUE(panel->IsShowPanel());
  EXPECT_FALSE(Shows("objChatPanel"));
}

TEST_F(GuildChat, ARoomThatNeverAnswersBringsTheRetryViewAfterFiveSeconds) {
  ASSERT_TRUE(Sockets()->IsCommConnected());
  // Already reported in the room from the guild menu, the player's "GR" is not sent again, so nothing answers it.
  Lobby::Instance()->RefreshMenuState(Lobby::MenuState::Guild);
  Sockets()->RequestUpdateStatus(SocketManager::STATUS_GUILD_ROOM);
  Play("wait 1");
  ASSERT_EQ(Sockets()->GetCurCommStatus(), SocketManager::STATUS_GUILD_ROOM);
  Lobby::Instance()->RefreshMenuState(Lobby::MenuState::Lobby);
  Play("wait 0.5");
  ASSERT_TRUE(panel->IsShowPanel());
  Play("tap btnOpenGuildChat\n wait 0.1");
  EXPECT_TRUE(SystemPopupManager::Instance()->IsLoading());
  EXPECT_TRUE(panel->IsShowPanel());
  Play("wait 4.75");
  EXPECT_TRUE(panel->IsShowPanel());
  Play("wait 0.3");
  EXPECT_TRUE(panel->IsOpenPanel());
  EXPECT_FALSE(SystemPopupManager::Instance()->IsLoading());
  Play("wait 1");
  EXPECT_TRUE(Shows("objRetry"));
}

TEST_F(GuildChat, FromTheGuildMenuTheChatOpensAtOnceAndReportsNothing) {
  Lobby::Instance()->RefreshMenuState(Lobby::MenuState::Guild);
  Play("tap btnOpenGuildChat\n wait 0.05");
  EXPECT_TRUE(panel->IsOpenPanel());
  EXPECT_FALSE(SystemPopupManager::Instance()->IsLoading());
  EXPECT_EQ(Sockets()->GetCurCommStatus(), SocketManager::STATUS_LOBBY);
  // Taps during the slide do nothing.
  Play("wait 0.2");
  EXPECT_TRUE(panel->IsEffect());
  panel->OnClickOpenGuildChat();
  Play("wait 1");
  EXPECT_TRUE(panel->IsOpenPanel());
  Play("tap btnOpenGuildChat\n wait 1.2");
  EXPECT_TRUE(panel->IsShowPanel());
  EXPECT_EQ(Sockets()->GetCurCommStatus(), SocketManager::STATUS_LOBBY);
}

TEST_F(GuildChat, PutOutOfTheGuildWithTheChatOutTheNextGuildFindsItClosed) {
  Sockets()->CommSocketDestory();
  Play("tap btnOpenGuildChat\n wait 1");
  ASSERT_TRUE(panel->IsOpenPanel());

  // Leaving or being expelled hides it while it is out; joining again shows the button at rest, with no cover.
  panel->RefreshStatus(Status::Disable);
  panel->RefreshStatus(Status::Show);
  Play("wait 0.5");
  EXPECT_FALSE(panel->objChatPanel->IsActiveSelf());
  EXPECT_FLOAT_EQ(panel->coverPanel->alpha, 0);
  EXPECT_FALSE(panel->sprCover->GetComponent<BoxCollider>()->IsEnabled());
  EXPECT_TRUE(panel->scrollOpen->draggable);
  // The first tap opens it.
  Play("tap btnOpenGuildChat\n wait 1");
  EXPECT_TRUE(panel->IsOpenPanel());
  EXPECT_TRUE(panel->objChatPanel->IsActiveSelf());
}

// Let go away from the edge, the button glides back to it at the height where it was let go, within the edge's reach;
// let go on the edge, it stays where it is.
TEST_F(GuildChat, TheDraggedButtonGlidesBackToTheEdgeAtItsHeight) {
  Node& holder = panel->scrollOpen->GetNode();
  Node& button = panel->btnOpenGuildChat->GetNode();
  const Vec2 start = driver->Aim("btnOpenGuildChat");
  driver->Drag(start, start + Vec2(-300, 60));
  Play("wait 0.05");
  EXPECT_LT(holder.LocalPosition().x, 1500);
  Play("wait 1");
  EXPECT_FLOAT_EQ(holder.LocalPosition().x, 1586);
  const float height = holder.LocalPosition().y;
  EXPECT_LT(height, -20);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 0.8f);
  EXPECT_TRUE(panel->IsShowPanel());

  // Dragged straight down the edge and let go out of sight, it stops at once at the lowest place it may take, at its
  // resting size.
  const Vec2 now = driver->Aim("btnOpenGuildChat");
  driver->Drag(now, now + Vec2(0, 600));
  Play("wait 0.2");
  EXPECT_FLOAT_EQ(holder.LocalPosition().x, 1586);
  EXPECT_FLOAT_EQ(holder.LocalPosition().y, -270);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 0.8f);
  Play("tap btnOpenGuildChat\n wait 1.5");
  EXPECT_TRUE(panel->IsOpenPanel());
}

TEST_F(GuildChat, ALineReadsItsStampInBase62AndIsTheUsersOwnOnlyAsAMessage) {
  EXPECT_EQ(ChatData(0, "z|7|hi").time, 61);
  EXPECT_EQ(ChatData(0, "10|7|hi").time, 62);
  const std::string me = WebServer::Instance()->UserID();
  EXPECT_TRUE(ChatData(0, "|" + me + "|hi").IsMyChat());
  EXPECT_FALSE(ChatData(0, "|GuildJoin|K," + me).IsMyChat());
  EXPECT_FALSE(ChatData(0, "|InviteGame|" + me + "_1").IsMyChat());
  EXPECT_FALSE(ChatData(0, me).IsMyChat());
}

// The chat closed, open with all three looks, and the retry view, for judging: kept only when TAMBREL_GUILD_SHOTS
// names a folder.
TEST_F(GuildChat, ScreensForJudging) {
  kChatShots.UseLanguage();
  panel->RefreshTextDatas();
  panel->SetNewBadge();
  Play("wait 0.5");
  kChatShots.Take(*driver, "chat_closed");
  const std::string me = WebServer::Instance()->UserID();
  const int64_t now = Data().GetServerTimeMS();
  OpenWithLines({"|GuildCreated|POPUP_GUILD_CREATED", "|GuildJoin|POPUP_FRIEND_ADD_COMMENT_1,Quickfern",
                 Line("M1", "Hi all! Who is up for a race tonight?", 26 * 3600),
                 Line("M1", "I need two more wins for the gold league", 3900), Line(me, "Count me in!", 70),
                 Format("{0}|InviteGame|M2_1234", Stamp(now - 30'000)),
                 Line("M2", "On my way \uFF5C see you there", 20)});
  kChatShots.Take(*driver, "chat_open");
  Play("tap tgChat\n wait 0.6");
  kChatShots.Take(*driver, "chat_open_messages");
  Play("tap tgSystem\n wait 0.6");
  kChatShots.Take(*driver, "chat_open_news");
  Play("tap tgTotal\n wait 0.6\n tap inputChat");
  driver->Type("Boss run at nine tonight, who wants to come? ");
  driver->Compose("よろ");
  kChatShots.Take(*driver, "chat_typing");
}

}  // namespace
}  // namespace tambrel
