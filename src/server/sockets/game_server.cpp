/*
 * Runs every match on one loop, from its making to the moment its last connection is gone. `Open`
 * makes a match with a seat for each member and sets a deadline; `LogIn` ties a connection to its
 * seat, and from then on the link's events lead to `Take` and `Leave`. A match starts once no seat
 * is still loading or when the deadline rings, whichever comes first, and after that
 * `ForgetIfEmpty` may erase it. Handlers that outlive a call keep the match's number rather than a
 * pointer and look it up in `matches` again, for the match may be gone by then.
 */
#include "server/sockets/game_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <future>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "protocol/messages.h"
#include "server/sockets/login.h"
#include "server/store/secrets.h"

namespace tambrel::server {
namespace {

using Protocol::PlayerState;

// The racers' shared seed for the maps: digits, as the clients read a map key.
constexpr int kMapKeyDigits = 9;

std::string ErrorBody(Protocol::TBXResult reason) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateGS2C_NOTIFY_ERROR(builder, reason));
}

// Drawn from 100000 to 999999, so there are six digits without padding and the first is never a
// zero.
std::string SixDigits(std::mt19937& random) {
  return std::to_string(std::uniform_int_distribution<int>(100'000, 999'999)(random));
}

}  // namespace

GameServer::GameServer(boost::asio::io_context& context, SocketServices services)
    : context(context),
      services(std::move(services)),
      listener(
          context, [this](boost::asio::ip::tcp::socket socket) { Admit(std::move(socket)); },
          [this] { links.DropWaiting(); }) {}

GameServer::~GameServer() = default;

// On the loop's own thread the work is done directly: posting it and then waiting would block the
// very loop that has to run it. From another thread the caller blocks until the loop has done the
// work, which is why the lambda may hold `plan` and the promise by reference. An exception from
// `OpenHere` is carried over and thrown again to the caller.
std::string GameServer::Open(const Plan& plan) {
  if (context.get_executor().running_in_this_thread()) return OpenHere(plan);
  std::promise<std::string> opened;
  boost::asio::post(context, [&] {
    try {
      opened.set_value(OpenHere(plan));
    } catch (...) {
      opened.set_exception(std::current_exception());
    }
  });
  return opened.get_future().get();
}

std::string GameServer::OpenHere(const Plan& plan) {
  // Drawn again while an open match has the number, for storing under a number in use would
  // replace that match.
  std::string number = SixDigits(random);
  while (matches.contains(number)) number = SixDigits(random);

  auto match = std::make_unique<Match>(context);
  match->number = number;
  match->roomType = plan.roomType;
  match->kind = plan.kind;
  match->battleId = plan.battleId;
  std::uniform_int_distribution<int> digit(0, 9);
  // Each digit runs from 1 to 9, never 0: a draw of 8 gives '9', while 0 and 9 both give '1'.
  for (int i = 0; i < kMapKeyDigits; ++i) match->mapKey += static_cast<char>('1' + digit(random) % 9);
  for (const GamePlayerRecord& member : plan.members) {
    Seat seat{.member = member};
    seat.member.playerState = PlayerState::PlayerState_Loading;
    // The first member of the plan leads. This has to be read before the seat is pushed, while
    // `seats` is still empty for that member.
    seat.member.isLeader = match->seats.empty();
    match->seats.push_back(std::move(seat));
  }
  // The number must be set by now, since the timer's handler copies it. The match itself is stored
  // just after, which is soon enough: the handler runs from the loop, not from within this call.
  SetDeadline(*match, kLoadTime);
  matches[number] = std::move(match);
  return number;
}

// A cancelled deadline still calls its handler, with an error, and the handler returns on that
// before it touches the server or a match. So the matches can be cleared without waiting for the
// timers.
void GameServer::Stop() {
  listener.Close();
  for (auto& [number, match] : matches) match->deadline.cancel();
  links.DropAll();
  matches.clear();
}

// The link owns this callback, so the callback holds the link weakly: a strong pointer would make
// the link keep itself alive. No `onClosed` is set yet, so a connection that goes before its login
// never reaches `Leave`. `kSilence` counts from the moment a key is set; until then the link
// applies its own login time.
void GameServer::Admit(boost::asio::ip::tcp::socket socket) {
  auto link = std::make_shared<FrameLink>(std::move(socket), kSilence);
  links.Add(link);
  link->Start({.onUnkeyed = [this, weak = std::weak_ptr(link)](const std::string& frame) {
    if (const auto open = weak.lock()) LogIn(open, frame);
  }});
}

