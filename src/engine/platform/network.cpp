/*
 * Answers two questions about the network: whether an address names this machine, and whether a
 * link leads away from it. The first is settled by parsing the text alone, with no name lookup;
 * the second by walking the system's list of interfaces.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string>

#include "engine/base/strings.h"
#include "engine/base/untrusted.h"

namespace tambrel {
namespace {

// Gives an empty host when the address does not parse, which IsLoopback then answers with false.
std::string HostOf(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(url.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return {};
  const std::string host = part;
  curl_free(part);
  // inet_pton takes IPv6 without brackets, so "[::1]" becomes "::1".
  return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

bool LeadsOutside(const ifaddrs& link) {
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool IsLoopback(std::string_view address) {
  const std::string host = ToLower(IsWebAddress(address) ? HostOf(std::string(address)) : address);
  if (in_addr v4; inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  if (in6_addr v6; inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

bool HasNetwork() {
  ifaddrs* links = nullptr;
  // Where the system will not say, trying is better than refusing.
  if (getifaddrs(&links) != 0) return true;
  bool found = false;
  for (const ifaddrs* link = links; link && !found; link = link->ifa_next) found = LeadsOutside(*link);
  freeifaddrs(links);
  return found;
}

}  // namespace tambrel
