/*
 * Takes a connection from its first frame to a session, and passes presence, guild news and chat
 * between the sessions. A link has no session until LogIn has matched its signature and Enter has
 * stored it; from then on Take handles its messages. Whatever touches `sessions` must run on the
 * loop of `context`, as no lock guards it, so work for the accounts' thread uses only `services`
 * and copies. That work also holds `this`, so the server must outlive it. An empty guild in a
 * session means none.
 */
#include "server/sockets/community_server.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "protocol/messages.h"
#include "server/sockets/account_work.h"
#include "server/sockets/login.h"

namespace tambrel::server {
namespace {

uint16_t Id(MessageId id) { return static_cast<uint16_t>(id); }

// Told to the rest of the room as a member comes on line or goes; the guild's member count stays as it is.
constexpr std::string_view kConnected = "CONNECT";
constexpr std::string_view kDisconnected = "DISCONNECT";

std::string ErrorBody(std::string_view command, std::string_view code) {
  flatbuffers::FlatBufferBuilder builder;
  // Both strings are written as arguments, thus before the table begins: FlatBuffers cannot build
  // one object inside another.
  const auto error = Protocol::CreateCS2C_ERROR(builder, builder.CreateString(command), builder.CreateString(code));
  return FinishBody(builder, error);
}

}  // namespace

CommunityServer::CommunityServer(boost::asio::io_context& context, boost::asio::io_context& accounts,
                                 SocketServices services)
    : context(context),
      accounts(accounts),
      services(std::move(services)),
      listener(
          context, [this](boost::asio::ip::tcp::socket socket) { Admit(std::move(socket)); },
          [this] { links.DropWaiting(); }) {}

CommunityServer::~CommunityServer() = default;

void CommunityServer::Stop() {
  // The listener closes first, so that nothing new joins while the links go. An onClosed that runs
  // after the sessions are cleared finds none and tells nobody.
  listener.Close();
  links.DropAll();
  sessions.clear();
}

void CommunityServer::Admit(boost::asio::ip::tcp::socket socket) {
  auto link = std::make_shared<FrameLink>(std::move(socket), kSilence);
  links.Add(link);
  // The link keeps this handler, so a strong hold on the link in it would be a cycle and the
  // connection would never be freed.
  link->Start({.onUnkeyed = [this, weak = std::weak_ptr(link)](const std::string& frame) {
    if (const auto open = weak.lock()) LogIn(open, frame);
  }});
}

void CommunityServer::LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame) {
  const std::optional<LoginClaim> claim = ReadLogin(frame, Id(MessageId::C2CS_ReqLogin));
  const std::optional<std::string> key = claim ? services.signIns.CommunityKey(claim->player) : std::nullopt;
  // The player number is only a claim until the frame's signature matches the key held for that
  // player. A missing key and a wrong signature get the same answer.
  if (!key || !IsSignedWith(frame, *key)) {
    Log::Info("socket server: a community login that does not match its key is turned away");
    link->SendUnsigned(Id(MessageId::CS2C_Error), ErrorBody("C2CS_ReqLogin", "invalid_credential"));
    link->CloseAfterSending();
    return;
  }
  const int64_t player = claim->player;
  // The link is held meanwhile, so a second frame cannot start another login before Enter has run.
  AskAccounts(
      accounts, context, link, [this, player] { return FactsOf(player); },
      [this, link = std::weak_ptr(link), player, key = *key, status = claim->status](std::optional<PlayerFacts> facts) {
        if (const auto open = link.lock()) Enter(open, player, key, status, std::move(facts));
      });
}

