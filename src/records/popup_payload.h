#pragma once

#include <string>

#include "records/wire_types.h"

namespace tambrel {

// A message for the system popup.
struct P_Popup {
  std::string type;  // "SPC#..." kinds are the title's to handle.
  std::string errorCode;
  std::string title;
  std::string text;
  std::string button;  // The OK button: caption, comma, action.
  std::string link;
  std::string close;  // The cancel button, in the same form; empty for none.
  WireMap<std::string> options;
  JSON_FIELDS(type, errorCode, title, text, button, link, close, options);
};

}  // namespace tambrel