// Runs inside the link's `onUnkeyed` call and replaces the events that made that call, which works
// because the link calls a copy. A login needs a readable claim, a game pass for that player, an
// open match that the pass names and a seat in it.
void GameServer::LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame) {
  const std::optional<LoginClaim> claim = ReadLogin(frame, static_cast<uint16_t>(MessageId::C2GS_RequestLogin));
  const std::optional<SocketSignIns::GamePass> pass = claim ? services.signIns.Game(claim->player) : std::nullopt;
  const auto found = pass ? matches.find(pass->match) : matches.end();
  Seat* seat = found != matches.end() ? SeatOf(*found->second, claim->player) : nullptr;
  // A seat is found only if the claim and the pass both exist, so testing it first makes it sound
  // to read them in the rest of the condition.
  if (!seat || !IsSameKey(claim->credential, pass->key) || !IsSignedWith(frame, pass->key)) {
    Log::Info("socket server: a game login that does not match its key is turned away");
    // Sent unsigned because the link has no key yet, and `Send` does nothing without one. Closing
    // after sending lets the error leave first.
    link->SendUnsigned(static_cast<uint16_t>(MessageId::GS2C_NotifyError),
                       ErrorBody(Protocol::TBXResult::TBX_CheckCredentialFail));
    link->CloseAfterSending();
    return;
  }

  // A second connection of one member takes the place of the first.
  if (seat->link && seat->link != link) seat->link->Drop();
  // `Drop` has emptied the older link's events, so its closing does not call `Leave` and the seat
  // goes straight from one connection to the other.
  seat->link = link;
  const std::string number = found->first;
  const int64_t player = claim->player;
  link->SetKey(pass->key);
  link->SetEvents(
      {.onMessage = [this, number, player](uint16_t id, const std::string& body) { Take(number, player, id, body); },
       .onClosed = [this, number, player, raw = link.get()] { Leave(number, player, raw); }});

  // The answer that carries the new key is signed with the pass's key, the one the client still
  // holds. The link goes on using the old key until a frame signed with the new one arrives.
  const std::string newKey = MakeSecret();
  flatbuffers::FlatBufferBuilder builder;
  const auto login =
      Protocol::CreateLogin(builder, builder.CreateString(newKey), builder.CreateString(std::to_string(player)));
  link->Send(static_cast<uint16_t>(MessageId::GS2C_ResponseLogin),
             FinishBody(builder, Protocol::CreateGS2C_RESPONSE_LOGIN(builder, login)));
  // Has to come after `SetKey`, which clears any key on offer.
  link->Offer(newKey);
}

void GameServer::Take(const std::string& number, int64_t player, uint16_t id, const std::string& body) {
  const auto found = matches.find(number);
  if (found == matches.end()) return;
  Match& match = *found->second;
  Seat* seat = SeatOf(match, player);
  if (!seat || !seat->link) return;

  switch (static_cast<MessageId>(id)) {
    case MessageId::C2GS_Ping: {
      // A ping whose body cannot be read is still answered, with a send time of 0.
      const auto* ping = OpenBody<Protocol::C2GS_PING>(body);
      flatbuffers::FlatBufferBuilder builder;
      seat->link->Send(static_cast<uint16_t>(MessageId::GS2C_Ping),
                       FinishBody(builder, Protocol::CreateGS2C_PING(builder, PingTicks(services.NowMilliseconds()),
                                                                     ping ? ping->PingSendTime() : 0)));
      return;
    }
    case MessageId::C2GS_NotifyLoadStart: StartLoading(match, *seat); return;
    case MessageId::C2GS_NotifyLoadFinish: FinishLoading(match, *seat); return;
    case MessageId::C2GS_NotifyAction:
    case MessageId::C2GS_NotifySystemAction: Relay(match, *seat, id, body); return;
    default: return;
  }
}

// From here on the member is among those whom `SendRoom` writes to, so this first call also brings
// it up to date on the others.
void GameServer::StartLoading(Match& match, Seat& seat) {
  seat.hasStartedLoading = true;
  SendRoom(match);
}

void GameServer::FinishLoading(Match& match, Seat& seat) {
  // A repeated finish, or one from a member already left behind, changes nothing.
  if (match.hasStarted || seat.member.playerState != PlayerState::PlayerState_Loading) return;
  seat.member.playerState = PlayerState::PlayerState_PlayWaiting;
  SendRoom(match);
  if (!match.hasShortDeadline) {
    match.hasShortDeadline = true;
    // The first member to finish may bring the deadline nearer, never push it back. If it finishes
    // 10 s after the match was made, 50 s remain and are cut to 20; at 45 s, the 15 s that remain
    // are kept. Later finishers leave the deadline alone.
    if (match.deadline.expiry() > std::chrono::steady_clock::now() + kLateLoadTime) SetDeadline(match, kLateLoadTime);
  }
  StartIfLoaded(match);
}

