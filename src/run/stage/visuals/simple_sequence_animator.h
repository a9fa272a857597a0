#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

// Shows its nodes one at a time, in a loop.
class SimpleSequenceAnimator final : public Component {
  COMPONENT(SimpleSequenceAnimator, Component);

 public:
  void Update() override;
  void SetSequence(size_t index);

  std::vector<Ref<Node>> objs;
  int fps = 30;
  // Starts again in the next frame.
  bool isReset = false;

 private:
  void BeginFrame(size_t index);

  int lastFps = 0;
  size_t sequenceIndex = 0;
  float endTime = 0;
};

}  // namespace tambrel
