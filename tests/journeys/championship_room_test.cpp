// Friends in a championship room: the player's game with a second real game beside it, or with others speaking to the
// servers by hand.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <tuple>
#include <utility>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "protocol/records.h"
#include "records/social_records.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/runner/character_animation/character_animation.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_championship_wating_user.h"
#include "screens/championship/ui_content_championship_invite_friend.h"
#include "screens/championship/ui_preview_championship_wating.h"
#include "server/plain_client.h"
#include "server/socket_client.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"
#include "support/second_client.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using server::SocketClient;
using std::chrono::milliseconds;

constexpr WidthShots kRoomShots{"TAMBREL_ROOM_SHOTS", "TAMBREL_ROOM_LANGUAGE"};

std::string TextOf(const char* key) { return TextDataManager::GetText(key); }

template <class Create>
std::string Body(Create create) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, create(builder));
}

// Another racer, whose client is written by hand.
class RoomMember {
 public:
  explicit RoomMember(const std::string& webAddress) {
    web.address = webAddress;
    EXPECT_TRUE(web.SignIn());
    id = std::to_string(web.session.userId);
  }

  // Looks up the lobby for the room, and logs in there.
  void EnterLobby(int room = -1) {
    const auto found = web.Ask(++seq, ToS_FIND_LOBBY_SERVER{.roomNumber = room, .type = "COOP"});
    ASSERT_TRUE(found);
    lobby = std::make_unique<SocketClient>(found->lobbySvrAddr, found->lobbySvrKey);
    lobby->Send(MessageId::C2LS_RequestLogin, Body([&](auto& builder) {
                  const auto login = Protocol::CreateLogin(builder, builder.CreateString(found->lobbySvrKey),
                                                           builder.CreateString(id));
                  return Protocol::CreateC2LS_REQUEST_LOGIN(builder, login);
                }));
    const auto frame = lobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
    const auto* reply = server::BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(frame);
    ASSERT_TRUE(reply && reply->LoginInfo());
    lobby->key = Text(reply->LoginInfo()->Credential());
  }

  GamePlayerRecord Own() const {
    return {.playerId = id,
            .playerSetting = {.character = character, .ride = ride, .pet = pet, .capsule = capsule},
            .startStage = 2,
            .options = GamePlayerRecord::PhotoOptions("")};
  }

  std::string Create() {
    EnterLobby();
    lobby->Send(MessageId::C2LS_RequestCreateRoom, Body([&](auto& builder) {
                  return Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, Own().Write(builder),
                                                                  Protocol::RoomType::RoomType_Coop);
                }));
    const auto frame = lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult);
    const auto* created = server::BodyOf<Protocol::LS2C_NOTIFY_CREATE_ROOM_RESULT>(frame);
    return created && created->RoomInfo() ? std::string(Text(created->RoomInfo()->RoomNumber())) : "";
  }
  void Join(const std::string& room) {
    EnterLobby(std::stoi(room));
    lobby->Send(MessageId::C2LS_RequestJoinRoom, Body([&](auto& builder) {
                  return Protocol::CreateC2LS_REQUEST_JOIN_ROOM(builder, Own().Write(builder),
                                                                builder.CreateString(room));
                }));
    EXPECT_TRUE(lobby->ReceiveOf(MessageId::LS2C_NotifyJoinRoomResult));
  }
  void Ready() {
    lobby->Send(MessageId::C2LS_RequestToggleGameReady, Body(Protocol::CreateC2LS_REQUEST_TOGGLE_GAME_READY));
  }
  void Lock() {
    lobby->Send(MessageId::C2LS_RequestToggleLockSlot, Body(Protocol::CreateC2LS_REQUEST_TOGGLE_LOCK_SLOT));
  }
  void Leave() { lobby->Send(MessageId::C2LS_RequestLeaveRoom, Body(Protocol::CreateC2LS_REQUEST_LEAVE_ROOM)); }
  void Say(Protocol::ChatType type, std::string_view text) {
    lobby->Send(MessageId::C2LS_Chat, Body([&](auto& builder) {
                  return Protocol::CreateC2LS_CHAT(builder, type, builder.CreateString(text));
                }));
  }
  void ChangeTeam(std::string newCharacter) {
    character = std::move(newCharacter);
    lobby->Send(MessageId::C2LS_RequestChangePlayerSetting, Body([&](auto& builder) {
                  const GamePlayerRecord own = Own();
                  const auto player = own.Write(builder);
                  const auto setting = own.playerSetting.Write(builder);
                  return Protocol::CreateC2LS_REQUEST_CHANGE_PLAYER_SETTING(builder, player, setting);
                }));
  }
  // The next chat line that the room hears, as "id type text"; empty when none comes.
  std::string NextChat(milliseconds patience = milliseconds(3000)) {
    const auto frame = lobby->ReceiveOf(MessageId::LS2C_Chat, patience);
    const auto* chat = server::BodyOf<Protocol::LS2C_CHAT>(frame);
    if (!chat) return "";
    return fmt::format("{} {} {}", Text(chat->PlayerId()), static_cast<int>(chat->Type()), Text(chat->Msg()));
  }
  Protocol::TBXResult NextError() {
    const auto frame = lobby->ReceiveOf(MessageId::LS2C_NotifyError);
    const auto* error = server::BodyOf<Protocol::LS2C_NOTIFY_ERROR>(frame);
    return error ? error->Reason() : Protocol::TBXResult::TBX_Ok;
  }

  server::PlainClient web;
  int seq = 0;
  std::string id;
  std::string character = "C002_C1";
  std::string ride = "R001_C1";
  std::string pet;
  std::string capsule;
  std::unique_ptr<SocketClient> lobby;
};

