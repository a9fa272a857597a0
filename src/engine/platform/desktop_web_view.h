#pragma once

#include "engine/platform/services/web_view.h"

namespace tambrel {

// Hands the application's own pages to the browser too.
class DesktopWebView final : public WebView {
 public:
  void LoadFile(const Path& page) override;
};

}  // namespace tambrel
