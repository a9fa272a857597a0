/*
 * Carries a player from login through a room and a pool to a match. A frame on a link without a
 * key goes to LogIn, which makes a session; from then on Take hands each message to the method for
 * it. Sessions, rooms and pools refer to each other by player id, room number and pool key, so
 * whatever removes one must first clear what names it: a session leaves its room before it goes,
 * and a room leaves its pool. Race ends the path, turning a pool's rooms into one match and
 * erasing them, while the sessions stay.
 */
#include "server/sockets/lobby_server.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "protocol/messages.h"
#include "server/sockets/account_work.h"
#include "server/sockets/chat_text.h"
#include "server/sockets/login.h"
#include "server/store/secrets.h"

namespace tambrel::server {
namespace {

using Protocol::PlayerState;
using Protocol::TBXResult;

uint16_t Id(MessageId id) { return static_cast<uint16_t>(id); }

std::string ErrorBody(TBXResult reason) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateLS2C_NOTIFY_ERROR(builder, reason));
}

std::string Empty(MessageId id) {
  flatbuffers::FlatBufferBuilder builder;
  switch (id) {
    case MessageId::LS2C_NotifyStartMatch: return FinishBody(builder, Protocol::CreateLS2C_NOTIFY_START_MATCH(builder));
    default: return FinishBody(builder, Protocol::CreateLS2C_NOTIFY_STOP_MATCH(builder));
  }
}

}  // namespace

// Both callbacks use links, which is built after listener, so neither may run before the
// constructor is done; asio runs no handler within the call that starts the accept.
LobbyServer::LobbyServer(boost::asio::io_context& context, boost::asio::io_context& accounts, SocketServices services,
                         GameServer& game)
    : context(context),
      accounts(accounts),
      services(std::move(services)),
      game(game),
      listener(
          context, [this](boost::asio::ip::tcp::socket socket) { Admit(std::move(socket)); },
          [this] { links.DropWaiting(); }) {}

LobbyServer::~LobbyServer() = default;

// The listener closes first, so that no new link comes in while the others are dropped. A pool's
// wait that had already run out cannot be cancelled, but its handler then finds no pool and
// returns.
void LobbyServer::Stop() {
  listener.Close();
  for (auto& [kind, pool] : pools) pool->timer.cancel();
  links.DropAll();
  pools.clear();
  rooms.clear();
  sessions.clear();
}

void LobbyServer::Admit(boost::asio::ip::tcp::socket socket) {
  auto link = std::make_shared<FrameLink>(std::move(socket), kSilence);
  links.Add(link);
  // The link holds this handler, so the handler holds the link only weakly; a shared pointer here
  // would keep the link alive through itself.
  link->Start({.onUnkeyed = [this, weak = std::weak_ptr(link)](const std::string& frame) {
    if (const auto open = weak.lock()) LogIn(open, frame);
  }});
}

void LobbyServer::LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame) {
  const std::optional<LoginClaim> claim = ReadLogin(frame, Id(MessageId::C2LS_RequestLogin));
  const std::optional<SocketSignIns::LobbyPass> pass = claim ? services.signIns.Lobby(claim->player) : std::nullopt;
  // The tests run in this order because each needs the one before: without a claim there is no
  // pass to look up, and without a pass there is no key to compare or to check the frame's
  // signature with.
  const bool isKeyed = pass && IsSameKey(claim->credential, pass->key) && IsSignedWith(frame, pass->key);
  if (!isKeyed) return TurnAway(*link);
  const int64_t player = claim->player;
  // The read uses only the player's id and the services, and leaves the sessions to the answer.
  // The pass is copied into the answer, as the local one is gone by then, and the link is held
  // weakly, as it may close in the meantime.
  AskAccounts(
      accounts, context, link,
      [this, player]() -> std::optional<PlayerFacts> {
        try {
          return services.factsOf(player);
        } catch (const std::exception& error) {
          // A failed read becomes empty facts, so the login is turned away instead of the
          // exception leaving the work.
          Log::Error("socket server: the account of a lobby login cannot be read: {}", error.what());
          return std::nullopt;
        }
      },
      [this, link = std::weak_ptr(link), player, pass = *pass](std::optional<PlayerFacts> facts) {
        const auto open = link.lock();
        if (!open) return;
        if (!facts) return TurnAway(*open);
        Enter(open, player, pass, *facts);
      });
}

