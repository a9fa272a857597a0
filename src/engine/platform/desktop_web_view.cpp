/*
 * Passes a page's file to the current Device, with PageLoaded() as the callback.
 */
#include "engine/platform/desktop_web_view.h"

#include "engine/platform/device.h"

namespace tambrel {

void DesktopWebView::LoadFile(const Path& page) { Device::Current().OpenFile(page, PageLoaded()); }

}  // namespace tambrel
