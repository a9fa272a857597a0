#pragma once

#include <string>

namespace tambrel {

// How a request can fail.
enum class ErrCode {
  DEFAULT = -1,
  WEBSERVER_ERROR = 0,  // The server refused, with a popup of its own.
  DISCONNECT = 1,
  REQUEST_TIMEOUT = 2,
  DATA_FORMAT_ERROR = 3,
  SEQUENCE_ERROR = 4,
  ACCESS_TOKEN_ERROR = 5,
  HTTP_ERROR = 255,  // A broken answer, or any status but 200 and 408.
};

namespace ErrorMsg {

// What the player is told, in the current language.
std::string GetErrStr(ErrCode code);

}  // namespace ErrorMsg
}  // namespace tambrel
