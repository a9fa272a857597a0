// The inbox and the room invitation's toast, by real taps in the lobby.

#include <memory>

#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/message_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "protocol/records.h"
#include "records/social_records.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_global_invite_game.h"
#include "screens/social/ui_popup_inbox.h"
#include "server/plain_client.h"
#include "server/socket_client.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using State = UIPopupInbox::State;

constexpr WidthShots kInboxShots{"TAMBREL_INBOX_SHOTS", "TAMBREL_INBOX_LANGUAGE"};

std::shared_ptr<MessageData> Message(std::string id, std::string type, std::string reward = {},
                                     TextMap<std::string> etc = {}) {
  return std::make_shared<MessageData>(std::move(id), P_Message{.type = std::move(type),
                                                                .sender = "0",
                                                                .nickname = "TEXT_OBJECT_NAME_NPC_1",
                                                                .title = "A letter",
                                                                .text = "Hello there",
                                                                .reward = std::move(reward),
                                                                .leftSec = 3600,
                                                                .etc = std::move(etc)});
}

// As the server words an invitation, in the player's language.
std::string Invitation(const std::string& inviter) {
  return TextDataManager::GetText("POPUP_INBOX_INVITE_MULTIPLAY", inviter);
}

std::shared_ptr<MessageData> AdLetter() {
  return std::make_shared<MessageData>(
      AdvertisementData(P_AdvertisementData{.adId = 7, .adType = 1, .receive = false, .reward = "GOLD:500"}));
}

class InboxJourney : public Journey {
 protected:
  // The requests pass a wire, which counts them.
  InboxJourney() {
    options.relay = [this](const std::string& address) {
      serverAddress = address;
      return wire.emplace(address).Address();
    };
  }
  ~InboxJourney() override { driver.reset(); }

  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  void SignInForShots() {
    SignIn();
    kInboxShots.UseLanguage();
  }
  void Shot(const std::string& name) {
    Play("wait 0.6");
    kInboxShots.Take(*driver, name);
  }
  static UIPopupInbox& Inbox() { return *UIPopupInbox::Instance(); }
  static std::string Badge(int tab) {
    const auto badges = FindVisible("UIPopupInbox/badgeCount");
    const char* tabs[] = {"tgLetter", "tgInvite", "tgSystem"};
    for (const Ref<Node>& badge : badges) {
      if (badge->Parent()->Name() == tabs[tab])
        return badge->FindDescendant("lblBadgeCount")->GetComponent<Label>()->Text();
    }
    return "";
  }

  // The messages as the server's last list left them; the inbox then opens as the lobby opens it.
  void OpenWith(std::vector<std::shared_ptr<MessageData>> messages) {
    GameData::Get().messageList = std::move(messages);
    Inbox().Open(State::Default);
    Play("until UIPopupInbox\n wait 0.2");
  }

  // The letters that the store holds from that sender.
  static std::vector<std::shared_ptr<MessageData>> LettersFrom(const std::string& sender) {
    std::vector<std::shared_ptr<MessageData>> letters;
    for (const auto& message : GameData::Get().messageList) {
      if (message->sender == sender && message->messageType == MessageData::MessageType::Friend) {
        letters.push_back(message);
      }
    }
    return letters;
  }
  // The row of the letters tab that shows that letter, as the tab lists them.
  static std::string LetterRow(const MessageData& letter) {
    int row = 0;
    for (const auto& message : GameData::Get().messageList) {
      if (message->messageType != MessageData::MessageType::Friend || !message->IsOpenMessage()) continue;
      if (message->id == letter.id) return "UILetter: " + std::to_string(row);
      ++row;
    }
    return "";
  }
  // Drags the list up, as a player would, until that row's button comes clear of the frame.
  void ScrollTo(const std::string& button) {
    for (int drag = 0; drag < 6 && !driver->CanTap(button); ++drag) {
      driver->Drag({640, 520}, {640, 360});
      Play("wait 0.6");
    }
  }