class ChampionshipRoom : public ChampionshipJourney {
 protected:
  ChampionshipRoom() {
    options.relay = [this](const std::string& address) { return webAddress = address; };
  }

  std::unique_ptr<RoomMember> NewMember() { return std::make_unique<RoomMember>(webAddress); }

  void SignInForShots() {
    SignIn();
    kRoomShots.UseLanguage();
  }
  void Shot(const std::string& name) {
    Play("wait 0.6");
    kRoomShots.Take(*driver, name);
  }

  // Ends in the waiting room of a room that the player made.
  std::string CreateRoom() {
    OpenPanel();
    Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap btnCreateRoom\n until UIChampWaitingPanel");
    return LabelOf("lblRoomNumber")->Text();
  }
  // The room popup stays open after a refusal, with its field emptied.
  void JoinRoom(const std::string& room) {
    if (!Shows("UIPopupChampRoomInfo")) Play("tap btnRoom\n until UIPopupChampRoomInfo 1");
    Play("tap inputRoom\n type " + room + "\n tap btnJoin");
  }

  static Ref<Label> LabelOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? nullptr : found.front()->GetComponent<Label>();
  }
  static Ref<UIChampionshipWatingUser> Slot(int number) {
    const auto found = FindVisible(fmt::format("championshipWatingUsers[{}]", number));
    return found.empty() ? nullptr : found.front()->GetComponent<UIChampionshipWatingUser>();
  }
  static bool SpeechColorIs(int slot, std::string_view hex) {
    const auto found = FindVisible(fmt::format("championshipWatingUsers[{}]/lblSpeech", slot));
    return !found.empty() && found.front()->GetComponent<Label>()->color == Util::HexToColor(hex);
  }
  static Ref<UIPreviewChampionshipWating> PreviewAt(int slot) {
    const Ref<UIChampionshipWatingUser> found = Slot(slot);
    const Ref<Node> preview = found ? found->GetNode().FindDescendant("uiPreviewCharacter") : nullptr;
    return preview ? preview->GetComponent<UIPreviewChampionshipWating>() : nullptr;
  }
  // The character that the slot's preview shows; empty while it is hidden.
  static std::string PreviewOf(int slot) {
    const Ref<UIPreviewChampionshipWating> preview = PreviewAt(slot);
    return preview && preview->GetNode().IsActiveInHierarchy() ? preview->id : "";
  }

  // The player's screen and the other game's, in English, when shots are asked for.
  void BothShots(SecondClient& other, const std::string& name) {
    const char* folder = std::getenv(kRoomShots.folderVariable);
    if (!folder) return;
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      driver->Step();
      driver->Shot(Path(folder) / fmt::format("{}_en_{}.png", name, width));
    }
    driver->Resize({1280, 720});
    other.Shot(kRoomShots.folderVariable, name + "_friend_en");
  }

  std::string webAddress;
};