// The sender's id is the connection's, whatever the body says. A trigger also goes back to its sender, whose runner
// starts on its own start trigger.
void GameServer::Relay(Match& match, const Seat& seat, uint16_t id, const std::string& body) {
  flatbuffers::FlatBufferBuilder builder;
  uint16_t relayedId = 0;
  bool isEchoed = false;
  if (id == static_cast<uint16_t>(MessageId::C2GS_NotifyAction)) {
    const auto* action = OpenBody<Protocol::C2GS_NOTIFY_ACTION>(body);
    if (!action) return;
    const Options options = ReadOptions(action->Options());
    const auto root =
        Protocol::CreateGS2C_NOTIFY_ACTION(builder, action->Pos(), action->Time(), action->Speed(), action->Action(),
                                           builder.CreateString(seat.member.playerId), WriteOptions(builder, options));
    relayedId = static_cast<uint16_t>(MessageId::GS2C_NotifyAction);
    builder.Finish(root);
    isEchoed = action->Action() == Protocol::ActionType::ActionType_Triger;
    if (action->Action() == Protocol::ActionType::ActionType_Retire && !match.battleId.empty()) {
      // Retiring counts as giving up just in a battle, and the action is still relayed to the
      // others below.
      if (const auto player = ParseNumber<int64_t>(seat.member.playerId)) {
        services.signIns.Battles().GiveUp(*player, match.number);
      }
    }
  } else {
    const auto* action = OpenBody<Protocol::C2GS_NOTIFY_SYSTEM_ACTION>(body);
    // Only this server tells of a member that is gone.
    if (!action || action->Action() == Protocol::SystemActionType::SystemActionType_Disconnected) return;
    const auto root = Protocol::CreateGS2C_NOTIFY_SYSTEM_ACTION(
        builder, action->Pos(), action->Speed(), action->Action(), builder.CreateString(seat.member.playerId));
    relayedId = static_cast<uint16_t>(MessageId::GS2C_NotifySystemAction);
    builder.Finish(root);
  }
  const std::string relayed(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
  for (const Seat& other : match.seats) {
    // Seats are told apart by address, so `seat` must be a reference into `match.seats` and not a
    // copy. Sending cannot call `Leave` in the middle of this walk: a link that is cut off for its
    // backlog closes in a later turn of the loop.
    if (other.link && (&other != &seat || isEchoed)) other.link->Send(relayedId, relayed);
  }
}

// Setting a new time cancels the wait before it, whose handler then returns on its error. When the
// deadline starts a match that nobody is connected to, no `Leave` will follow, so the handler
// itself has to ask for the match to be forgotten.
void GameServer::SetDeadline(Match& match, std::chrono::seconds after) {
  match.deadline.expires_after(after);
  match.deadline.async_wait([this, number = match.number](const boost::system::error_code& error) {
    if (error) return;
    const auto found = matches.find(number);
    if (found == matches.end() || found->second->hasStarted) return;
    Start(*found->second);
    ForgetIfEmpty(number);
  });
}

// One seat still loading holds everyone, also when its member never logged in. With two waiting
// and one gone the match starts; with two waiting and one loading it does not.
void GameServer::StartIfLoaded(Match& match) {
  const bool isEveryoneLoaded = std::ranges::all_of(match.seats, [](const Seat& seat) {
    return seat.member.playerState == PlayerState::PlayerState_PlayWaiting ||
           seat.member.playerState == PlayerState::PlayerState_LeaveGame;
  });
  if (isEveryoneLoaded) Start(match);
}

// Those still loading are left behind: the others hear it first, and then start.
void GameServer::Start(Match& match) {
  if (match.hasStarted) return;
  // Set before `SendRoom`, which reads it to report the room as playing.
  match.hasStarted = true;
  match.deadline.cancel();
  bool isAnyoneLate = false;
  for (Seat& seat : match.seats) {
    // Waiting becomes playing, and whoever is neither waiting nor gone is marked gone. A late
    // member's link stays open, but it is sent no start.
    if (seat.member.playerState == PlayerState::PlayerState_PlayWaiting) {
      seat.member.playerState = PlayerState::PlayerState_Playing;
    } else if (seat.member.playerState != PlayerState::PlayerState_LeaveGame) {
      seat.member.playerState = PlayerState::PlayerState_LeaveGame;
      isAnyoneLate = true;
    }
  }
  if (isAnyoneLate) SendRoom(match);
  // Needs the states set above, since it enters those who are playing.
  if (!match.battleId.empty()) KeepBattle(match);
  flatbuffers::FlatBufferBuilder builder;
  const std::string start = FinishBody(builder, Protocol::CreateGS2C_NOTIFY_GAME_START(builder));
  for (const Seat& seat : match.seats) {
    if (seat.link && seat.member.playerState == PlayerState::PlayerState_Playing) {
      seat.link->Send(static_cast<uint16_t>(MessageId::GS2C_NotifyGameStart), start);
    }
  }
}

// Those who set off have a place in it to be paid for.
void GameServer::KeepBattle(const Match& match) {
  // The time tells apart two races that use the same number one after the other, as in
  // "482913@1700000000000". `places` counts every seat, also those left behind: with four seats
  // and one member late, three players are entered in a race of four places.
  const BattleRaces::Race race{.key = fmt::format("{}@{}", match.number, services.NowMilliseconds()),
                               .room = match.number,
                               .places = static_cast<int>(match.seats.size())};
  for (const Seat& seat : match.seats) {
    const auto player = ParseNumber<int64_t>(seat.member.playerId);
    if (player && seat.member.playerState == PlayerState::PlayerState_Playing) {
      services.signIns.Battles().Start(*player, race);
    }
  }
}

void GameServer::SendRoom(const Match& match) {
  GameRoomRecord room{
      .roomNumber = match.number,
      .roomType = match.roomType,
      .gameType = match.kind,
      .roomState = match.hasStarted ? Protocol::RoomState::RoomState_Playing : Protocol::RoomState::RoomState_Loading,
      .mapList = {match.mapKey}};
  // Members who are gone stay in both lists, with their state, so the order of the seats never
  // changes.
  for (const Seat& seat : match.seats) {
    room.playerList.push_back(seat.member);
    room.playerOrderList.push_back(seat.member.playerId);
  }
  flatbuffers::FlatBufferBuilder builder;
  const std::string body =
      FinishBody(builder, Protocol::CreateGS2C_NOTIFY_GAME_ROOM_INFO(builder, room.Write(builder)));
  for (const Seat& seat : match.seats) {
    if (seat.link && seat.hasStartedLoading) {
      seat.link->Send(static_cast<uint16_t>(MessageId::GS2C_NotifyGameRoomInfo), body);
    }
  }
}

// A member that drops out of a race is reported gone; one that drops before it is left behind.
void GameServer::Leave(const std::string& number, int64_t player, const FrameLink* link) {
  const auto found = matches.find(number);
  if (found == matches.end()) return;
  Match& match = *found->second;
  Seat* seat = SeatOf(match, player);
  // The pointer is compared and never followed. A close reported by a connection that no longer
  // holds the seat must not empty it for the one that does.
  if (!seat || seat->link.get() != link) return;
  // Emptied before anything is sent, so that the rest of this method passes over the closed link
  // and `ForgetIfEmpty` does not count it.
  seat->link.reset();
  if (match.hasStarted) {
    flatbuffers::FlatBufferBuilder builder;
    const Protocol::Pos nowhere(0, 0);
    const std::string body =
        FinishBody(builder, Protocol::CreateGS2C_NOTIFY_SYSTEM_ACTION(
                                builder, &nowhere, 0, Protocol::SystemActionType::SystemActionType_Disconnected,
                                builder.CreateString(seat->member.playerId)));
    for (const Seat& other : match.seats) {
      if (other.link) other.link->Send(static_cast<uint16_t>(MessageId::GS2C_NotifySystemAction), body);
    }
  } else {
    seat->member.playerState = PlayerState::PlayerState_LeaveGame;
    SendRoom(match);
    StartIfLoaded(match);
  }
  ForgetIfEmpty(number);
}

// A match that has started and has nobody left on it is over, and its keys with it.
void GameServer::ForgetIfEmpty(const std::string& number) {
  const auto found = matches.find(number);
  // A match that has not started is kept even with nobody connected, for its members may still log
  // in. Its deadline will start it in the end, and it is then looked at again.
  if (found == matches.end() || !found->second->hasStarted) return;
  if (std::ranges::any_of(found->second->seats, [](const Seat& seat) { return seat.link != nullptr; })) return;
  for (const Seat& seat : found->second->seats) {
    if (const auto player = ParseNumber<int64_t>(seat.member.playerId)) services.signIns.CloseGame(*player, number);
  }
  matches.erase(found);
}

// The pointer leads into `seats`, which does not grow after `OpenHere`, so it holds for as long as
// the match does. Ids are compared as decimal text.
GameServer::Seat* GameServer::SeatOf(Match& match, int64_t player) {
  const std::string id = std::to_string(player);
  const auto found = std::ranges::find(match.seats, id, [](const Seat& seat) { return seat.member.playerId; });
  return found == match.seats.end() ? nullptr : &*found;
}

}  // namespace tambrel::server
