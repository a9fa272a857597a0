#pragma once

#include <string>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;

// The frame around the in-app web view.
class UIGlobalWebView final : public UIGlobalBase {
  COMPONENT(UIGlobalWebView, UIGlobalBase);

 public:
  static Ref<UIGlobalWebView> Instance() { return WindowInstance<UIGlobalWebView>(); }

  // The callback runs once, however it closes. Anything but a web address or a shipped page closes it at once.
  void Open(const std::string& url, Callback<> onClosed = {});
  void Close() override;
  void OnStart() override;

 private:
  void OnRefreshPage(bool canGoBack);

  Ref<UICustomButton> btnGoBack;
  // Lies under the page, so it shows on a platform that hands pages to its browser.
  Ref<Label> lblInBrowser;
  Callback<> onComplete;
};

}  // namespace tambrel
