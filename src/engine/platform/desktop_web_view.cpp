#include "engine/platform/desktop_web_view.h"

#include <SDL_misc.h>

#include "engine/base/hash.h"
#include "engine/base/strings.h"

namespace tambrel {

void DesktopWebView::LoadFile(const Path& page) {
  std::string address = "file://";
  for (const char c : page.native()) address += Contains(" %#?", {&c, 1}) ? '%' + ToHex({&c, 1}) : std::string(1, c);
  SDL_OpenURL(address.c_str());
  WebView::LoadFile(page);
}

}  // namespace tambrel
