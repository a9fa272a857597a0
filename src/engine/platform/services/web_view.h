#pragma once

#include <string>

#include "engine/base/files.h"
#include "engine/platform/services/service.h"
#include "engine/scene/callback.h"

namespace tambrel {

// A web page laid over the game. A desktop hands each address to its browser instead; DesktopWebView
// does so with files too.
class WebView : public Service<WebView> {
 public:
  // In pixels, from the screen's edges.
  struct Margins {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
  };

  // Makes the view if there is none. The callback runs after every page that loads in it.
  virtual void Show(Margins, Callback<> onPageLoaded) { onLoaded = std::move(onPageLoaded); }
  virtual void LoadAddress(const std::string& address);
  virtual void LoadFile(const Path& page);
  virtual bool CanGoBack() const { return false; }
  virtual void GoBack() {}
  virtual void Destroy() { onLoaded = {}; }

 private:
  Callback<> onLoaded;
};

}  // namespace tambrel