// Two players, each in a game of their own, on one server: everything that one does in the room, the other sees, and
// the race that they start opens on both with the same waiting information.
TEST_F(ChampionshipRoom, TwoGamesMeetInARoomByItsNumberAndSeeEachOther) {
  // Both games in English, whose texts each side can then expect of the other's screen.
  Play("account level=7");
  SignIn();
  const std::string room = CreateRoom();
  // The friend signs in at rank 6, as the next account that the server sees.
  Play("account level=6");
  SecondClient other(webAddress);
  const auto meanwhile = [this] {
    driver->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  };
  const auto both = [&](const std::string& steps) {
    other.Play(steps, meanwhile);
    Play(steps);
  };
  other.Play(
      "signin\n tap uiChampionshipButton/btnBase\n until UIChampPanel\n gone UIPopupLeagueLoading\n"
      " tap btnRoom\n until UIPopupChampRoomInfo 1\n tap inputRoom\n type " +
          room + "\n tap btnJoin\n until UIChampWaitingPanel",
      meanwhile);

  // The leader in the first slot on both screens, the friend in the second, the other two open.
  driver->Until([] { return Slot(2) && Slot(2)->GetData(); }, "the friend's slot");
  EXPECT_TRUE(Slot(1)->GetData()->isMe);
  both(
      "expect championshipWatingUsers[1]/lblLevel Rank.7\n expect championshipWatingUsers[2]/lblLevel Rank.6\n"
      " until championshipWatingUsers[3]/goRandom\n until championshipWatingUsers[4]/goRandom");
  // Names, ranks, guilds and start stages read the same on both.
  const std::string members = "tree championshipWatingUsers[1]/goUserInfo\n tree championshipWatingUsers[2]/goUserInfo";
  EXPECT_EQ(other.Play(members, meanwhile), Play(members));
  // The friend may only get ready.
  const std::string controls =
      other.Play("expect lblRoomNumber " + room + "\n tree btnPlay\n tree btnLock\n tree btnReady", meanwhile);
  EXPECT_THAT(controls, testing::HasSubstr("btnReady"));
  EXPECT_THAT(controls, testing::Not(testing::HasSubstr("btnPlay")));
  EXPECT_THAT(controls, testing::Not(testing::HasSubstr("btnLock")));
  driver->Until([] { return !PreviewOf(1).empty() && !PreviewOf(2).empty(); }, "both runners");

  // The friend's ready marks its slot on both, and darkens its words.
  EXPECT_TRUE(SpeechColorIs(2, "DCE3FFFF"));
  other.Play("tap btnReady", meanwhile);
  both("until championshipWatingUsers[2]/goReady");
  EXPECT_TRUE(SpeechColorIs(2, "25335CFF"));
  EXPECT_TRUE(SpeechColorIs(1, "DCE3FFFF"));

  // A typed line of the leader's and a set phrase of the friend's show in both bubbles.
  Play("tap btnSpeech\n until speechPanel\n tap inputSpeech\n type Go team\n key enter\n gone speechPanel");
  both("expect championshipWatingUsers[1]/lblSpeech Go team");
  const std::string phrase = other.Play(
      "tap btnSpeech\n until speechPanel\n tap speechPanel/btnSpeech[1]\n"
      " gone speechPanel\n tree championshipWatingUsers[2]/lblSpeech",
      meanwhile);
  const size_t quote = phrase.find("lblSpeech \"");
  ASSERT_NE(quote, std::string::npos) << phrase;
  const size_t from = quote + std::string_view("lblSpeech \"").size();
  const std::string said = phrase.substr(from, phrase.find('"', from) - from);
  EXPECT_FALSE(said.empty());
  Play("expect championshipWatingUsers[2]/lblSpeech " + said);
  BothShots(other, "room_two_players");

  // An emoticon plays on the sender's runner and on the other screen's.
  Play("tap btnHappy\n wait 0.2");
  EXPECT_EQ(PreviewAt(1)->CharAni()->GetLastAnimationName(), "front_emotion_happy");
  other.Play("wait 0.3", meanwhile);
  other.Shot(kRoomShots.folderVariable, "room_emoticon_friend_en");
  other.Play("tap btnCurious", meanwhile);
  driver->Until([] { return PreviewAt(2)->CharAni()->GetLastAnimationName() == "front_emotion_curious"; },
                "the friend's emoticon", 3);

  // The friend's change of team shows on the leader's screen.
  const auto teamOf = [] {
    const auto& slot = *Slot(2)->GetData();
    return slot.character + " " + slot.ride + " " + slot.pet + " " + slot.capsule;
  };
  const std::string before = teamOf();
  other.Play("tap btnTeam2", meanwhile);
  driver->Until([&] { return teamOf() != before; }, "the friend's second team");
  EXPECT_EQ(teamOf(), "C002_C1 R002_C1 P002_C1 K002_C1");
  driver->Until([] { return PreviewOf(2) == "C002_C1"; }, "the friend's new runner");

  // The leader's close sends the friend back to the championship page.
  Play("key back\n until UISystemPopup 1\n tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");
  other.Play("expect UISystemPopup " + std::string(TextDataManager::GetText("POPUP_CHAMPWAITING_ROOM_CLOSE")) +
                 "\n tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel",
             meanwhile);

  // In a new room the leader starts, with the friend ready: the matching and then the race open on both, with the
  // same members.
  Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap btnCreateRoom\n until UIChampWaitingPanel");
  driver->Until([&] { return LabelOf("lblRoomNumber")->Text() != room; }, "the new room's number");
  const std::string second = LabelOf("lblRoomNumber")->Text();
  other.Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap inputRoom\n type " + second +
                 "\n tap btnJoin\n until UIChampWaitingPanel\n tap btnReady\n until championshipWatingUsers[2]/goReady",
             meanwhile);
  Play("until championshipWatingUsers[2]/goReady\n tap btnPlay");
  other.Play("until UIMatchLoading 5", meanwhile);
  driver->Until(
      [] {
        const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
        return hud && hud->uiChamp && hud->uiChamp->uiWaitingInfo &&
               hud->uiChamp->uiWaitingInfo->GetUserIds()[1].size() > 0;
      },
      "the race's waiting information", 40);
  const std::string seen = other.Play("until playerInfos 40\n wait 0.3\n tree playerInfos", meanwhile);
  const auto& ids = UIGamePlayBase::Instance()->uiChamp->uiWaitingInfo->GetUserIds();
  EXPECT_EQ(ids[0], WebServer::Instance()->UserID());
  ASSERT_FALSE(Data().myNickname.empty());
  EXPECT_THAT(seen, testing::HasSubstr(Data().myNickname));
  BothShots(other, "waiting_room_race");
}

