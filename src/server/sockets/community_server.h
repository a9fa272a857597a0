#pragma once

#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/sockets/connections.h"
#include "server/sockets/frame_link.h"
#include "server/sockets/guild_rooms.h"
#include "server/sockets/listener.h"
#include "server/sockets/socket_services.h"

namespace tambrel::server {

// Who is where: each signed-in player tells its presence, hears it confirmed, and hears that of the friends on its
// list, and their going off line. The key of a connection is the one of its sign-in, for as long as the connection
// lasts. A guild's members on line share the guild's room: its last lines, the members' new ones, stamped with whose
// connection sent them, and the server's own lines of what the guild's commands did. What reads or keeps the accounts
// and the rooms' lines runs on the accounts' thread.
class CommunityServer {
 public:
  // The client's heartbeat comes every 180 s; two may go missing.
  static constexpr std::chrono::seconds kSilence{3 * 180 + 60};
  // Presence is a short code: "LB", "GR", "GM".
  static constexpr size_t kLongestStatus = 16;
  // What friends hear of one who is gone; any code but those three reads as off line.
  static constexpr std::string_view kOffLine = "OFF";
  // A member may say this many lines at once, and one more for each second after; a line beyond is refused.
  static constexpr int kChatBurst = 10;
  static constexpr int64_t kChatMillisecondsEach = 1000;

  CommunityServer(boost::asio::io_context& context, boost::asio::io_context& accounts, SocketServices services);
  ~CommunityServer();

  int Port() const { return listener.Port(); }
  void Stop();
  // Tells a player on line of something that the web server did: "InviteGame" and its data.
  void Notify(int64_t player, const std::string& type, const std::string& datas);
  // Tells a guild's room what a command did.
  void Tell(const GuildNews& news);

 private:
  struct Session {
    std::shared_ptr<FrameLink> link;
    std::string status;
    std::vector<int64_t> friends;
    std::string guild;
    // Lines that the member may still say at once, as of the time beside it.
    double chatAllowance = static_cast<double>(kChatBurst);
    int64_t chatCountedAt = 0;
  };

  void Admit(boost::asio::ip::tcp::socket socket);
  void LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame);
  void Enter(const std::shared_ptr<FrameLink>& link, int64_t player, const std::string& key, const std::string& status,
             std::optional<PlayerFacts> facts);
  void Take(int64_t player, uint16_t id, const std::string& body);
  void SetStatus(int64_t player, std::string_view status);
  // The account's facts, or nothing when they cannot be read; on the accounts' thread.
  std::optional<PlayerFacts> FactsOf(int64_t player) const;
  // The friend list and guild as the account has them now; the ones before when they could not be read.
  void TakeFacts(int64_t player, std::optional<PlayerFacts> facts);
  void AnswerRoom(int64_t player);
  void TakeChat(int64_t player, std::string_view typed);
  bool MaySpeak(Session& session);
  // Stamps the line, keeps it and then sends it to the guild's members on line.
  void Post(const std::string& guild, std::string_view whoAndText);
  void SendToRoom(const std::string& guild, uint16_t id, const std::string& body);
  void TellMembers(const std::string& guild, std::string_view event, int64_t player, int memberCount);
  int ConnectedIn(const std::string& guild) const;
  void MoveTo(int64_t player, std::string guild);
  // To the player, and to everyone on line who has the player on their list.
  void TellPresence(int64_t player, std::string_view status);

  boost::asio::io_context& context;
  boost::asio::io_context& accounts;
  SocketServices services;
  Listener listener;
  std::map<int64_t, Session> sessions;
  Connections links;
};

}  // namespace tambrel::server
