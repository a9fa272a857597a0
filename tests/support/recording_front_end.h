#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/web/web_front_end.h"

namespace tambrel {

// Lets the web client run in a bare world, and writes down what a player would have been shown.
class RecordingFrontEnd final : public WebFrontEnd {
 public:
  void ShowLoading(bool atOnce) override { overlay = atOnce ? "indicator" : "clear"; }
  void HideLoading() override { overlay.clear(); }
  void OpenPopup(const P_Popup& popup) override { shown.push_back("popup " + popup.text); }
  void OpenMessage(const std::string& text, Callback<> onOK) override {
    shown.push_back("message " + text);
    pressOK = std::move(onOK);
  }
  void QueuePopups(const std::vector<P_Popup>& popups) override {
    for (const P_Popup& popup : popups) shown.push_back("queued " + popup.text);
  }
  bool IsInTitle() override { return isInTitle; }
  void HandToTitle(const P_Popup& popup) override { shown.push_back("title " + popup.text); }
  void LoadTitle() override { isInTitle = true; }
  std::string SystemText(std::string_view key) override { return std::string(key); }
  void SendPublicLog(const std::string&, const std::string& json) override { logs.push_back(json); }

  std::vector<std::string> TakeShown() { return std::exchange(shown, {}); }

  std::string overlay;  // Empty while it is down.
  std::vector<std::string> shown;
  std::vector<std::string> logs;
  Callback<> pressOK;
  bool isInTitle = false;
};

}  // namespace tambrel