void LobbyServer::TurnAway(FrameLink& link) {
  Log::Info("socket server: a lobby login that does not match its key is turned away");
  // Unsigned, because a link gets its key only in Enter, which this login did not reach.
  link.SendUnsigned(Id(MessageId::LS2C_NotifyError), ErrorBody(TBXResult::TBX_CheckCredentialFail));
  link.CloseAfterSending();
}

void LobbyServer::Enter(const std::shared_ptr<FrameLink>& link, int64_t player, const SocketSignIns::LobbyPass& pass,
                        const PlayerFacts& facts) {
  // A second connection of one player takes the place of the first, which leaves its room as a drop does.
  if (const auto found = sessions.find(player); found != sessions.end()) {
    // A copy of the pointer, since Drop erases the session that holds it. The session goes before
    // the link is dropped, so when the older link reports its close, its address no longer matches
    // the player's session and the new one is left alone.
    const std::shared_ptr<FrameLink> older = found->second.link;
    Drop(player, older.get());
    older->Drop();
  }
  Session& session = sessions[player];
  session = {.link = link, .kind = pass.kind, .battleId = pass.battleId};
  // These four come from the account; MemberOf carries them over from here each time the client
  // sends its player anew.
  session.member.playerId = std::to_string(player);
  session.member.nickName = facts.nickname;
  session.member.guildName = facts.guild;
  session.member.level = facts.level;

  link->SetKey(pass.key);
  link->SetEvents({.onMessage = [this, player](uint16_t id, const std::string& body) { Take(player, id, body); },
                   .onClosed = [this, player, raw = link.get()] { Drop(player, raw); }});
  const std::string newKey = MakeSecret();
  flatbuffers::FlatBufferBuilder builder;
  const auto login =
      Protocol::CreateLogin(builder, builder.CreateString(newKey), builder.CreateString(session.member.playerId));
  // When this answer goes out, pass.key is the only key that the link has been given; the new key
  // that it carries is offered to the link after it.
  link->Send(Id(MessageId::LS2C_ResponseLogin),
             FinishBody(builder, Protocol::CreateLS2C_RESPONSE_LOGIN(builder, login)));
  link->Offer(newKey);
}

// A message for a player without a session, with an id not listed here, or with a body that cannot
// be opened gets no answer. The ping is the exception: it is answered even when its body cannot be
// read, with 0 as the time sent.
void LobbyServer::Take(int64_t player, uint16_t id, const std::string& body) {
  const auto found = sessions.find(player);
  if (found == sessions.end()) return;
  switch (static_cast<MessageId>(id)) {
    case MessageId::C2LS_Ping: {
      const auto* ping = OpenBody<Protocol::C2LS_PING>(body);
      flatbuffers::FlatBufferBuilder builder;
      found->second.link->Send(
          Id(MessageId::LS2C_Ping),
          FinishBody(builder, Protocol::CreateLS2C_PING(builder, PingTicks(services.NowMilliseconds()),
                                                        ping ? ping->PingSendTime() : 0)));
      return;
    }
    case MessageId::C2LS_RequestCreateRoom:
      if (const auto* request = OpenBody<Protocol::C2LS_REQUEST_CREATE_ROOM>(body)) Create(player, *request);
      return;
    case MessageId::C2LS_RequestJoinRoom:
      if (const auto* request = OpenBody<Protocol::C2LS_REQUEST_JOIN_ROOM>(body)) Join(player, *request);
      return;
    case MessageId::C2LS_RequestLeaveRoom: Leave(player); return;
    case MessageId::C2LS_RequestChangePlayerSetting:
      if (const auto* request = OpenBody<Protocol::C2LS_REQUEST_CHANGE_PLAYER_SETTING>(body)) {
        ChangeSetting(player, *request);
      }
      return;
    case MessageId::C2LS_RequestToggleGameReady: ToggleReady(player); return;
    case MessageId::C2LS_RequestToggleLockSlot: ToggleLock(player); return;
    case MessageId::C2LS_RequestStartMatch: StartMatching(player); return;
    case MessageId::C2LS_RequestStopMatch: StopMatching(player); return;
    case MessageId::C2LS_Chat:
      if (const auto* request = OpenBody<Protocol::C2LS_CHAT>(body)) Chat(player, *request);
      return;
    default: return;
  }
}

