#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Widget;

// Lays widgets out in a row from its node's origin, by the widths that they have at that moment.
class UIWidgetAlignHelper final : public Component {
  COMPONENT(UIWidgetAlignHelper, Component);

 public:
  // With Right the first widget is the rightmost.
  enum class Align { None, Left, Center, Right };
  BOOST_DESCRIBE_NESTED_ENUM(Align, None, Left, Center, Right)

  void Reposition();
  void Reposition(Align newAlign);

  // Makes the row of all the widgets on and below the node, with no gaps.
  void GetWidgets();
  void AddWidget(Ref<Widget> widget);
  // The last one.
  void RemoveWidget();
  void RemoveAll();
  bool IsAllowedWidget() const;

  Align align = Align::None;
  std::vector<Ref<Widget>> widgets;
  // The gap after each widget but the last; one that is not given is 0.
  std::vector<float> spaces;

 private:
  // How far the widget after this one starts from it.
  float Advance(size_t index) const;
};

}  // namespace tambrel
