/*
 * Hands addresses to the device and reports to the listener that Show stored. Show and Destroy
 * drop that listener, which expires the callbacks PageLoaded gave out.
 */
#include "engine/platform/services/web_view.h"

#include "engine/platform/device.h"

namespace tambrel {

void WebView::Show(Margins, Callback<bool> onPageLoaded) {
  onLoaded = std::make_shared<const Callback<bool>>(std::move(onPageLoaded));
}

Callback<bool> WebView::PageLoaded() const {
  return [listener = std::weak_ptr(onLoaded)](bool loaded) {
    // The lock keeps the listener alive through its own call.
    if (const auto current = listener.lock()) (*current)(loaded);
  };
}

void WebView::LoadAddress(const std::string& address) { Device::Current().OpenAddress(address, PageLoaded()); }

void WebView::LoadFile(const Path&) { PageLoaded()(true); }

}  // namespace tambrel