// The link's address tells which connection is going, and is only compared. Say player 7 logs in
// twice: the first link's late close arrives here with its own address, finds the second link in
// the session, and changes nothing.
void LobbyServer::Drop(int64_t player, const FrameLink* link) {
  const auto found = sessions.find(player);
  if (found == sessions.end() || found->second.link.get() != link) return;
  // Before the erase, since Leave looks the session up with at, which throws when it is gone.
  Leave(player);
  sessions.erase(found);
}

void LobbyServer::Create(int64_t player, const Protocol::C2LS_REQUEST_CREATE_ROOM& request) {
  Leave(player);
  Session& session = sessions.at(player);
  std::string number;
  // The range gives six digits without a leading zero, and a number that an open room has is drawn
  // again.
  do {
    number = std::to_string(std::uniform_int_distribution<int>(100'000, 999'999)(random));
  } while (rooms.contains(number));

  session.member = MemberOf(session, request.Player());
  // MemberOf returns a member that does not lead, so the mark is set after it.
  session.member.isLeader = true;
  // The session's room, the sign-ins' room and the room's member list must agree, so joining,
  // leaving and racing change them together.
  session.room = number;
  services.signIns.SetRoom(player, number);
  // The kind and battle come from the login pass, not from the request, and a type other than
  // competition becomes a cooperative room.
  Room& room = rooms[number];
  room = {.number = number,
          .type = request.RoomType() == Protocol::RoomType::RoomType_Competition
                      ? Protocol::RoomType::RoomType_Competition
                      : Protocol::RoomType::RoomType_Coop,
          .kind = session.kind,
          .battleId = session.battleId,
          .members = {player}};

  flatbuffers::FlatBufferBuilder builder;
  const auto info = RecordOf(room).Write(builder);
  session.link->Send(
      Id(MessageId::LS2C_NotifyCreateRoomResult),
      FinishBody(builder, Protocol::CreateLS2C_NOTIFY_CREATE_ROOM_RESULT(builder, TBXResult::TBX_Ok, info)));
}

void LobbyServer::Join(int64_t player, const Protocol::C2LS_REQUEST_JOIN_ROOM& request) {
  const auto found = rooms.find(std::string(Text(request.RoomNumber())));
  Session& session = sessions.at(player);
  // A room of the other kind cannot be joined with this lookup's key: it races elsewhere.
  if (found == rooms.end() || found->second.kind != session.kind) return SendError(player, TBXResult::TBX_NoGameRoom);
  Room& room = found->second;
  // This must come before Leave: a leader who joined the room that it already leads would
  // otherwise end it, and room would refer to an erased entry. Past this line, Leave can only end
  // a different room, and erasing from a map leaves references to its other entries valid.
  if (std::ranges::find(room.members, player) != room.members.end()) return;
  if (room.members.size() >= kRoomSize) return SendError(player, TBXResult::TBX_FullGameRoom);
  if (room.isLocked) return SendError(player, TBXResult::TBX_LockedGameRoom);
  if (room.isMatching) return SendError(player, TBXResult::TBX_MatchingGameRoom);

  // Only after all the checks, so that a refused player keeps the room it was in.
  Leave(player);
  session.member = MemberOf(session, request.Player());
  session.room = room.number;
  services.signIns.SetRoom(player, room.number);
  // Added at the end, which keeps the leader first.
  room.members.push_back(player);

  flatbuffers::FlatBufferBuilder builder;
  const auto info = RecordOf(room).Write(builder);
  session.link->Send(Id(MessageId::LS2C_NotifyJoinRoomResult),
                     FinishBody(builder, Protocol::CreateLS2C_NOTIFY_JOIN_ROOM_RESULT(builder, info)));
  // The newcomer gets the whole room, itself included; those already there need only the new slot.
  flatbuffers::FlatBufferBuilder appear;
  const std::string body =
      FinishBody(appear, Protocol::CreateLS2C_CHARACTER_SLOT_APPEAR(appear, session.member.Write(appear)));
  for (const int64_t other : room.members) {
    if (other != player) sessions.at(other).link->Send(Id(MessageId::LS2C_CharacterSlotAppear), body);
  }
}

