#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class SkewController;

// Sways a sprite inside a decoration template, until the runner lands on it. Then it stays bent for good.
class LandInteractiveDeco final : public Component {
  COMPONENT(LandInteractiveDeco, Component);

 public:
  void OnEnable() override { motion.Restart(Sway()); }
  void OnDisable() override { motion.Stop(); }

 private:
  Task Sway();
  bool HasRunnerLandedOnIt() const;

  Ref<SkewController> skew;
  bool isCheckPlayerLanding = true;
  // The length of each whole sway is drawn between these.
  float termSecMin = 1.5f;
  float termSecMax = 2.7f;
  // It leans to the maxima first.
  float skewHorMin = -0.1f;
  float skewHorMax = 0.1f;
  float skewVerMin = 0.025f;
  float skewVerMax = -0.025f;

  bool isLayDowning = false;
  TaskSlot motion{this};
};

}  // namespace tambrel
