/*
 * Picks a text key for a socket error code and looks it up in TextDataManager on each call,
 * keeping nothing itself.
 */
#include "socket/socket_error_msg.h"

#include "resources/text_data_manager.h"

namespace tambrel::SocketErrorMsg {

std::string GetErrStr(SocketErrCode code) {
  switch (code) {
    case SocketErrCode::DISCONNECT: return TextDataManager::GetText("TEXT_SOCKET_ERROR_DISCONNECT");
    case SocketErrCode::TIMEOUT: return TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT");
    case SocketErrCode::ERROR: return TextDataManager::GetText("TEXT_SOCKET_ERROR");
    case SocketErrCode::ERROR_NUMBER: return TextDataManager::GetText("TEXT_SOCKET_ERROR_NUMBER");
    case SocketErrCode::TIMEOUT_INGAME: return TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT_INGAME");
    // Reached by DEFAULT and by a number cast to the enum without a case above; this text is
    // fixed, not looked up.
    default: return DEFAULT_ERR;
  }
}

}  // namespace tambrel::SocketErrorMsg
