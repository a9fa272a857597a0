#include "server/handlers/handlers.h"
#include "web/records/social_records.h"

namespace tambrel::server {
namespace {

ToC_REFRESH_TIME RefreshTime(Call& call, const ToS_REFRESH_TIME&) { return {.time = call.now}; }

}  // namespace

void AddClockCommands(CommandTable& commands) { commands.Add(RefreshTime); }

}  // namespace tambrel::server
