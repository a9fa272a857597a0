/*
 * Turns a request's failure code into the text the player reads, by picking a text key and having
 * the current front end look it up.
 */
#include "core/web/err_code.h"

#include <string_view>

#include "core/web/web_front_end.h"

namespace tambrel {
namespace {

std::string_view TextKeyOf(ErrCode code) {
  switch (code) {
    case ErrCode::DEFAULT: return "TEXT_WEBSERVER_FAILED_DEFAULT";
    case ErrCode::DISCONNECT: return "TEXT_WEBSERVER_FAILED_DISCONNECT";
    case ErrCode::REQUEST_TIMEOUT: return "TEXT_WEBSERVER_FAILED_TIMEOUT";
    case ErrCode::DATA_FORMAT_ERROR: return "TEXT_WEBSERVER_FAILED_DATAFORMAT";
    case ErrCode::SEQUENCE_ERROR: return "TEXT_WEBSERVER_FAILED_SEQUENCE_ERROR";
    case ErrCode::ACCESS_TOKEN_ERROR: return "TEXT_WEBSERVER_FAILED_ACCESS_TOKEN_ERROR";
    // WEBSERVER_ERROR and HTTP_ERROR have no key above, so they end here.
    default: return "TEXT_WEBSERVER_FAILED_UNKNOWN";
  }
}

}  // namespace

std::string ErrorMsg::GetErrStr(ErrCode code) { return WebFrontEnd::Current().SystemText(TextKeyOf(code)); }

}  // namespace tambrel
