#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Label;

// Reveals the text of its node's label evenly, in real time. The label has its final size from the start.
class Typewriter final : public Component {
  COMPONENT(Typewriter, Component);

 public:
  // Sets the label's text and starts over. While the node is hidden, the start waits.
  void Start(std::string text, float totalSeconds);
  // Shows the rest at once, and reports the end.
  void Finish();
  bool IsTyping() const { return typing; }

  void Update() override;
  // Shows the rest without a report.
  void OnDisable() override { Stop(); }
  void CheckContent() override;

  Callback<> onFinished;

 private:
  void Stop();

  Ref<Label> label;
  float seconds = 0;
  float elapsed = 0;
  bool typing = false;
};

}  // namespace tambrel
