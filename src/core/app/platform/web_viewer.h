#pragma once

#include <string>
#include <string_view>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Shows web pages over the game: from the network, or those that are shipped below "Pages/".
class WebViewer {
 public:
  static WebViewer* Instance() { return &WorldState<WebViewer>(); }

  // The two things that OpenURL opens: an http or https address, blanks allowed, and a name such as "terms_en.html".
  // Addresses come from the server's notices and go to the system's opener, and a page's name becomes a path in the
  // data folder: another scheme, or a name that climbs out of its folder, is neither, and is not opened.
  static bool IsNetworkPage(std::string_view url);
  static bool IsShippedPage(std::string_view url);
  // Where a player finds the page by hand: the web address, or the shipped page's copy in the data folder.
  static std::string AddressOf(const std::string& url);

  // The margins are shares of half the game's frame. After each page, the first callback is told whether it can go
  // back; the second hears of a page that could not be shown.
  void OpenURL(const std::string& url, float marginRateLeft, float marginRateRight, float marginRateTop,
               float marginRateBottom, Callback<bool> onRefreshPage, Callback<> onFailed = {});
  void GoBack();
  void DestroyWebView();
};

}  // namespace tambrel
