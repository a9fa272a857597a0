// Friends in a championship room: one real client, and the others speaking to the servers by hand.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <set>

#include "app/util.h"
#include "engine/widgets/label.h"
#include "resources/text_data_manager.h"
#include "runner/character_animation/character_animation.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_championship_wating_user.h"
#include "server/plain_client.h"
#include "server/socket_client.h"
#include "socket/protocol/records.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"
#include "support/width_shots.h"
#include "ui/previews/ui_preview_championship_wating.h"
#include "web/records/social_records.h"
#include "web/state/deadline.h"
#include "web/state/guild_data.h"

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
            .playerSetting = {.character = character, .ride = "R001_C1"},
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

  std::string webAddress;
};

TEST_F(ChampionshipRoom, FriendsSeeEachOtherReadyTalkAndLockTheRoom) {
  Play("account level=7");
  SignInForShots();
  const std::string room = CreateRoom();
  EXPECT_EQ(room.size(), 6u);
  Play("expect championshipWatingUsers[1]/lblLevel Rank.7\n expect championshipWatingUsers[1]/lblGuild " +
       TextOf("TEXT_GUILD_NOT_EXIST"));
  EXPECT_TRUE(Shows("championshipWatingUsers[2]/goRandom"));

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

  // A team change shows on the slot; a code that no table lists shows nothing, and loads nothing.
  friendOne->ChangeTeam("C003_C1");
  driver->Until([] { return PreviewOf(2) == "C003_C1"; }, "the friend's new runner");
  friendOne->ChangeTeam("C999_C1");
  driver->Until([] { return Slot(2)->GetData()->character == "C999_C1"; }, "the unknown code");
  Play("wait 0.3");
  EXPECT_EQ(PreviewOf(2), "");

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
  Data().guildData = std::make_shared<GuildData>(P_GuildInfoData{}, GuildData::Whose::Own);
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
