#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class EffectRenderer;
class Renderer;
class Widget;

// Has renderers that are no widgets drawn just above or below a widget.
class OrderChangerInUI : public Component {
  COMPONENT(OrderChangerInUI, Component);

 public:
  enum class DIR { UP, DOWN };
  BOOST_DESCRIBE_NESTED_ENUM(DIR, UP, DOWN)

  // Does nothing without a target sprite.
  void ChangeOrderFromTargetSprite(bool sortingOrderChange, int renderQueue);
  void OnCreate() override;

  Ref<Widget> targetSprite;
  DIR direction = DIR::UP;
  bool isOnAwake = true;
  // Whether the renderers also take the widget's sorting order.
  bool isSortingOrderChange = true;
  // How many further places from the widget.
  int customRenderQueue = 0;

 protected:
  virtual std::vector<Ref<Renderer>> Targets() = 0;
  // `base` places from the widget, and then the custom distance and one more, up or down.
  void DrawTargetsBeside(Ref<Widget> widget, bool takeSortingOrder, int base = 0);
};

// Orders emitters and trails: those listed or, with none listed, all on and below its node.
class ParticleOrderChangerInUI final : public OrderChangerInUI {
  COMPONENT(ParticleOrderChangerInUI, OrderChangerInUI);

 public:
  // Goes by the top of the nearest panel that holds a widget, in place of the target sprite.
  void ChangeOrderToTopFromUIPanel();

  std::vector<Ref<EffectRenderer>> particles;

 protected:
  std::vector<Ref<Renderer>> Targets() override;
};

// Orders the listed renderers, of any kind.
class RendererOrderChangerInUI final : public OrderChangerInUI {
  COMPONENT(RendererOrderChangerInUI, OrderChangerInUI);

 public:
  std::vector<Ref<Renderer>> renderers;

 protected:
  std::vector<Ref<Renderer>> Targets() override { return renderers; }
};

// The last drawn widget of the nearest panel on or above the node that has one, or empty.
Ref<Widget> TopOfNearestPanel(Node& node);

}  // namespace tambrel
