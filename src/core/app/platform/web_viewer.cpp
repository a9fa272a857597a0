/*
 * Shows a web page or a shipped HTML page in the one current web view. OpenURL first puts up the
 * view with its margins and callbacks, then sorts the address: network pages load directly,
 * shipped pages are first copied out of the assets into the data folder, and anything else is
 * reported as failed. AddressOf sorts addresses by the same two tests.
 */
#include "core/app/platform/web_viewer.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "engine/platform/folders.h"
#include "engine/platform/services/web_view.h"

namespace tambrel {
namespace {

std::string WithoutBlanks(std::string_view url) { return ReplaceAll(url, " ", "%20"); }
std::string AssetOf(std::string_view page) { return std::string("Pages/").append(page); }

// Turns rates into pixels, measured from the edge of the 16:9 area. On a 2000 by 1000 screen the
// width rate is 1.125, so each side band is about 111; a left rate of 0.5 gives 111 + 0.5 * (1000
// - 111), or 555. Rates above 1 count as 1, which reaches the middle.
WebView::Margins MarginsOf(float left, float right, float top, float bottom) {
  const auto width = static_cast<float>(GameOptions::GetSavedScreenWidth());
  const auto height = static_cast<float>(GameOptions::GetSavedScreenHeight());
  // What a screen wider or taller than 16:9 has to spare on each side.
  const float sideBand = (width - width / Util::GetScreenWidthRateFromDefault()) * 0.5f;
  const float topBand = sideBand > 0 ? 0 : (height - height / Util::GetScreenHeightRateFromDefault()) * 0.5f;
  const auto margin = [](float rate, float length, float band) {
    return static_cast<int>(band + std::min(rate, 1.0f) * (length * 0.5f - band));
  };
  return {margin(left, width, sideBand), margin(right, width, sideBand), margin(top, height, topBand),
          margin(bottom, height, topBand)};
}

// A web view cannot look into the archive.
bool CopyToDataFolder(const std::string& name) {
  const std::optional<std::string> bytes = Assets::Current().Read(AssetOf(name));
  return bytes && WriteFile(Folders::Data() / name, *bytes);
}

}  // namespace

// Blanks are escaped before the test, so it judges the same text that OpenURL loads.
bool WebViewer::IsNetworkPage(std::string_view url) { return IsWebAddress(WithoutBlanks(url)); }

// The name is checked before it is joined to "Pages/", so an unsuitable one never reaches the
// asset lookup.
bool WebViewer::IsShippedPage(std::string_view url) {
  return IsSafeFileName(url) && url.ends_with(".html") && Assets::Current().Has(AssetOf(url));
}

void WebViewer::OpenURL(const std::string& url, float marginRateLeft, float marginRateRight, float marginRateTop,
                        float marginRateBottom, Callback<bool> onRefreshPage, Callback<> onFailed) {
  WebView& view = WebView::Current();
  // Showing comes before loading, so the callbacks are in place when the load reports. CanGoBack
  // is asked inside the callback because the answer changes from page to page.
  view.Show(
      MarginsOf(marginRateLeft, marginRateRight, marginRateTop, marginRateBottom),
      [onRefreshPage, onFailed](bool loaded) { loaded ? onRefreshPage(WebView::Current().CanGoBack()) : onFailed(); });
  if (IsNetworkPage(url)) return view.LoadAddress(WithoutBlanks(url));
  if (!IsShippedPage(url)) return onFailed();
  // For "terms_en.html" this copies "terms_en.jpg". It runs before the page loads, and its result
  // is ignored because a page may have no picture.
  CopyToDataFolder(ReplaceAll(url, ".html", ".jpg"));  // The page's picture, if it has one.
  CopyToDataFolder(url) ? view.LoadFile(Folders::Data() / url) : onFailed();
}

// Only names the place and copies nothing: the file of a shipped page is there once OpenURL has
// copied it. Any other text is returned unchanged.
std::string WebViewer::AddressOf(const std::string& url) {
  if (IsNetworkPage(url)) return WithoutBlanks(url);
  return IsShippedPage(url) ? (Folders::Data() / url).string() : url;
}

void WebViewer::GoBack() { WebView::Current().GoBack(); }
void WebViewer::DestroyWebView() { WebView::Current().Destroy(); }

}  // namespace tambrel
