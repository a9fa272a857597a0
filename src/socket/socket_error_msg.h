#pragma once

#include <string>

namespace tambrel {

enum class SocketErrCode { DEFAULT = -1, DISCONNECT = 0, TIMEOUT = 1, ERROR = 2, ERROR_NUMBER = 3, TIMEOUT_INGAME = 4 };

// The texts that the socket layer shows for its failures.
namespace SocketErrorMsg {

inline constexpr char DEFAULT_ERR[] = "SOCKET UNKNOWN";
std::string GetErrStr(SocketErrCode code);

}  // namespace SocketErrorMsg
}  // namespace tambrel
