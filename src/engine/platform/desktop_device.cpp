#include "engine/platform/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/strings.h"
#include "engine/platform/network.h"

namespace tambrel {
namespace {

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

bool DesktopDevice::Browse(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

}  // namespace tambrel