  std::string serverAddress;
  std::optional<FaultyWire> wire;
};

// Another player, whose client is written by hand, on the same server.
struct OtherPlayer {
  explicit OtherPlayer(const std::string& address) {
    web.address = address;
    EXPECT_TRUE(web.SignIn());
    id = std::to_string(web.session.userId);
  }
  template <class Request>
  auto Ask(const Request& request) {
    return web.Ask(++seq, request);
  }

  server::PlainClient web;
  int seq = 0;
  std::string id;
};

TEST_F(InboxJourney, TheFirstTabWithMessagesOpens) {
  SignIn();
  const auto sealed = Message("s_1", "FRIEND", "GOLD:10", {{"OPENTIME", "4102444800"}});
  const struct {
    std::vector<std::shared_ptr<MessageData>> messages;
    State tab;
  } cases[] = {
      {{}, State::Letter},
      {{Message("i_1", "INVITE"), Message("y_1", "SYSTEM")}, State::Invite},
      {{Message("y_1", "SYSTEM"), Message("p_1", "PACKAGE")}, State::System},
      // A sealed letter is neither listed nor badged, but the letters tab still opens first.
      {{Message("y_1", "SYSTEM"), sealed}, State::Letter},
  };
  for (const auto& [messages, tab] : cases) {
    OpenWith(messages);
    EXPECT_EQ(Inbox().GetState(), tab);
    Play("key back\n gone UIPopupInbox");
  }
  OpenWith({Message("y_1", "SYSTEM"), sealed});
  EXPECT_TRUE(Shows("UIPopupInbox/lblNoMessage"));
  EXPECT_FALSE(Shows("UILetter: 0"));
  EXPECT_EQ(Badge(0), "");
}

TEST_F(InboxJourney, ReceiveAllShowsBesideRealLettersOnly) {
  SignInForShots();
  OpenWith({AdLetter()});
  EXPECT_TRUE(Shows("UILetter: 0/btnAd"));
  EXPECT_FALSE(Shows("btnReceiveAll")) << "beside the advertisement's letter alone";
  // The offer's sparkle shows only while the list lies no more than 150 up, and again once it is back.
  const auto sparkles = [] { return FindVisible("UILetter: 0")[0]->FindDescendant("uiEffectAd")->IsActiveSelf(); };
  EXPECT_TRUE(sparkles());
  Node& list = Inbox().uiScrollView->GetNode();
  const float restY = list.LocalPosition().y;
  list.SetLocalY(151);
  Play("wait 0.1");
  EXPECT_FALSE(sparkles());
  list.SetLocalY(150);
  Play("wait 0.1");
  EXPECT_TRUE(sparkles());
  list.SetLocalY(restY);
  Play("key back\n gone UIPopupInbox");

  OpenWith(
      {AdLetter(), Message("f_1", "FRIEND", "GIFTBOX"), Message("f_2", "FRIEND", "GOLD:100,RUBY:3"),
       Message("i_1", "INVITE", "", {{"INVITETYPE", "GAME"}, {"ROOMNUMBER", "12"}, {"GUILDNAME", "[00FF00]Mika[-]"}})});
  EXPECT_TRUE(Shows("btnReceiveAll"));
  EXPECT_TRUE(Shows("UILetter: 1/objGiftBox"));
  EXPECT_FALSE(Shows("UILetter: 1/uiReward"));
  // Only the first of a letter's rewards shows, its amount's width and 280 along, on a strip 300 wider than that.
  EXPECT_TRUE(Shows("UILetter: 2/uiReward"));
  driver->Expect("UILetter: 2/uiReward/lblValue", "x100");
  const float amountWidth = FindVisible("UILetter: 2/uiReward/lblValue")[0]->GetComponent<Label>()->Width();
  EXPECT_FLOAT_EQ(FindVisible("UILetter: 2/uiReward")[0]->LocalPosition().x, amountWidth + 280);
  EXPECT_FLOAT_EQ(FindVisible("UILetter: 2/sprRewardBackground")[0]->GetComponent<Image>()->Width(), amountWidth + 300);
  // So placed, the reward stands on its strip, clear of the Collect button.
  const Rect strip = ScreenAreaOf("UILetter: 2/sprRewardBackground");
  const Rect reward = ScreenAreaOf("UILetter: 2/uiReward");
  EXPECT_GE(reward.min.x, strip.min.x);
  EXPECT_LE(reward.max.x, ScreenAreaOf("UILetter: 2/btnReceive").min.x);
  Shot("inbox_letters");
  Play("tap tgInvite");
  driver->Until("UIInvite: 0");
  Play("wait 0.1");
  EXPECT_FALSE(Shows("btnReceiveAll"));
  // A name that a player chose shows as written.
  const Ref<Label> title = FindVisible("UIInvite: 0/lblTitle").front()->GetComponent<Label>();
  EXPECT_EQ(StripMarkup(title->Text()), Invitation("[00FF00]Mika[-]"));
  EXPECT_TRUE(Shows("UIInvite: 0/btnAccept"));
  EXPECT_FALSE(Shows("UIInvite: 0/btnJoin"));
  Shot("inbox_invitations");
  Play("tap tgSystem\n until lblNoMessage\n wait 0.1");
  EXPECT_FALSE(Shows("btnReceiveAll"));
  Shot("inbox_empty");
}

