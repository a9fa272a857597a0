#pragma once

#include <memory>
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

  // Makes the view if there is none. The callback hears after every page whether it could be shown.
  virtual void Show(Margins, Callback<bool> onPageLoaded);
  virtual void LoadAddress(const std::string& address);
  virtual void LoadFile(const Path& page);
  virtual bool CanGoBack() const { return false; }
  virtual void GoBack() {}
  virtual void Destroy() { onLoaded.reset(); }

 protected:
  // Tells the view's current listener, unless the view has been destroyed or shown again meanwhile.
  Callback<bool> PageLoaded() const;

 private:
  std::shared_ptr<const Callback<bool>> onLoaded;
};

}  // namespace tambrel