void CommunityServer::Enter(const std::shared_ptr<FrameLink>& link, int64_t player, const std::string& key,
                            const std::string& status, std::optional<PlayerFacts> facts) {
  // One player has one session, and the newer connection wins. Should the old link's onClosed run
  // only after the new session is stored, its pointer check keeps it from erasing that one.
  if (const auto found = sessions.find(player); found != sessions.end()) found->second.link->Drop();
  // The session starts from nothing, so when the facts could not be read the friends and the guild
  // stay empty until a later read succeeds.
  sessions[player] = {.link = link, .chatCountedAt = services.NowMilliseconds()};
  TakeFacts(player, std::move(facts));
  link->SetKey(key);
  link->SetEvents({.onMessage = [this, player](uint16_t id, const std::string& body) { Take(player, id, body); },
                   .onClosed =
                       [this, player, raw = link.get()] {
                         // The raw pointer is only compared, never followed, so it needs no hold
                         // on the link.
                         const auto found = sessions.find(player);
                         if (found == sessions.end() || found->second.link.get() != raw) return;
                         // The guild is taken out before the entry goes, and the entry goes before
                         // anyone is told: with three on line, the other two hear a count of 2.
                         const std::string guild = std::move(found->second.guild);
                         sessions.erase(found);
                         TellPresence(player, kOffLine);
                         if (!guild.empty()) TellMembers(guild, kDisconnected, player, -1);
                       }});

  // With the presence of the friends on its list who are on line.
  flatbuffers::FlatBufferBuilder builder;
  std::vector<flatbuffers::Offset<Protocol::PlayerStatus>> present;
  for (const int64_t friendId : sessions.at(player).friends) {
    const auto found = sessions.find(friendId);
    // A status can be empty here because SetStatus refused the one sent at login as too long; such
    // a friend is left out of the list.
    if (found == sessions.end() || found->second.status.empty()) continue;
    present.push_back(Protocol::CreatePlayerStatus(builder, builder.CreateString(std::to_string(friendId)),
                                                   builder.CreateString(found->second.status)));
  }
  const auto reply =
      Protocol::CreateCS2C_RESP_LOGIN(builder, builder.CreateVector(present), services.NowMilliseconds());
  link->Send(Id(MessageId::CS2C_RespLogin), FinishBody(builder, reply));
  // Comes after the reply, so that the client has its login answer before the echo of its own
  // status.
  SetStatus(player, status.empty() ? "LB" : status);
  // The new session is already in the room, so the member gets this notice too and is in its
  // count.
  if (const std::string& guild = sessions.at(player).guild; !guild.empty()) {
    TellMembers(guild, kConnected, player, -1);
  }
}

void CommunityServer::Take(int64_t player, uint16_t id, const std::string& body) {
  const auto found = sessions.find(player);
  if (found == sessions.end()) return;
  switch (static_cast<MessageId>(id)) {
    case MessageId::C2CS_UpdateStatus:
      // The status is copied into a string, as `body` is only lent for this call and the facts
      // come back later. A body that cannot be opened gets no reply.
      if (const auto* request = OpenBody<Protocol::C2CS_UPDATE_STATUS>(body)) {
        // Friends made since the login are heard from now on.
        AskAccounts(
            accounts, context, found->second.link, [this, player] { return FactsOf(player); },
            [this, player, status = std::string(Text(request->Status()))](std::optional<PlayerFacts> facts) {
              TakeFacts(player, std::move(facts));
              SetStatus(player, status);
            });
      }
      return;
    case MessageId::C2CS_ReqGuildRoom: return AnswerRoom(player);
    case MessageId::C2CS_GuildChat:
      if (const auto* chat = OpenBody<Protocol::C2CS_GUILD_CHAT>(body)) TakeChat(player, Text(chat->Msg()));
      return;
    // A heartbeat only keeps the connection.
    default: return;
  }
}

void CommunityServer::Notify(int64_t player, const std::string& type, const std::string& datas) {
  // A notice for a player who is not on line is dropped, not kept for later.
  const auto found = sessions.find(player);
  if (found == sessions.end()) return;
  flatbuffers::FlatBufferBuilder builder;
  const auto notice =
      Protocol::CreateCS2C_NOTIFICATION(builder, builder.CreateString(type), builder.CreateString(datas));
  found->second.link->Send(Id(MessageId::CS2C_Notification), FinishBody(builder, notice));
}

void CommunityServer::SetStatus(int64_t player, std::string_view status) {
  const auto found = sessions.find(player);
  // A refused status leaves the one before in place and sends no echo: 16 bytes pass, 17 do not.
  if (found == sessions.end() || status.empty() || status.size() > kLongestStatus) return;
  found->second.status = status;
  TellPresence(player, status);
}

