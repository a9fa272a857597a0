#include "server/sockets/community_server.h"

#include <algorithm>

#include "engine/base/log.h"
#include "server/sockets/login.h"
#include "socket/protocol/messages.h"

namespace tambrel::server {
namespace {

uint16_t Id(MessageId id) { return static_cast<uint16_t>(id); }

}  // namespace

CommunityServer::CommunityServer(boost::asio::io_context& context, SocketServices services)
    : services(std::move(services)),
      listener(context, [this](boost::asio::ip::tcp::socket socket) { Admit(std::move(socket)); }) {}

CommunityServer::~CommunityServer() = default;

void CommunityServer::Stop() {
  listener.Close();
  for (const std::weak_ptr<FrameLink>& link : links) {
    if (const auto open = link.lock()) open->Drop();
  }
  links.clear();
  sessions.clear();
}

void CommunityServer::Admit(boost::asio::ip::tcp::socket socket) {
  std::erase_if(links, [](const std::weak_ptr<FrameLink>& link) {
    const auto open = link.lock();
    return !open || !open->IsOpen();
  });
  auto link = std::make_shared<FrameLink>(std::move(socket), kSilence);
  links.push_back(link);
  link->Start({.onUnkeyed = [this, weak = std::weak_ptr(link)](const std::string& frame) {
    if (const auto open = weak.lock()) LogIn(open, frame);
  }});
}

void CommunityServer::LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame) {
  const std::optional<LoginClaim> claim = ReadLogin(frame, Id(MessageId::C2CS_ReqLogin));
  const std::optional<std::string> key = claim ? services.signIns.CommunityKey(claim->player) : std::nullopt;
  if (!key || !IsSignedWith(frame, *key)) {
    Log::Info("socket server: a community login that does not match its key is turned away");
    flatbuffers::FlatBufferBuilder builder;
    const auto error = Protocol::CreateCS2C_ERROR(builder, builder.CreateString("C2CS_ReqLogin"),
                                                  builder.CreateString("invalid_credential"));
    link->SendUnsigned(Id(MessageId::CS2C_Error), FinishBody(builder, error));
    link->CloseAfterSending();
    return;
  }

  const int64_t player = claim->player;
  if (const auto found = sessions.find(player); found != sessions.end()) found->second.link->Drop();
  sessions[player] = {.link = link};
  ReadFriends(player);
  link->SetKey(*key);
  link->SetEvents({.onMessage = [this, player](uint16_t id, const std::string& body) { Take(player, id, body); },
                   .onClosed =
                       [this, player, raw = link.get()] {
                         const auto found = sessions.find(player);
                         if (found == sessions.end() || found->second.link.get() != raw) return;
                         sessions.erase(found);
                         TellPresence(player, kOffLine);
                       }});

  // With the presence of the friends on its list who are on line.
  flatbuffers::FlatBufferBuilder builder;
  std::vector<flatbuffers::Offset<Protocol::PlayerStatus>> present;
  for (const int64_t friendId : sessions.at(player).friends) {
    const auto found = sessions.find(friendId);
    if (found == sessions.end() || found->second.status.empty()) continue;
    present.push_back(Protocol::CreatePlayerStatus(builder, builder.CreateString(std::to_string(friendId)),
                                                   builder.CreateString(found->second.status)));
  }
  const auto reply =
      Protocol::CreateCS2C_RESP_LOGIN(builder, builder.CreateVector(present), services.NowMilliseconds());
  link->Send(Id(MessageId::CS2C_RespLogin), FinishBody(builder, reply));
  SetStatus(player, claim->status.empty() ? "LB" : claim->status);
}

void CommunityServer::Take(int64_t player, uint16_t id, const std::string& body) {
  switch (static_cast<MessageId>(id)) {
    case MessageId::C2CS_UpdateStatus:
      if (const auto* request = OpenBody<Protocol::C2CS_UPDATE_STATUS>(body)) {
        // Friends made since the login are heard from now on.
        ReadFriends(player);
        SetStatus(player, Text(request->Status()));
      }
      return;
    // A heartbeat only keeps the connection; guild rooms and chat come with guilds.
    default: return;
  }
}

void CommunityServer::Notify(int64_t player, const std::string& type, const std::string& datas) {
  const auto found = sessions.find(player);
  if (found == sessions.end()) return;
  flatbuffers::FlatBufferBuilder builder;
  const auto notice =
      Protocol::CreateCS2C_NOTIFICATION(builder, builder.CreateString(type), builder.CreateString(datas));
  found->second.link->Send(Id(MessageId::CS2C_Notification), FinishBody(builder, notice));
}

void CommunityServer::SetStatus(int64_t player, std::string_view status) {
  const auto found = sessions.find(player);
  if (found == sessions.end() || status.empty() || status.size() > kLongestStatus) return;
  found->second.status = status;
  TellPresence(player, status);
}

void CommunityServer::ReadFriends(int64_t player) {
  std::optional<PlayerFacts> facts;
  try {
    facts = services.factsOf(player);
  } catch (const std::exception& error) {
    Log::Error("socket server: the friends of a community player cannot be read: {}", error.what());
  }
  const auto found = sessions.find(player);
  if (facts && found != sessions.end()) found->second.friends = std::move(facts->friends);
}

void CommunityServer::TellPresence(int64_t player, std::string_view status) {
  flatbuffers::FlatBufferBuilder builder;
  const auto update = Protocol::CreateCS2C_STATUS_UPDATED(builder, builder.CreateString(std::to_string(player)),
                                                          builder.CreateString(status));
  const std::string body = FinishBody(builder, update);
  for (const auto& [other, session] : sessions) {
    if (other == player || std::ranges::count(session.friends, player) > 0) {
      session.link->Send(Id(MessageId::CS2C_StatusUpdated), body);
    }
  }
}

}  // namespace tambrel::server
