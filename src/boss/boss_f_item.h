#pragma once

#include <string>

#include "runner/field_object.h"

namespace tambrel {

// A reward of the sixth boss's stage.
class BossFItem : public FieldObject {
  COMPONENT(BossFItem, FieldObject);

 public:
  // PENDING: boss stages
  void Init(const std::string& /*spriteName*/, int /*value*/, float x, float y, bool /*bubble*/) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void Refresh() {}
  bool IsBossAttached() const { return false; }
  bool IsBubbled() const { return false; }
};

}  // namespace tambrel