// Twenty times over, a second game joins the leader's room by its number and leaves it: the leader sees each come and
// go, while both games go on at their own pace.
TEST_F(ChampionshipRoom, TheLeaderSeesEveryFriendWhoJoinsTwentyTimesOver) {
  Play("account level=7");
  SignIn();
  const std::string room = CreateRoom();
  Play("account level=6");
  SecondClient other(webAddress);
  const auto meanwhile = [this] {
    driver->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  };
  // Waits in real time, the other game's frames going on meanwhile, for what its own took.
  const auto within = [&](float seconds, const std::function<bool()>& condition) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !condition(); ++frame) meanwhile();
    return condition();
  };
  const auto hasFriend = [] { return Slot(2) && Slot(2)->GetData(); };
  other.Play("signin\n tap uiChampionshipButton/btnBase\n until UIChampPanel\n gone UIPopupLeagueLoading", meanwhile);
  for (int join = 1; join <= 20; ++join) {
    other.Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap inputRoom\n type " + room +
                   "\n tap btnJoin\n until UIChampWaitingPanel\n until championshipWatingUsers[2]/goUserInfo",
               meanwhile);
    ASSERT_TRUE(within(5, hasFriend)) << "join " << join << ": the leader's room holds the leader alone";
    other.Play("key back\n until UIChampPanel\n gone UIChampWaitingPanel", meanwhile);
    ASSERT_TRUE(within(5, [&] { return !hasFriend(); })) << "join " << join << ": the friend stays after leaving";
  }
}