TEST_F(InboxJourney, SeenNoticesStopCountingAtTheNextRefresh) {
  SignInForShots();
  OpenWith({AdLetter(), Message("y_1", "SYSTEM"),
            Message("y_2", "SYSTEM", "RUBY:5,GOLD:1000,BESTBOXTICKET:1,CHALLENGEKEY:2")});
  // Counted before this visit confirmed what it shows.
  EXPECT_EQ(Badge(0), "1");
  EXPECT_EQ(Badge(2), "2");
  Play("tap tgSystem");
  driver->Until("UISystem: 1");
  Play("wait 0.1");
  Shot("inbox_notices");
  EXPECT_EQ(Badge(0), "") << "the advertisement was seen on the letters tab";
  EXPECT_EQ(Badge(2), "2");
  Play("tap tgLetter");
  driver->Until("UILetter: 0");
  Play("wait 0.1");
  EXPECT_EQ(Badge(2), "1") << "a notice with a reward counts until it is taken";
  EXPECT_TRUE(GameOptions::IsConfirmedSystemMessage("y_1"));
  EXPECT_FALSE(GameOptions::IsConfirmedSystemMessage("y_2"));
}

TEST_F(InboxJourney, ARowWhoseTimeRunsOutReloadsTheListOnce) {
  SignIn();
  const auto expiring = std::make_shared<MessageData>(
      "e_1", P_Message{.type = "FRIEND", .sender = "0", .title = "A letter", .reward = "GOLD:10", .leftSec = 2});
  OpenWith({expiring, Message("f_1", "FRIEND", "GOLD:20")});
  const int loads = wire->Served("ToS_MESSAGE_LIST");
  Play("wait 1");
  EXPECT_EQ(wire->Served("ToS_MESSAGE_LIST"), loads);
  Play("wait 2");
  EXPECT_EQ(wire->Served("ToS_MESSAGE_LIST"), loads + 1);
  Play("wait 3");
  EXPECT_EQ(wire->Served("ToS_MESSAGE_LIST"), loads + 1);
}

