#pragma once

#include <string>

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace tambrel {

// What a piece of equipment's slot shows below its picture, in one line: the gauge's background ("-" when hidden), the
// gauge and where it stands, and " MAX" once the piece is complete.
inline std::string DescribeEquipmentGauge(Node& slot) {
  const auto part = [&](const char* name) { return slot.FindDescendant(name)->GetComponent<Image>(); };
  std::string shown = part("sprGaugeBg")->IsActiveSelf() ? part("sprGaugeBg")->SpriteName() : "-";
  if (part("sprGauge")->IsActiveSelf()) {
    shown += Format(" {0} at {1}", part("sprGauge")->SpriteName(), part("sprGauge")->GetNode().LocalPosition().x);
  }
  return shown + (slot.FindDescendant("lblMax")->IsActiveSelf() ? " MAX" : "");
}

}  // namespace tambrel