void CommunityServer::AnswerRoom(int64_t player) {
  struct Room {
    std::optional<PlayerFacts> facts;
    std::vector<std::string> lines;
  };
  const auto asking = sessions.find(player);
  if (asking == sessions.end()) return;
  AskAccounts(
      accounts, context, asking->second.link,
      // The guild as the account has it now: a command may have changed it since the login.
      [this, player, guildBefore = asking->second.guild] {
        Room room{.facts = FactsOf(player)};
        // Facts that cannot be read leave the guild copied from the session; a guildId of 42 gives
        // "42", and 0 gives no guild and so no lines.
        const std::string guild = !room.facts               ? guildBefore
                                  : room.facts->guildId > 0 ? std::to_string(room.facts->guildId)
                                                            : std::string();
        if (!guild.empty()) {
          // Work for the accounts must not throw, so lines that cannot be read leave the answer
          // with an empty list.
          try {
            room.lines = services.roomLines(guild);
          } catch (const std::exception& error) {
            Log::Error("socket server: a guild room's lines cannot be read: {}", error.what());
          }
        }
        return room;
      },
      [this, player](Room room) {
        TakeFacts(player, std::move(room.facts));
        const auto found = sessions.find(player);
        if (found == sessions.end()) return;
        const std::string& guild = found->second.guild;
        // The guild can have gone while the lines were read: if the facts failed and the lines
        // came from the copied guild, a KICKOUT handled meanwhile has emptied the session's guild,
        // and its lines are no longer this player's to see.
        if (guild.empty()) room.lines.clear();
        flatbuffers::FlatBufferBuilder builder;
        const auto answer = Protocol::CreateCS2C_RESP_GUILD_ROOM(builder, WriteTexts(builder, room.lines),
                                                                 guild.empty() ? 0 : ConnectedIn(guild));
        found->second.link->Send(Id(MessageId::CS2C_RespGuildRoom), FinishBody(builder, answer));
      });
}

void CommunityServer::TakeChat(int64_t player, std::string_view typed) {
  const auto found = sessions.find(player);
  if (found == sessions.end()) return;
  const std::optional<std::string> text = guild_lines::MemberText(typed);
  // MaySpeak comes last because it spends allowance: a text that is refused, or one from a player
  // without a guild, costs nothing.
  if (!text || found->second.guild.empty() || !MaySpeak(found->second)) {
    found->second.link->SendUnsigned(Id(MessageId::CS2C_Error), ErrorBody("C2CS_GuildChat", "invalid_textdata"));
    return;
  }
  // The sender is whoever the connection's key belongs to; the text cannot name another, as it holds no "|".
  Post(found->second.guild, fmt::format("{}|{}", player, *text));
}

bool CommunityServer::MaySpeak(Session& session) {
  const int64_t now = services.NowMilliseconds();
  // A clock that was set back counts as no time passed, rather than taking allowance away.
  const int64_t since = std::max<int64_t>(0, now - session.chatCountedAt);
  // Each millisecond earns a thousandth of a line, up to ten lines. With 0.4 left, 700 ms later
  // there is 1.1, so a line passes and 0.1 remains.
  session.chatAllowance = std::min(static_cast<double>(kChatBurst),
                                   session.chatAllowance + static_cast<double>(since) / kChatMillisecondsEach);
  // Moves on even when the line is refused, as the time up to now is already in the allowance and
  // would otherwise count twice.
  session.chatCountedAt = now;
  if (session.chatAllowance < 1) return false;
  session.chatAllowance -= 1;
  return true;
}

// Sent once kept, so that a room's answer, which reads the kept lines, never comes after a line that it lacks.
void CommunityServer::Post(const std::string& guild, std::string_view whoAndText) {
  // Stamped once, before the work is posted, so that the kept line and the sent one are the same
  // text.
  const std::string line = guild_lines::Stamped(services.NowMilliseconds(), whoAndText);
  AskAccounts(
      accounts, context,
      [this, guild, line] {
        // An exception that left this work would skip the sending and come out of the accounts'
        // loop.
        try {
          services.keepLine(guild, line);
        } catch (const std::exception& error) {
          // Those on line still read it.
          Log::Error("socket server: a guild room's line cannot be kept: {}", error.what());
        }
      },
      [this, guild, line] {
        flatbuffers::FlatBufferBuilder builder;
        const auto chat = Protocol::CreateCS2C_GUILD_CHAT(builder, builder.CreateString(line));
        // The room is whoever is in the guild once the line is kept, the sender included, not
        // whoever was there when it was typed.
        SendToRoom(guild, Id(MessageId::CS2C_GuildChat), FinishBody(builder, chat));
      });
}