TEST_F(ChampionshipRoom, FriendsSeeEachOtherReadyTalkAndLockTheRoom) {
  Play("account level=7");
  SignInForShots();
  const std::string room = CreateRoom();
  EXPECT_EQ(room.size(), 6u);
  Play("expect championshipWatingUsers[1]/lblLevel Rank.7\n expect championshipWatingUsers[1]/lblGuild " +
       TextOf("TEXT_GUILD_NOT_EXIST"));
  EXPECT_TRUE(Shows("championshipWatingUsers[2]/goRandom"));
  // The start stage's caption keeps its size, in either language.
  EXPECT_FLOAT_EQ(LabelOf("championshipWatingUsers[1]/lblStage")->Layout().FontSize(), 18);

  // Alone, the leader is asked to wait, and nothing goes to the lobby.
  Play("tap btnPlay\n expect UISystemPopup " + TextOf("POPUP_CHAMPWAITING_ALONE_START") + "\n tap UISystemPopup/btnOK");
  EXPECT_FALSE(Shows("UIMatchLoading"));

  auto friendOne = NewMember();
  friendOne->Join(room);
  driver->Until([] { return Slot(2) && Slot(2)->GetData(); }, "the friend's slot");
  EXPECT_TRUE(Slot(1)->GetData()->isMe);
  EXPECT_EQ(Slot(2)->GetData()->id, friendOne->id);
  Play("expect championshipWatingUsers[2]/lblLevel Rank.1\n expect championshipWatingUsers[2]/lblStartStage 2");
  EXPECT_TRUE(Shows("championshipWatingUsers[3]/goRandom") && Shows("championshipWatingUsers[4]/goRandom"));
  driver->Until([] { return PreviewOf(2) == "C002_C1"; }, "the friend's runner");

  // Ready: the mark and the dark words.
  EXPECT_TRUE(SpeechColorIs(2, "DCE3FFFF"));
  friendOne->Ready();
  Play("until championshipWatingUsers[2]/goReady");
  EXPECT_TRUE(SpeechColorIs(2, "25335CFF"));
  Shot("room_two");

  // A typed line and a set phrase are said to the room and close the panel; a line of spaces stays.
  Play("tap btnSpeech\n until speechPanel\n tap inputSpeech\n type Go team\n key enter");
  EXPECT_EQ(friendOne->NextChat(), fmt::format("{} 1 Go team", WebServer::Instance()->UserID()));
  Play("gone speechPanel\n expect championshipWatingUsers[1]/lblSpeech Go team");
  Play("tap btnSpeech\n until speechPanel\n tap inputSpeech");
  driver->Type("   ");
  Play("key enter");
  EXPECT_EQ(friendOne->NextChat(milliseconds(800)), "");
  EXPECT_TRUE(Shows("speechPanel"));
  Shot("room_speech");
  driver->Tap("UIChampSpeech: 0/btnSpeech");
  Play("gone speechPanel");
  EXPECT_THAT(friendOne->NextChat(), testing::EndsWith(TextOf("UI_CHAMPWAITING_INIT_CHAT_LIST_1")));
  friendOne->Say(Protocol::ChatType::ChatType_Normal, "hi");
  EXPECT_EQ(friendOne->NextChat(), fmt::format("{} 1 hi", friendOne->id));
  Play("expect championshipWatingUsers[2]/lblSpeech hi");

  // An emoticon plays at once on the own runner, and goes to the others.
  Play("tap btnHappy");
  EXPECT_THAT(friendOne->NextChat(), testing::EndsWith("2 front_emotion_happy"));

  // A team change shows on the slot.
  friendOne->ChangeTeam("C003_C1");
  driver->Until([] { return PreviewOf(2) == "C003_C1"; }, "the friend's new runner");

  // The party bonus counts each object once, a costume as its object: a friend with the leader's runner in another
  // costume adds no kind.
  const PlaySetting own = Data().CurPlaySetting();
  std::set<std::string> kinds;
  for (const std::string& code : {own.character, own.ride, own.pet, own.capsule}) {
    if (!code.empty()) kinds.insert(code.substr(0, code.find('_')));
  }
  kinds.insert("R001");
  const std::string ownKind = own.character.substr(0, own.character.find('_'));
  friendOne->ChangeTeam(ownKind);
  driver->Until([&] { return Slot(2)->GetData()->character == ownKind; }, "the friend's runner without its costume");
  Data().ParseChampionshipPartyBonusRank(static_cast<int>(kinds.size()), 7 + 1, 0);
  Play("expect lblRoomName " + Data().championshipPartyBonusByRankName);
  Play(fmt::format("expect lblRoomBouns {}", Data().championshipPartyBonusByRankBouns));

  // Locked, the free places show the lock, and a stranger's join is refused.
  Play("tap btnLock\n until championshipWatingUsers[3]/goLock");
  auto stranger = NewMember();
  stranger->EnterLobby(std::stoi(room));
  stranger->lobby->Send(MessageId::C2LS_RequestJoinRoom, Body([&](auto& builder) {
                          return Protocol::CreateC2LS_REQUEST_JOIN_ROOM(builder, stranger->Own().Write(builder),
                                                                        builder.CreateString(room));
                        }));
  EXPECT_EQ(stranger->NextError(), Protocol::TBXResult::TBX_LockedGameRoom);

  // The leader's back asks first; on OK the room closes for the friend too.
  Play("tap btnBack\n expect UISystemPopup " + TextOf("POPUP_CHAMPWAITING_ROOM_CLOSE_DESC") +
       "\n tap UISystemPopup/btnCancel");
  EXPECT_TRUE(Shows("UIChampWaitingPanel"));
  Play("key back\n until UISystemPopup 1\n tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");
  EXPECT_EQ(friendOne->NextError(), Protocol::TBXResult::TBX_DestroyedGameRoom);
}

