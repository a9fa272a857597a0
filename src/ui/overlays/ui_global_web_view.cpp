/*
 * Frames a page of the in-app web viewer and deals with addresses that cannot be shown. Open
 * resets the frame and then goes one of three ways: a popup when the device cannot reach the
 * address, a close at once when it is no network page, or the viewer, which reports back through
 * OnRefreshPage or ShowUnopened. OpenInBrowser bypasses the viewer and comes to ShowUnopened when
 * the device fails to open the address.
 */
#include "ui/overlays/ui_global_web_view.h"

#include <utility>

#include "core/app/platform/web_viewer.h"
#include "core/resources/text_data_manager.h"
#include "core/web/err_code.h"
#include "engine/platform/device.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Around the page, as shares of half the screen.
constexpr float kSideMargin = 0.17f;
// A share of 0.05 is 2.5% of the whole length, so the page keeps 95% of it; the 0.17 at the sides
// leaves it 83%.
constexpr float kEndMargin = 0.05f;

}  // namespace

DEFINE_COMPONENT(UIGlobalWebView) { FIELDS(btnGoBack, lblInBrowser, objAddress, inputAddress); }

void UIGlobalWebView::OnStart() {
  Base::OnStart();
  btnGoBack->SetDelegateOnClick([] { WebViewer::Instance()->GoBack(); });
}

void UIGlobalWebView::Open(const std::string& url, Callback<> onClosed) {
  Base::Open();
  // Must be set before the branches below, since one of them calls Close directly, and Close runs
  // this callback.
  onComplete = std::move(onClosed);
  btnGoBack->SetActive(false);
  lblInBrowser->SetText({});
  objAddress->SetActive(false);
  const bool isShipped = WebViewer::IsShippedPage(url);
  // A shipped page skips both tests, so it needs no connection.
  if (!isShipped && !Device::Current().CanReach(url)) {
    UISystemPopup::Instance()->Open(ErrorMsg::GetErrStr(ErrCode::DISCONNECT), {this, &UIGlobalWebView::Close});
  } else if (!isShipped && !WebViewer::IsNetworkPage(url)) {
    Close();
  } else {
    WebViewer::Instance()->OpenURL(url, kSideMargin, kSideMargin, kEndMargin, kEndMargin,
                                   {this, &UIGlobalWebView::OnRefreshPage},
                                   {this, [this, url] { ShowUnopened(WebViewer::AddressOf(url)); }});
  }
}

void UIGlobalWebView::ShowUnopened(const std::string& address) {
  // From the viewer the window is already open and keeps its callback. From OpenInBrowser it may
  // be closed; it is then opened through Base, as Open would load a page, and has no callback to
  // run.
  if (!IsActivated()) {
    Base::Open();
    onComplete = {};
  }
  btnGoBack->SetActive(false);
  lblInBrowser->SetText(TextDataManager::GetSystemText("GLOBAL_WEB_VIEW_NOT_OPENED"));
  objAddress->SetActive(true);
  inputAddress->readOnly = true;
  inputAddress->SetValue(address);
}

void OpenInBrowser(const std::string& address) {
  if (address.empty()) {
    UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("GLOBAL_PAGE_NOT_AVAILABLE"));
    return;
  }
  Device::Current().OpenAddress(address, [address](bool opened) {
    if (!opened) UIGlobalWebView::Instance()->ShowUnopened(address);
  });
}

void UIGlobalWebView::Close() {
  Base::Close();
  // An empty callback is swapped in before the old one runs, so a second Close cannot run it
  // again.
  std::exchange(onComplete, {})();
  WebViewer::Instance()->DestroyWebView();
}

void UIGlobalWebView::OnRefreshPage(bool canGoBack) {
  lblInBrowser->SetText(TextDataManager::GetSystemText("GLOBAL_WEB_VIEW_IN_BROWSER"));
  btnGoBack->SetActive(canGoBack);
}

}  // namespace tambrel
