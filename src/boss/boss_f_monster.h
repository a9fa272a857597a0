#pragma once

#include <string>

#include "runner/field_object.h"

namespace tambrel {

// A minion of the sixth boss.
class BossFMonster : public FieldObject {
  COMPONENT(BossFMonster, FieldObject);

 public:
  // PENDING: boss stages
  void Init(const std::string& /*code*/, float x, float y) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void Refresh() {}
};

}  // namespace tambrel