TEST_F(ChampionshipRoom, AMemberJoinsByNumberUnlessLockedOrFullAndIsSentBackWhenTheLeaderCloses) {
  SignInForShots();
  OpenPanel();
  auto leader = NewMember();
  const std::string room = leader->Create();
  leader->Lock();
  JoinRoom(room);
  Play("expect UISystemPopup " + TextOf("POPUP_CHAMPROOMINFO_LOCK_ROOM_DESC") + "\n tap UISystemPopup/btnOK");
  leader->Lock();

  std::vector<std::unique_ptr<RoomMember>> others;
  for (int i = 0; i < 3; ++i) {
    others.push_back(NewMember());
    others.back()->Join(room);
  }
  JoinRoom(room);
  Play("expect UISystemPopup " + TextOf("POPUP_CHAMPROOMINFO_FULL_ROOM_DESC") + "\n tap UISystemPopup/btnOK");
  others.back()->Leave();
  others.pop_back();
  Play("wait 0.5");
  JoinRoom(room);
  Play("until UIChampWaitingPanel");
  driver->Until([] { return Slot(4) && Slot(4)->GetData(); }, "four members");
  EXPECT_EQ(Slot(1)->GetData()->id, leader->id);
  EXPECT_TRUE(Slot(4)->GetData()->isMe);
  EXPECT_TRUE(Shows("btnReady"));
  EXPECT_FALSE(Shows("btnPlay") || Shows("btnLock"));

  // A member's ready is asked of the lobby, and shows when the lobby says so. The slots are drawn again, but a runner
  // whose code is unchanged is not loaded again.
  driver->Until([] { return PreviewOf(1) == "C002_C1"; }, "the leader's runner");
  const Ref<CharacterAnimation> leadersRunner = PreviewAt(1)->CharAni();
  Play("tap btnReady\n until championshipWatingUsers[4]/goReady\n wait 0.5");
  EXPECT_TRUE(leadersRunner && PreviewAt(1)->CharAni().Get() == leadersRunner.Get());
  others[0]->Say(Protocol::ChatType::ChatType_Normal, "Almost there!");
  Play("expect championshipWatingUsers[2]/lblSpeech Almost there!");
  Shot("room_four");
  Play("tap btnInviteGuild\n expect UIGlobalNotice " + TextOf("SYSTEM_NOTICE_CHAMPIONSHIP_NO_GUILD"));
  Play("tap btnInviteFriend\n until inviteFriendPanel");
  Shot("room_invite_friend");
  Play("tap btnSendInviteFriend");
  Play("expect UIGlobalNotice " + TextOf("SYSTEM_NOTICE_CHAMPIONSHIP_FULL_ROOM") +
       "\n tap btnBlurCover\n gone inviteFriendPanel");

  // With a guild, its panel opens instead (no guild is played on this server yet).
  Data().guildData = std::make_shared<GuildData>(P_GuildInfoData{});
  Play("tap btnInviteGuild\n until inviteGuildPanel");
  Shot("room_invite_guild");
  Data().guildData = nullptr;
  Play("tap btnBlurCover\n gone inviteGuildPanel");

  leader->Leave();
  Play("expect UISystemPopup " + TextOf("POPUP_CHAMPWAITING_ROOM_CLOSE") +
       "\n tap UISystemPopup/btnOK\n until UIChampPanel");
}

TEST_F(ChampionshipRoom, AMemberLeavesWithoutBeingAsked) {
  SignIn();
  OpenPanel();
  auto leader = NewMember();
  JoinRoom(leader->Create());
  Play("until UIChampWaitingPanel\n key back\n until UIChampPanel\n gone UIChampWaitingPanel");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_TRUE(leader->lobby->ReceiveOf(MessageId::LS2C_CharacterSlotDisappear));
}

// Joining a full room, the player's game loads its sixteen previews one a frame; when the room is drawn again, a
// runner whose code is unchanged is not loaded again.
TEST_F(ChampionshipRoom, AFullRoomLoadsItsSixteenPreviewsOneAFrame) {
  SignIn();
  OpenPanel();
  std::vector<std::unique_ptr<RoomMember>> others;
  std::string room;
  for (const char* character : {"C002_C1", "C003_C1", "C004_C1"}) {
    others.push_back(NewMember());
    others.back()->character = character;
    others.back()->pet = "P001_C1";
    others.back()->capsule = "K001_C1";
    if (room.empty()) {
      room = others.back()->Create();
    } else {
      others.back()->Join(room);
    }
  }
  // The previews of each slot, one string for all: the codes that they show.
  const auto shown = [] {
    std::vector<std::string> codes;
    for (int slot = 1; slot <= 4; ++slot) {
      const Ref<UIChampionshipWatingUser> user = Slot(slot);
      if (!user) return codes;
      for (const char* kind : {"uiPreviewCharacter", "uiPreviewRide", "uiPreviewPet", "uiPreviewCapsule"}) {
        const Ref<Node> node = user->GetNode().FindDescendant(kind);
        const Ref<UIPreviewChampionshipWating> preview =
            node ? node->GetComponent<UIPreviewChampionshipWating>() : nullptr;
        codes.push_back(preview ? preview->id : "");
      }
    }
    return codes;
  };
  JoinRoom(room);
  driver->Until([] { return Slot(4) && Slot(4)->GetData(); }, "four members");
  // Frame by frame, how many previews came.
  std::vector<std::string> last = shown();
  std::vector<int> loads;
  int loaded = static_cast<int>(std::ranges::count_if(last, [](const auto& code) { return !code.empty(); }));
  for (int frame = 0; frame < 40 && loaded < 16; ++frame) {
    driver->Step();
    const std::vector<std::string> now = shown();
    int changed = 0;
    for (size_t at = 0; at < now.size() && at < last.size(); ++at) changed += now[at] != last[at];
    loads.push_back(changed);
    loaded = static_cast<int>(std::ranges::count_if(now, [](const auto& code) { return !code.empty(); }));
    last = now;
  }
  EXPECT_EQ(loaded, 16) << testing::PrintToString(last);
  EXPECT_THAT(loads, testing::Each(testing::Le(1)));
  EXPECT_GE(loads.size(), 15u);

  // Another member's ready draws the room again, and reloads nothing.
  std::vector<Ref<CharacterAnimation>> runners;
  for (int slot = 1; slot <= 4; ++slot) runners.push_back(PreviewAt(slot)->CharAni());
  others[1]->Ready();
  Play("until championshipWatingUsers[2]/goReady\n wait 0.5");
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(PreviewAt(slot)->CharAni().Get(), runners[static_cast<size_t>(slot - 1)].Get()) << slot;
  }
  EXPECT_EQ(shown(), last);
  Shot("room_four_full_teams");
}

