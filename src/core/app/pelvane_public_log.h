#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

// Sends diagnostic records to the publisher. A record that does not arrive is simply lost.
class PelvanePublicLog final : public Component {
  COMPONENT(PelvanePublicLog, Component);

 public:
  // Made on first use, and kept across scenes.
  static Ref<PelvanePublicLog> Instance();
  static std::string_view GetServerString() { return "REAL"; }

  void OnCreate() override;

  // `uri` is the log's type and `log` the record as JSON. No record may hold a password or a token.
  void SendPublicLog(const std::string& uri, const std::string& log);
};

}  // namespace tambrel
