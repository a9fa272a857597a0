#pragma once

#include <exception>
#include <string_view>

#include "records/popup_payload.h"

namespace tambrel::server {

// Thrown to turn a command down: whatever it has written is undone, and the player is shown the popup. The client
// calls none of the command's callbacks, so a screen that cannot go on without an answer needs `Then::Restart`.
class Refusal : public std::exception {
 public:
  enum class Then { Continue, Restart };

  // `textKey` names a system text.
  Refusal(std::string_view textKey, Then then) {
    popup.type = "ERROR";
    popup.errorCode = popup.text = textKey;
    popup.button = then == Then::Restart ? "TEXT_COMMON_OK,RESTART" : "TEXT_COMMON_OK";
  }

  const char* what() const noexcept override { return popup.errorCode.c_str(); }

  P_Popup popup;
};

// Thrown for a request that no sound client sends. It is answered with status 400, and changes nothing either.
class MalformedRequest : public std::exception {};

}  // namespace tambrel::server