// The leader's going ends the room for everyone in it.
void LobbyServer::Leave(int64_t player) {
  Room* room = RoomOf(player);
  if (!room) return;
  sessions.at(player).room.clear();
  services.signIns.SetRoom(player, {});
  // Taken out before anything is sent, so neither the error nor the empty slot is told to the one
  // who leaves.
  std::erase(room->members, player);
  if (room->members.empty() || sessions.at(player).member.isLeader) {
    // The pool goes by room numbers and looks them up with at, so the number must be out of the
    // pool before the room is erased.
    LeavePool(*room);
    for (const int64_t other : room->members) {
      sessions.at(other).room.clear();
      services.signIns.SetRoom(other, {});
      SendError(other, TBXResult::TBX_DestroyedGameRoom);
    }
    const std::string number = room->number;
    rooms.erase(number);
    return;
  }
  // When someone other than the leader leaves, a matching room stays in its pool, which counts the
  // members afresh whenever a room comes.
  flatbuffers::FlatBufferBuilder builder;
  SendToRoom(*room, Id(MessageId::LS2C_CharacterSlotDisappear),
             FinishBody(builder, Protocol::CreateLS2C_CHARACTER_SLOT_DISAPPEAR(
                                     builder, builder.CreateString(std::to_string(player)))));
}

void LobbyServer::ChangeSetting(int64_t player, const Protocol::C2LS_REQUEST_CHANGE_PLAYER_SETTING& request) {
  Room* room = RoomOf(player);
  if (!room) return;
  Session& session = sessions.at(player);
  // MemberOf resets both of these, so they are kept aside: a ready player who changes its setting
  // stays ready, and a leader stays leader.
  const bool isLeader = session.member.isLeader;
  const PlayerState state = session.member.playerState;
  session.member = MemberOf(session, request.Player());
  // A setting sent by itself wins over the one inside the player record.
  if (request.PlayerSetting()) session.member.playerSetting = PlayerSettingRecord::Read(request.PlayerSetting());
  session.member.isLeader = isLeader;
  session.member.playerState = state;
  SendMemberChange(*room, player);
}

void LobbyServer::ToggleReady(int64_t player) {
  Room* room = RoomOf(player);
  if (!room) return;
  GamePlayerRecord& member = sessions.at(player).member;
  // A state that is neither ready nor not ready also becomes ready.
  member.playerState = member.playerState == PlayerState::PlayerState_Ready ? PlayerState::PlayerState_NotReady
                                                                            : PlayerState::PlayerState_Ready;
  SendMemberChange(*room, player);
}

void LobbyServer::ToggleLock(int64_t player) {
  Room* room = RoomOf(player);
  if (!room || !sessions.at(player).member.isLeader) return;
  room->isLocked = !room->isLocked;
  flatbuffers::FlatBufferBuilder builder;
  const auto info = RecordOf(*room).Write(builder);
  SendToRoom(*room, Id(MessageId::LS2C_NotifyChangeRoomInfo),
             FinishBody(builder, Protocol::CreateLS2C_NOTIFY_CHANGE_ROOM_INFO(builder, info)));
}

void LobbyServer::StartMatching(int64_t player) {
  Room* room = RoomOf(player);
  if (!room || room->isMatching || !sessions.at(player).member.isLeader) return;
  // Until then the slots show who is not ready yet.
  const bool isParty = room->members.size() > 1;
  if (isParty && !IsEveryoneReady(*room)) return;
  room->isMatching = true;
  // Told before the room enters a pool, because a party of four fills its pool at once: Race would
  // then have sent the match and erased the room before this line.
  SendToRoom(*room, Id(MessageId::LS2C_NotifyStartMatch), Empty(MessageId::LS2C_NotifyStartMatch));

  // A player alone in room 123456 waits under the room's kind, together with others of that kind;
  // with two members the key is "room 123456", which no other room uses.
  room->pool = isParty ? "room " + room->number : room->kind;
  if (const auto found = pools.find(room->pool); found != pools.end()) {
    size_t waiting = room->members.size();
    for (const std::string& number : found->second->rooms) waiting += rooms.at(number).members.size();
    // One that does not fit sends the pool off as it is, and waits in a new one.
    if (waiting > kRoomSize) ClosePool(room->pool);
  }
  // Indexing makes an empty entry when no pool has this key, and the next line fills it.
  std::shared_ptr<Pool>& current = pools[room->pool];
  if (!current) current = std::make_shared<Pool>(context);
  Enter(current, *room);
}

bool LobbyServer::IsEveryoneReady(const Room& room) const {
  return std::ranges::all_of(room.members, [this](int64_t member) {
    const GamePlayerRecord& record = sessions.at(member).member;
    // The leader's own state does not count, since starting the match is its consent.
    return record.isLeader || record.playerState == PlayerState::PlayerState_Ready;
  });
}

