#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;
class Widget;

// Keeps the renderers on and below its node just in front of a widget or just behind it, within their sorting order.
class RenderQueueModifier final : public Component {
  COMPONENT(RenderQueueModifier, Component);

 public:
  enum class RenderType { FRONT, BACK };
  BOOST_DESCRIBE_NESTED_ENUM(RenderType, FRONT, BACK)

  void OnStart() override;
  void Update() override;

  Ref<Widget> m_target;
  RenderType m_type = RenderType::FRONT;

 private:
  std::vector<Ref<Renderer>> renderers;
};

}  // namespace tambrel
