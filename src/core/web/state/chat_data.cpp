/*
 * Splits one chat line at its bars and tells whether the signed-in player sent it.
 */
#include "core/web/state/chat_data.h"

#include "core/web/state/base62.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {

ChatData::ChatData(int index, std::string_view line) : index(index) {
  const std::vector<std::string> parts = Split(line, '|');
  if (parts.size() < 3) {
    text = "ChatData Error " + std::string(line);
    return;
  }
  time = Base62::FromBase62(parts[0]);
  chatType = Util::ParseEnum(parts[1], ChatType::None);
  // A second field that names no kind falls back to None, so it is the sender's id.
  if (IsChatMessage()) userId = parts[1];
  text = parts[2];
  // "5|InviteGame|a|b|c" leaves "b|c" here.
  etc = Join(std::vector(parts.begin() + 3, parts.end()), "|");
}

bool ChatData::IsMyChat() const { return !userId.empty() && userId == WebServer::Instance()->UserID(); }

}  // namespace tambrel
