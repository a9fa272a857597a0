/*
 * Puts a JSON record to the log host over HTTP without making the caller wait. SendPublicLog
 * builds the address and starts Put as a task, which holds the request until it is done. The
 * outcome is not read.
 */
#include "core/app/pelvane_public_log.h"

#include <fmt/format.h>

#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "engine/platform/http.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

constexpr float kTimeoutSeconds = 10;

// Both strings come by value because the coroutine can outlive the call that starts it.
Task Put(std::string address, std::string record) {
  const HttpRequest request =
      HttpRequest::Put(address, record, {.timeout = kTimeoutSeconds, .headers = {"Content-Type: application/json"}});
  co_await Until([&] { return request.IsDone(); });
}

}  // namespace

DEFINE_COMPONENT(PelvanePublicLog) {}

Ref<PelvanePublicLog> PelvanePublicLog::Instance() { return LastingInstance<PelvanePublicLog>("PelvanePublicLog"); }

void PelvanePublicLog::OnCreate() { ClaimInstance(*this); }

void PelvanePublicLog::SendPublicLog(const std::string& uri, const std::string& log) {
  // Servers other than JA use p033. On JA a `uri` of "login" gives the host followed by
  // "p030/REAL_login", with nothing put between host and region.
  const std::string_view region = GameOptions::GetServerType() == GameOptions::eServerType::JA ? "p030" : "p033";
  StartTask(Put(fmt::format("{}{}/{}_{}", Deployment::Current().logHost, region, GetServerString(), uri), log));
}

}  // namespace tambrel