// The invitation list is the player's friends, those on line first, each with a dot of its presence, which follows
// the community server's news.
TEST_F(ChampionshipRoom, FriendsAreListedForInvitationOnlineFirstAndFollowTheirPresence) {
  SignInForShots();
  CreateRoom();
  Play(
      "tap btnInviteFriend\n until inviteFriendPanel\n until lblNoFriend\n tap btnSendInviteFriend\n expect "
      "UIGlobalNotice " +
      TextOf("SYSTEM_NOTICE_CHAMPIONSHIP_NOT_INVITE_FRIEND"));
  Play("tap btnBlurCover\n gone inviteFriendPanel\n tap btnInviteGuild\n expect UIGlobalNotice " +
       TextOf("SYSTEM_NOTICE_CHAMPIONSHIP_NO_GUILD") + "\n gone UIGlobalNotice");
  EXPECT_FALSE(Shows("inviteGuildPanel"));
  Play("key back\n until UISystemPopup 1\n tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");

  // Three friends, of whom one is in the lobby.
  for (const auto& [id, name, status] :
       {std::tuple{"9001", "Ann", UserStatus::LB}, std::tuple{"9002", "Bob", UserStatus::OFF},
        std::tuple{"9003", "Cy", UserStatus::OFF}}) {
    auto user = std::make_shared<GameUserData>(id, name, "");
    user->status = status;
    Data().AddFriendData(user);
  }
  Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap btnCreateRoom\n until UIChampWaitingPanel");
  Play("tap btnInviteFriend\n until inviteFriendPanel\n wait 0.3");
  EXPECT_FALSE(Shows("lblNoFriend"));
  const auto rows = [] {
    std::vector<Ref<UIContentChampionshipInviteFriend>> shown;
    for (const Ref<Node>& node : FindVisible("inviteFriendPanel")) {
      for (const auto& row : node->GetComponentsInChildren<UIContentChampionshipInviteFriend>()) {
        if (row->GetNode().IsActiveInHierarchy()) shown.push_back(row);
      }
    }
    std::ranges::sort(shown, std::greater{}, [](const auto& row) { return row->GetNode().LocalPosition().y; });
    return shown;
  };
  // Top to bottom, each as its name and its dot: + on line, ! playing, - away.
  const auto listed = [&] {
    std::string text;
    for (const auto& row : rows()) {
      const Ref<Node> dot = row->GetNode().FindDescendant("sprStatus");
      const char mark = !dot->IsActiveInHierarchy()                                       ? '-'
                        : dot->GetComponent<Image>()->color == Util::HexToColor("ff4436") ? '!'
                                                                                          : '+';
      text += row->GetNode().FindDescendant("lblName")->GetComponent<Label>()->Text() + mark + " ";
    }
    return text;
  };
  EXPECT_EQ(listed(), "Ann+ Bob- Cy- ");
  // The list begins below the panel's title.
  EXPECT_FALSE(ScreenAreaOf("lblInviteFriendTitle").Overlaps(ScreenAreaOf("uiInviteCustomGrid")));
  Play("expect lblInviteFriendCount 1");
  Shot("room_invite_friends");

  const auto presence = [&](const char* id, const char* status) {
    SocketManager::Instance()->DispatchCommPacket(
        MessageId::CS2C_StatusUpdated, Body([&](auto& builder) {
          return Protocol::CreateCS2C_STATUS_UPDATED(builder, builder.CreateString(id), builder.CreateString(status));
        }),
        "", "");
    Play("wait 0.1");
  };
  presence("9003", SocketManager::STATUS_GAME_PLAY);
  EXPECT_EQ(listed(), "Ann+ Cy! Bob- ");
  Play("expect lblInviteFriendCount 2");
  presence("9001", "OFF");
  EXPECT_EQ(listed(), "Cy! Ann- Bob- ");
  presence("9002", SocketManager::STATUS_LOBBY);
  EXPECT_EQ(listed(), "Bob+ Cy! Ann- ");
  // Someone who is not a friend changes nothing.
  presence("9999", SocketManager::STATUS_LOBBY);
  EXPECT_EQ(listed(), "Bob+ Cy! Ann- ");
  Play("expect lblInviteFriendCount 2");
}

