#include "web/web_server/web_server.h"

namespace tambrel {

// PENDING: web commands
std::string WebServer::UserPW() const { return {}; }
void WebServer::SendAddNpcFriend(const std::string&, OnCompleteRequest) {}

}  // namespace tambrel
