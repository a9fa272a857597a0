#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

// Fills the top of a scroll view with copies of one row, and marks where the whole list would end.
class ScrollViewRecycler final : public Component {
  COMPONENT(ScrollViewRecycler, Component);

 public:
  void OnStart() override;

  std::vector<Ref<Node>> listItems;

 private:
  Ref<Node> listObj;
  Ref<Node> lastObj;
  int totalItemNum = 100;
  int useItemNum = 10;
  float height = 77;
};

}  // namespace tambrel
