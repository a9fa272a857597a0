#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class ScrollView;

// Makes its node's shown children an endless ring in the scroll view on or above it: a child that falls far behind on
// one side comes round on the other.
class WrapContent final : public Component {
  COMPONENT(WrapContent, Component);

 public:
  // Lines the children up from the origin in child order, rightwards or downwards.
  void SortChildren();

  void OnEnable() override;
  void LateUpdate() override;

  float itemSize = 100;

 private:
  ScrollView& View() const;
};

}  // namespace tambrel
