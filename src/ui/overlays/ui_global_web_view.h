#pragma once

#include <string>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;
class TextInput;

// The frame around the in-app web view.
class UIGlobalWebView final : public UIGlobalBase {
  COMPONENT(UIGlobalWebView, UIGlobalBase);

 public:
  static Ref<UIGlobalWebView> Instance() { return WindowInstance<UIGlobalWebView>(); }

  // The callback runs once, however it closes. Anything but a web address or a shipped page closes it at once.
  void Open(const std::string& url, Callback<> onClosed = {});
  // For an address that the device could not open: says so, and shows the address to be copied.
  void ShowUnopened(const std::string& address);
  void Close() override;
  void OnStart() override;

 private:
  void OnRefreshPage(bool canGoBack);

  Ref<UICustomButton> btnGoBack;
  // Lies under the page, so it shows on a platform that hands pages to its browser.
  Ref<Label> lblInBrowser;
  Ref<Node> objAddress;
  Ref<TextInput> inputAddress;
  Callback<> onComplete;
};

// Hands the address to the device's browser, and shows it to be copied when that fails.
void OpenInBrowser(const std::string& address);

}  // namespace tambrel
