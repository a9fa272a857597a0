#include "engine/platform/services/web_view.h"

#include "engine/platform/device.h"

namespace tambrel {

void WebView::LoadAddress(const std::string& address) {
  Device::Current().OpenAddress(address);
  onLoaded();
}

void WebView::LoadFile(const Path&) { onLoaded(); }

}  // namespace tambrel