TEST_F(InboxJourney, AnInvitationNeedsALeagueToBeTaken) {
  SignIn();
  GameData::Get().championshipLeague = 0;
  OpenWith({Message("i_1", "INVITE", "", {{"INVITETYPE", "GAME"}, {"ROOMNUMBER", "12"}, {"GUILDNAME", "Mika"}})});
  driver->Tap("UIInvite: 0/btnAccept");
  Play("expect UIGlobalNotice " + TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_LIMIT"));
  EXPECT_EQ(wire->Served("ToS_FIND_LOBBY_SERVER"), 0);
}

TEST_F(InboxJourney, TheToastSlidesInStaysAndGoes) {
  SignInForShots();
  const Ref<UIGlobalInviteGame> toast = UIGlobalInviteGame::Instance();
  toast->Open("12|NPC_2");
  EXPECT_FALSE(toast->IsActivated()) << "data without its text is ignored";

  toast->Open("12|NPC_2|" + Invitation("Mika"));
  Play("until UIGlobalInviteGame/lblText\n wait 0.25");
  const Ref<Node> slide = toast->GetNode().FindDescendant("objSlide");
  EXPECT_GT(slide->LocalPosition().y, 0);
  EXPECT_LT(slide->LocalPosition().y, 100);
  Play("wait 0.3");
  EXPECT_EQ(slide->LocalPosition().y, 0);
  // The face and the join button stand 40 and 32 beyond the text's two ends, by half its width in whole units; the
  // button starts there rather than centring on it.
  const int half = static_cast<int>(toast->GetNode().FindDescendant("lblText")->GetComponent<Label>()->Width()) / 2;
  const Ref<Node> button = toast->GetNode().FindDescendant("btnInvite");
  EXPECT_EQ(toast->GetNode().FindDescendant("uiFace")->LocalPosition(), Vec3(-half - 40, 5.6f, 0));
  EXPECT_EQ(button->LocalPosition(), Vec3(half + 32, 5.6f, 0));
  EXPECT_FLOAT_EQ(button->LocalPosition().x + button->GetComponent<Widget>()->Area().min.x, half + 32);
  kInboxShots.Take(*driver, "invite_toast");
  // The back key leaves it.
  Play("key back\n wait 4.5");
  EXPECT_TRUE(toast->IsActivated());
  EXPECT_EQ(slide->LocalPosition().y, 0);

  // A second invitation replaces the first and slides in again. The inviter's name shows as that player wrote it.
  toast->Open("34|NPC_3|" + Invitation("[ff0000]Ren"));
  Play("wait 0.1");
  EXPECT_EQ(toast->GetRoomNumber(), "34");
  EXPECT_GT(slide->LocalPosition().y, 0);
  driver->Expect("UIGlobalInviteGame/lblText", Invitation("[ff0000]Ren"));
  Play("wait 5.6");
  EXPECT_TRUE(toast->IsActivated());
  Play("gone UIGlobalInviteGame/lblText 0.5");

  // Without a league, joining says why and sends nothing.
  GameData::Get().championshipLeague = 0;
  toast->Open("56|NPC_4|" + Invitation("Do"));
  Play("wait 0.6\n tap UIGlobalInviteGame/btnInvite");
  Play("expect UIGlobalNotice " + TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_LIMIT"));
  EXPECT_TRUE(toast->IsActivated());
  EXPECT_EQ(wire->Served("ToS_FIND_LOBBY_SERVER"), 0);
}

TEST_F(InboxJourney, ARunsStartSendsTheToastAway) {
  SignIn();
  const Ref<UIGlobalInviteGame> toast = UIGlobalInviteGame::Instance();
  toast->Open("12|NPC_2|" + Invitation("Mika"));
  Play("until UIGlobalInviteGame/lblText\n wait 0.6");
  const Ref<Node> slide = toast->GetNode().FindDescendant("objSlide");
  ASSERT_EQ(slide->LocalPosition().y, 0);
  // As the connections turn to the run's scene, the toast slides back up in its half second, long before its stay is
  // over.
  SocketManager::Instance()->ConnectByScene(SceneManager::GAME_PLAY);
  Play("wait 0.25");
  EXPECT_GT(slide->LocalPosition().y, 0);
  EXPECT_LT(slide->LocalPosition().y, 100);
  Play("wait 0.3");
  EXPECT_FALSE(toast->IsActivated());
  SocketManager::Instance()->ConnectByScene(SceneManager::LOBBY);

  // Nor does one survive into the run itself.
  toast->Open("12|NPC_2|" + Invitation("Mika"));
  Play("until UIGlobalInviteGame/lblText\n run");
  EXPECT_FALSE(Shows("UIGlobalInviteGame/lblText"));
}

TEST_F(InboxJourney, AFriendsGiftWaitsInTheLettersUntilItIsOpened) {
  SignIn();
  const std::string me = WebServer::Instance()->UserID();
  OtherPlayer giver(serverAddress);
  ASSERT_TRUE(giver.Ask(ToS_ADD_FRIEND{.friendId = me}));
  ASSERT_TRUE(giver.Ask(ToS_PRESENT_TO_FRIEND{.frinedType = 0, .friendId = me}));

  // It stays through a restart.
  Launch();
  SignIn();
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.3");
  ASSERT_EQ(Inbox().GetState(), State::Letter);
  const auto letters = LettersFrom(giver.id);
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0]->rewards, std::vector<std::string>{"GIFTBOX"});
  const std::string row = LetterRow(*letters[0]);
  EXPECT_TRUE(Shows(row + "/objGiftBox"));
  EXPECT_TRUE(Shows(row + "/uiTimer"));
  // The time left starts 5 past the end of the sender's name.
  const Ref<Node> name = FindVisible(row + "/lblUserName")[0];
  EXPECT_FLOAT_EQ(FindVisible(row + "/uiTimer")[0]->LocalPosition().x,
                  name->LocalPosition().x + name->GetComponent<Label>()->Width() + 5);

  // The box holds gold, which the counters show arriving, or now and then a special ticket. The server's own friends
  // have sent theirs too, so the row may lie further down.
  const int gold = GameData::Get().gold;
  const int tickets = GameData::Get().specialTicket;
  ScrollTo(row + "/btnReceive");
  driver->Tap(row + "/btnReceive");
  Play("wait 1");
  EXPECT_TRUE(LettersFrom(giver.id).empty());
  if (GameData::Get().gold > gold) {
    EXPECT_TRUE(Shows("UIGlobalCurrency"));
  } else {
    EXPECT_GT(GameData::Get().specialTicket, tickets);
  }
  Play("wait 3");
  const std::string taken = letters[0]->id;

  // Taken once: it is gone after a restart too, and taking it again is refused.
  Launch();
  SignIn();
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.3");
  EXPECT_TRUE(LettersFrom(giver.id).empty());
  WebServer::Instance()->SendAcceptMessage(taken, {});
  Play("until UISystemPopup 3");
}