void LobbyServer::Enter(const std::shared_ptr<Pool>& pool, Room& room) {
  pool->rooms.push_back(room.number);
  size_t waiting = 0;
  for (const std::string& number : pool->rooms) waiting += rooms.at(number).members.size();
  // A copy, for ClosePool ends by erasing the room that holds this string. After that call neither
  // pool nor room may be used, hence the return at once.
  const std::string key = room.pool;
  if (waiting >= kRoomSize) return ClosePool(key);
  // Only the first room sets the closing time. Rooms that come at 0 s and 5 s both race at 8 s,
  // unless the pool reaches four players sooner.
  if (pool->rooms.size() > 1) return;
  pool->closesAt = services.clock() + kPoolWait;
  AwaitPoolClose(key, pool);
}

// The server's clock need not keep to the machine's: a game on a simulated clock tells the server its own time. The
// pool goes by that clock, so that it holds its rooms as long as the players have seen pass.
void LobbyServer::AwaitPoolClose(const std::string& key, const std::shared_ptr<Pool>& pool) {
  pool->timer.expires_after(kPoolRecheck);
  // The pool owns the timer, so the handler holds it weakly. It also checks that the key still
  // leads to this same pool, since a new one may have taken the key. Each look that comes too
  // early starts another wait, so a pool may close about 100 ms late.
  pool->timer.async_wait([this, key, weak = std::weak_ptr(pool)](const boost::system::error_code& error) {
    if (error) return;
    const auto waited = weak.lock();
    const auto found = pools.find(key);
    if (!waited || found == pools.end() || found->second != waited) return;
    if (services.clock() < waited->closesAt) return AwaitPoolClose(key, waited);
    ClosePool(key);
  });
}

void LobbyServer::StopMatching(int64_t player) {
  Room* room = RoomOf(player);
  // Unlike starting, stopping is open to every member of the room.
  if (!room || !room->isMatching) return;
  LeavePool(*room);
  SendToRoom(*room, Id(MessageId::LS2C_NotifyStopMatch), Empty(MessageId::LS2C_NotifyStopMatch));
}

void LobbyServer::LeavePool(Room& room) {
  room.isMatching = false;
  const std::string key = std::exchange(room.pool, {});
  const auto found = pools.find(key);
  if (found == pools.end()) return;
  std::erase(found->second->rooms, room.number);
  // An emptied pool goes at once, with its timer. Enter relies on this: a pool with a single room
  // after the push is a new one, whose wait has yet to begin.
  if (found->second->rooms.empty()) {
    found->second->timer.cancel();
    pools.erase(found);
  }
}

void LobbyServer::ClosePool(const std::string& key) {
  const auto found = pools.find(key);
  if (found == pools.end()) return;
  // Held here because Race still reads the pool's list of rooms after the entry is erased. With
  // the entry gone first, a timer handler already queued finds nothing to close.
  const std::shared_ptr<Pool> pool = found->second;
  pools.erase(found);
  pool->timer.cancel();
  Race(pool->rooms);
}

// The rooms race as one match, in the order they came, and leave the lobby: their members are the game server's now.
void LobbyServer::Race(const std::vector<std::string>& roomNumbers) {
  if (roomNumbers.empty()) return;
  // Pools are shared by kind alone, so the type and battle of the room that came first hold for
  // all who race with it.
  const Room& first = rooms.at(roomNumbers.front());
  GameServer::Plan plan{.roomType = first.type, .kind = first.kind, .battleId = first.battleId};
  std::vector<int64_t> racers;
  for (const std::string& number : roomNumbers) {
    for (const int64_t player : rooms.at(number).members) {
      plan.members.push_back(sessions.at(player).member);
      racers.push_back(player);
    }
  }
  // Opened before the loop, because each player's key is made out for this match.
  const std::string match = game.Open(plan);
  for (const int64_t player : racers) {
    Session& session = sessions.at(player);
    const PlayerSettingRecord& team = session.member.playerSetting;
    const std::string key = services.signIns.OpenGame(
        player, match,
        {.room = match,
         .kind = plan.kind,
         .battleId = plan.battleId,
         .team = {team.character, team.ride, team.pet, team.capsule, session.member.RelayChar()}});
    // Cleared for every racer before the rooms are erased below, so no session is left naming a
    // room that is gone. The session itself stays, and its player can make or join another room
    // over the same link.
    session.room.clear();
    services.signIns.SetRoom(player, {});
    session.member.playerState = PlayerState::PlayerState_None;
    flatbuffers::FlatBufferBuilder builder;
    const auto root = Protocol::CreateLS2C_NOTIFY_MATCH_COMPLETE(
        builder, builder.CreateString("127.0.0.1"), static_cast<uint16_t>(game.Port()), builder.CreateString(key));
    session.link->Send(Id(MessageId::LS2C_NotifyMatchComplete), FinishBody(builder, root));
  }
  for (const std::string& number : roomNumbers) rooms.erase(number);
}