// The back key asks the leader whether to close the room at once, with an invitation or chat panel open as without;
// a cancel keeps the room.
TEST_F(ChampionshipRoom, BackAsksTheLeaderToCloseTheRoomEvenOverAnOpenBottomPanel) {
  SignIn();
  CreateRoom();
  const std::string asked =
      "until UISystemPopup 1\n expect UISystemPopup " + TextOf("POPUP_CHAMPWAITING_ROOM_CLOSE_DESC");
  for (const auto& [button, panel] :
       {std::pair{"btnSpeech", "speechPanel"}, {"btnInviteFriend", "inviteFriendPanel"}}) {
    Play(fmt::format("tap {0}\n until {1}\n wait 0.5\n key back\n", button, panel) + asked);
    Play("tap UISystemPopup/btnCancel\n gone UISystemPopup\n wait 0.3");
    EXPECT_TRUE(Shows("UIChampWaitingPanel")) << panel;
  }
  Play("key back\n " + asked);
  Play("tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");
}

// A toast of the room, such as the start stage's rank or a guild invitation without a guild, comes down under the
// top edge as over any screen, with a bottom panel open as without.
TEST_F(ChampionshipRoom, ItsToastsComeDownUnderTheTopEdge) {
  SignIn();
  CreateRoom();
  for (const char* tap : {"uiStageWarp/btnNext", "btnInviteGuild"}) {
    Play(fmt::format("wait 3.5\n tap {}\n until UIGlobalNotice 1\n wait 0.6", tap));
    ExpectTheToastAtRestUnderTheTopEdge();
  }
  Play(
      "wait 3.5\n tap btnInviteFriend\n until inviteFriendPanel\n"
      " tap btnInviteGuild\n until UIGlobalNotice 1\n wait 0.6");
  ExpectTheToastAtRestUnderTheTopEdge();
  Play("gone UIGlobalNotice\n tap btnBlurCover\n gone inviteFriendPanel");
}

// A room waits an hour at most, and each room has its own hour: one closed after a while leaves the next its full hour,
// which ends in its 3,601st second.
TEST_F(ChampionshipRoom, ARoomIsLeftAfterAnHourOfWaitingCountedFromItsOwnOpening) {
  SignIn();
  CreateRoom();
  driver->FastForward(60);
  Play("key back\n until UISystemPopup 1\n tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");
  Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap btnCreateRoom\n until UIChampWaitingPanel");
  driver->FastForward(3600);
  EXPECT_TRUE(Shows("UIChampWaitingPanel"));
  EXPECT_FALSE(Shows("UISystemPopup"));
  Play("until UISystemPopup 1.2\n expect UISystemPopup " + TextOf("POPUP_CHAMPWAITING_ROOM_TIME_CLOSE"));
  Play("tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");
}

// A leader who closes a room and at once makes another keeps the new one: the closing's late disconnect ends only the
// connection that was left, and a friend can join the new number.
TEST_F(ChampionshipRoom, ARoomMadeRightAfterClosingOneStaysOpenToFriends) {
  SignIn();
  const std::string first = CreateRoom();
  Play("key back\n until UISystemPopup 1\n tap UISystemPopup/btnOK\n until UIChampPanel\n gone UIChampWaitingPanel");
  Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n tap btnCreateRoom\n until UIChampWaitingPanel");
  driver->Until([&] { return LabelOf("lblRoomNumber")->Text() != first; }, "the new room's number");
  const std::string second = LabelOf("lblRoomNumber")->Text();
  Play("wait 1");
  EXPECT_TRUE(Shows("UIChampWaitingPanel"));
  auto friendOne = NewMember();
  friendOne->Join(second);
  driver->Until([] { return Slot(2) && Slot(2)->GetData(); }, "the friend in the new room");
}

TEST_F(ChampionshipRoom, TheLeadersStartWarnsOfTheTermsEndFirstWhenLessThanHalfAnHourIsLeft) {
  SignIn();
  CreateRoom();
  auto friendOne = NewMember();
  friendOne->Join(LabelOf("lblRoomNumber")->Text());
  friendOne->Ready();
  driver->Until([] { return Slot(2) && Slot(2)->GetData() && Slot(2)->GetData()->isReady; }, "the friend's ready");

  Data().championshipResetLeftsec = DeadlineIn(29 * 60 + 30);
  Play("tap btnPlay\n until UIGlobalChampionshipEnd 1\n key back\n gone UIGlobalChampionshipEnd 1");
  EXPECT_FALSE(friendOne->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch, milliseconds(800)));
  Data().championshipResetLeftsec = DeadlineIn(30 * 60 + 30);
  Play("tap btnPlay");
  EXPECT_TRUE(friendOne->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));
  EXPECT_FALSE(Shows("UIGlobalChampionshipEnd"));
}

}  // namespace
}  // namespace tambrel
