#include "engine/platform/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/strings.h"
#include "engine/platform/network.h"

extern char** environ;

namespace tambrel {
namespace {

// Opens an address with the program that the desktop keeps for it, and ends with a failure when there is none.
constexpr const char* kOpener = "xdg-open";
// An opener that is still running by then has started a browser that keeps it waiting.
constexpr std::chrono::seconds kOpenerPatience{4};

// The locale of messages, such as "ja_JP", by the order of precedence that POSIX gives.
std::string UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::string(value, std::strcspn(value, ".@"));
  }
  return {};
}

}  // namespace

DesktopDevice::DesktopDevice() {
  if (utsname system; uname(&system) == 0) {
    facts.model = std::string("PC ") + system.machine;
    facts.osName = system.sysname;
    facts.osVersion.assign(system.release, std::strspn(system.release, "0123456789."));
  }
  const std::vector<std::string> locale = Split(UserLocale(), '_');
  facts.language = locale[0].size() == 2 || locale[0].size() == 3 ? locale[0] : "en";
  if (locale.size() > 1) facts.country = locale[1];
}

bool DesktopDevice::CanReach(std::string_view address) { return IsLoopback(address) || HasNetwork(); }

std::string DesktopDevice::Clipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopDevice::Browse(const std::string& address, Callback<bool> onOpened) {
  std::string opener = kOpener;
  std::string argument = address;
  char* arguments[] = {opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ) != 0) return onOpened(false);
  openings.push_back({child, std::chrono::steady_clock::now(), std::move(onOpened)});
}

void DesktopDevice::Poll() {
  const auto now = std::chrono::steady_clock::now();
  // A callback may open the next address.
  for (size_t i = 0; i < openings.size();) {
    int status = 0;
    const pid_t ended = waitpid(openings[i].opener, &status, WNOHANG);
    if (ended == 0) {
      if (now - openings[i].since >= kOpenerPatience) std::exchange(openings[i].onOpened, {})(true);
      ++i;
      continue;
    }
    const Callback<bool> onOpened = std::exchange(openings[i].onOpened, {});
    openings.erase(openings.begin() + static_cast<std::ptrdiff_t>(i));
    onOpened(ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace tambrel
