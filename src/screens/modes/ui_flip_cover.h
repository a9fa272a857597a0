#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;

// Turns its node edge-on behind a cover and back, so that what the node shows can change unseen half-way.
class UIFlipCover final : public Component {
  COMPONENT(UIFlipCover, Component);

 public:
  void SetCover(bool shown);
  // Replaces a flip under way. The first callback runs edge-on, the second at rest.
  void StartFlip(Callback<> onHalf, Callback<> onDone);
  // At rest at once, cover hidden, and neither callback runs.
  void StopFlip();

  Ref<Image> sprFlipCover;

 private:
  Task FlipProcess();

  Callback<> onCompleteHalfFlip;
  Callback<> onCompleteFlip;
  TaskSlot flip{this};
};

}  // namespace tambrel
