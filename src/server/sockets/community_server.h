#pragma once

#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/sockets/frame_link.h"
#include "server/sockets/listener.h"
#include "server/sockets/socket_services.h"

namespace tambrel::server {

// Who is where: each signed-in player tells its presence, hears it confirmed, and hears that of the friends on its
// list, and their going off line. The key of a connection is the one of its sign-in, for as long as the connection
// lasts.
class CommunityServer {
 public:
  // The client's heartbeat comes every 180 s; two may go missing.
  static constexpr std::chrono::seconds kSilence{3 * 180 + 60};
  // Presence is a short code: "LB", "GR", "GM".
  static constexpr size_t kLongestStatus = 16;
  // What friends hear of one who is gone; any code but those three reads as off line.
  static constexpr std::string_view kOffLine = "OFF";

  CommunityServer(boost::asio::io_context& context, SocketServices services);
  ~CommunityServer();

  int Port() const { return listener.Port(); }
  void Stop();
  // Tells a player on line of something that the web server did: "InviteGame" and its data.
  void Notify(int64_t player, const std::string& type, const std::string& datas);

 private:
  struct Session {
    std::shared_ptr<FrameLink> link;
    std::string status;
    std::vector<int64_t> friends;
  };

  void Admit(boost::asio::ip::tcp::socket socket);
  void LogIn(const std::shared_ptr<FrameLink>& link, const std::string& frame);
  void Take(int64_t player, uint16_t id, const std::string& body);
  void SetStatus(int64_t player, std::string_view status);
  // The friend list as the account has it now; the one before when it cannot be read.
  void ReadFriends(int64_t player);
  // To the player, and to everyone on line who has the player on their list.
  void TellPresence(int64_t player, std::string_view status);

  SocketServices services;
  Listener listener;
  std::map<int64_t, Session> sessions;
  std::vector<std::weak_ptr<FrameLink>> links;
};

}  // namespace tambrel::server