void CommunityServer::Tell(const GuildNews& news) {
  // A kind that has a text of its own ends here as a kept line; the branches below see only the
  // others.
  if (const std::optional<std::string> line = guild_lines::SystemText(news.kind, news.arguments)) {
    return Post(news.guild, *line);
  }
  if (news.kind == "JOIN") {
    // Moved before the room is told, so that the new member hears it and is counted.
    MoveTo(news.player, news.guild);
    TellMembers(news.guild, "JOIN", news.player, news.memberCount);
  } else if (news.kind == "QUIT" || news.kind == "KICKOUT") {
    // Moved out first, so the one who left is neither told nor counted. After a KICKOUT only
    // Notify reaches that player, while the room hears a plain QUIT.
    MoveTo(news.player, {});
    if (news.kind == "KICKOUT") Notify(news.player, "GuildKickout", "");
    TellMembers(news.guild, "QUIT", news.player, news.memberCount);
  } else if (news.kind == "GRDCHANGED") {
    TellMembers(news.guild, "GRDCHANGED", news.player, news.memberCount);
  } else if (news.kind == "DISSOLVE") {
    // No frame goes out for this. The members on line lose their guild here, so their next chat
    // line is refused.
    for (auto& [player, session] : sessions) {
      if (session.guild == news.guild) session.guild.clear();
    }
  } else {
    Log::Warning("socket server: a guild's news of kind {} is passed over", news.kind);
  }
}

void CommunityServer::MoveTo(int64_t player, std::string guild) {
  // A player who is not on line needs no change, as Enter reads the guild at the next login.
  if (const auto found = sessions.find(player); found != sessions.end()) found->second.guild = std::move(guild);
}

void CommunityServer::SendToRoom(const std::string& guild, uint16_t id, const std::string& body) {
  for (const auto& [player, session] : sessions) {
    // The guild must not be empty: players without one carry the empty text as well and would all
    // match.
    if (session.guild == guild) session.link->Send(id, body);
  }
}

void CommunityServer::TellMembers(const std::string& guild, std::string_view event, int64_t player, int memberCount) {
  flatbuffers::FlatBufferBuilder builder;
  // The count on line is taken now, so callers change `sessions` before they call.
  const auto change = Protocol::CreateCS2C_GUILD_MEMBER_CHANGED(builder, builder.CreateString(event),
                                                                builder.CreateString(std::to_string(player)),
                                                                memberCount, ConnectedIn(guild));
  SendToRoom(guild, Id(MessageId::CS2C_GuildMemberChanged), FinishBody(builder, change));
}

int CommunityServer::ConnectedIn(const std::string& guild) const {
  return static_cast<int>(
      std::ranges::count_if(sessions, [&](const auto& entry) { return entry.second.guild == guild; }));
}

std::optional<PlayerFacts> CommunityServer::FactsOf(int64_t player) const {
  // Runs off the loop, so it touches no session and turns a failure into an empty result instead
  // of throwing.
  try {
    return services.factsOf(player);
  } catch (const std::exception& error) {
    Log::Error("socket server: the friends of a community player cannot be read: {}", error.what());
    return std::nullopt;
  }
}

void CommunityServer::TakeFacts(int64_t player, std::optional<PlayerFacts> facts) {
  const auto found = sessions.find(player);
  if (facts && found != sessions.end()) {
    found->second.friends = std::move(facts->friends);
    found->second.guild = facts->guildId > 0 ? std::to_string(facts->guildId) : std::string();
  }
}

void CommunityServer::TellPresence(int64_t player, std::string_view status) {
  flatbuffers::FlatBufferBuilder builder;
  const auto update = Protocol::CreateCS2C_STATUS_UPDATED(builder, builder.CreateString(std::to_string(player)),
                                                          builder.CreateString(status));
  const std::string body = FinishBody(builder, update);
  for (const auto& [other, session] : sessions) {
    // It is the listener's list that counts, not the player's own: if A lists B but B does not
    // list A, A hears of B and B hears nothing of A.
    if (other == player || std::ranges::count(session.friends, player) > 0) {
      session.link->Send(Id(MessageId::CS2C_StatusUpdated), body);
    }
  }
}

}  // namespace tambrel::server