TEST_F(InboxJourney, TheAdvertisementsLetterPaysOnceAndGoes) {
  SignIn();
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.3");
  ASSERT_TRUE(Shows("UILetter: 0/btnAd"));
  const int gold = GameData::Get().gold;
  driver->Tap("UILetter: 0/btnAd");
  // The house film runs to its end, and the player closes it.
  Play("until UIPopupAD/btnClose\n gone uiMovie/lblText 0\n tap UIPopupAD/btnClose");
  Play("until UIGlobalCurrency 10\n wait 3");
  EXPECT_EQ(GameData::Get().gold, gold + 500);
  EXPECT_FALSE(std::ranges::any_of(GameData::Get().messageList, [](const auto& letter) { return letter->isAd; }));
  Play("key back\n gone UIPopupInbox\n tap btnInbox\n until UIPopupInbox\n wait 0.3");
  EXPECT_FALSE(Shows("btnAd"));
}

// Invitations into a room, from a friend whose client is written by hand.
class InvitationJourney : public ChampionshipJourney {
 protected:
  InvitationJourney() {
    options.relay = [this](const std::string& address) { return serverAddress = address; };
  }

  // The friend makes a room and invites the player into it; returns the room's number.
  std::string InviteFrom(OtherPlayer& host) {
    const auto found = host.Ask(ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
    EXPECT_TRUE(found);
    if (!found) return "";
    hostLobby = std::make_unique<server::SocketClient>(found->lobbySvrAddr, found->lobbySvrKey);
    hostLobby->Send(MessageId::C2LS_RequestLogin, Body([&](auto& builder) {
                      return Protocol::CreateC2LS_REQUEST_LOGIN(
                          builder, Protocol::CreateLogin(builder, builder.CreateString(found->lobbySvrKey),
                                                         builder.CreateString(host.id)));
                    }));
    const auto loginFrame = hostLobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
    const auto* login = server::BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(loginFrame);
    EXPECT_TRUE(login && login->LoginInfo());
    if (!login || !login->LoginInfo()) return "";
    hostLobby->key = Text(login->LoginInfo()->Credential());
    const GamePlayerRecord own{.playerId = host.id,
                               .playerSetting = {.character = "C002_C1", .ride = "R001_C1"},
                               .startStage = 2,
                               .options = GamePlayerRecord::PhotoOptions("")};
    hostLobby->Send(MessageId::C2LS_RequestCreateRoom, Body([&](auto& builder) {
                      return Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, own.Write(builder),
                                                                      Protocol::RoomType::RoomType_Coop);
                    }));
    const auto createdFrame = hostLobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult);
    const auto* created = server::BodyOf<Protocol::LS2C_NOTIFY_CREATE_ROOM_RESULT>(createdFrame);
    const std::string room = created && created->RoomInfo() ? std::string(Text(created->RoomInfo()->RoomNumber())) : "";
    EXPECT_FALSE(room.empty());
    EXPECT_TRUE(host.Ask(ToS_INVITE_GAME{.type = "FRIEND",
                                         .inviteUserIdList = std::vector<std::string>{WebServer::Instance()->UserID()},
                                         .roomNumber = std::stoi(room)}));
    return room;
  }

  template <class Create>
  static std::string Body(Create create) {
    flatbuffers::FlatBufferBuilder builder;
    return FinishBody(builder, create(builder));
  }

  std::string serverAddress;
  std::unique_ptr<server::SocketClient> hostLobby;
};

