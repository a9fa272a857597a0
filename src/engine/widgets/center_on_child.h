#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/panel_spring.h"

namespace tambrel {

class ScrollView;

// Makes the scroll view on or above its node come to rest with one of the node's shown children in the middle.
class CenterOnChild final : public Component {
  COMPONENT(CenterOnChild, Component);

 public:
  // Starts the spring and reports the child at once.
  void CenterOn(Node& child);
  // On the child nearest to where the view would stop.
  void Recenter();
  // On the next child (1) or the one before (-1), if there is one.
  void Step(int direction);
  // The rectangle around the children's positions, in the scroll view's space.
  std::optional<Rect> Span() const;

  void OnEnable() override;

  float springStrength = PanelSpring::kDefaultStrength;
  Callback<Ref<Node>> onCenter;

 private:
  ScrollView& View() const;
  template <class Visit>
  void ForEachChild(Visit visit) const;

  Ref<Node> centered;
};

}  // namespace tambrel
