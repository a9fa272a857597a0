#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
struct UIProfilePlayRecordData;

// One line of a profile's play records: what was done, and how much.
class UIContentUserProfilePlayRecord final : public Component {
  COMPONENT(UIContentUserProfilePlayRecord, Component);

 public:
  void RefreshData(const UIProfilePlayRecordData& record);

 private:
  Ref<Label> lblText, lblValue;
};

}  // namespace tambrel