void LobbyServer::Chat(int64_t player, const Protocol::C2LS_CHAT& request) {
  Room* room = RoomOf(player);
  if (!room) return;
  const std::string_view text = Text(request.Msg());
  const bool isKnownType =
      request.Type() == Protocol::ChatType::ChatType_Normal || request.Type() == Protocol::ChatType::ChatType_Emoticon;
  // The size is in bytes: 300 hold 100 Chinese characters, at three bytes each in UTF-8. Only the
  // sender hears of a refusal, while a line that passes goes to the whole room, the sender
  // included.
  if (!isKnownType || text.size() > kLongestChat || !IsSayable(text)) {
    return SendError(player, TBXResult::TBX_WrongChat);
  }
  flatbuffers::FlatBufferBuilder builder;
  const auto root = Protocol::CreateLS2C_CHAT(builder, builder.CreateString(std::to_string(player)), request.Type(),
                                              builder.CreateString(text));
  SendToRoom(*room, Id(MessageId::LS2C_Chat), FinishBody(builder, root));
}

// With nothing sent, the rest of the record keeps its defaults. The result is built apart from the
// session, so callers can assign it to the very member that this reads from.
GamePlayerRecord LobbyServer::MemberOf(const Session& session, const Protocol::GamePlayer* sent) const {
  GamePlayerRecord member = sent ? GamePlayerRecord::Read(*sent) : GamePlayerRecord{};
  member.isLeader = false;
  member.playerId = session.member.playerId;
  member.nickName = session.member.nickName;
  member.guildName = session.member.guildName;
  member.level = session.member.level;
  member.playerState = PlayerState::PlayerState_NotReady;
  return member;
}

GameRoomRecord LobbyServer::RecordOf(const Room& room) const {
  GameRoomRecord record{
      .roomNumber = room.number,
      .roomLock = room.isLocked,
      .roomType = room.type,
      .gameType = room.kind,
      .roomState = room.isMatching ? Protocol::RoomState::RoomState_Matching : Protocol::RoomState::RoomState_Waiting};
  // Both lists follow the room's order, so the leader comes first in each.
  for (const int64_t player : room.members) {
    record.playerList.push_back(sessions.at(player).member);
    record.playerOrderList.push_back(sessions.at(player).member.playerId);
  }
  return record;
}

// Null when the player has no session or no room. The pointer holds until that room is erased, so
// it must not be used after Leave or a pool's closing.
LobbyServer::Room* LobbyServer::RoomOf(int64_t player) {
  const auto session = sessions.find(player);
  if (session == sessions.end() || session->second.room.empty()) return nullptr;
  const auto found = rooms.find(session->second.room);
  return found == rooms.end() ? nullptr : &found->second;
}

void LobbyServer::SendError(int64_t player, TBXResult reason) {
  // The session must exist, as at throws otherwise.
  sessions.at(player).link->SendUnsigned(Id(MessageId::LS2C_NotifyError), ErrorBody(reason));
}

void LobbyServer::SendToRoom(const Room& room, uint16_t id, const std::string& body) {
  // Each member needs a session here too, which holds because Drop takes a player out of its room
  // before erasing the session.
  for (const int64_t player : room.members) sessions.at(player).link->Send(id, body);
}

void LobbyServer::SendMemberChange(const Room& room, int64_t player) {
  flatbuffers::FlatBufferBuilder builder;
  SendToRoom(room, Id(MessageId::LS2C_CharacterSlotChange),
             FinishBody(builder, Protocol::CreateLS2C_CHARACTER_SLOT_CHANGE(
                                     builder, sessions.at(player).member.Write(builder))));
}

}  // namespace tambrel::server