TEST_F(InvitationJourney, TheToastJoinsTheFriendsRoom) {
  JoinLeague(1);
  OtherPlayer host(serverAddress);
  ASSERT_TRUE(host.Ask(ToS_ADD_FRIEND{.friendId = WebServer::Instance()->UserID()}));
  const std::string room = InviteFrom(host);
  Play("until UIGlobalInviteGame/lblText 5");
  EXPECT_EQ(UIGlobalInviteGame::Instance()->GetRoomNumber(), room);
  Play("wait 0.6\n tap UIGlobalInviteGame/btnInvite\n until UIChampWaitingPanel 10");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::ChampWating);
  EXPECT_EQ(Data().championshipPartyRoomData ? Data().championshipPartyRoomData->roomNumber : "", room);
}

TEST_F(InvitationJourney, TheInboxsInvitationJoinsAndGoes) {
  JoinLeague(1);
  OtherPlayer host(serverAddress);
  ASSERT_TRUE(host.Ask(ToS_ADD_FRIEND{.friendId = WebServer::Instance()->UserID()}));
  const std::string room = InviteFrom(host);
  Play("until UIGlobalInviteGame/lblText 5\n wait 6.5\n gone UIGlobalInviteGame/lblText");
  // The letters tab comes first: the advertisement's letter is always there.
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.3\n tap tgInvite");
  driver->Until("UIInvite: 0");
  Play("wait 0.2");
  EXPECT_EQ(UIPopupInbox::Instance()->GetState(), State::Invite);
  driver->Tap("UIInvite: 0/btnAccept");
  Play("until UIChampWaitingPanel 10\n gone UIPopupInbox 3");
  EXPECT_FALSE(std::ranges::any_of(GameData::Get().messageList,
                                   [&](const auto& message) { return message->GetEtcValue("ROOMNUMBER") == room; }));
}

}  // namespace
}  // namespace tambrel
