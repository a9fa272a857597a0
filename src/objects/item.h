#pragma once

#include "runner/field_object.h"

namespace tambrel {

// Something that the runner collects.
class Item : public FieldObject {
 public:
  // PENDING: items
  static void InitGroupNums() {}
};

}  // namespace tambrel
