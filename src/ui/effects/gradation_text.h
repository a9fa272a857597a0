#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;
class WorldText;

// Runs colours across a text that has the shader "GradientText".
class GradationText final : public Component {
  COMPONENT(GradationText, Component);

 public:
  enum class DIR { HORIZONTAL, VERTICAL };
  BOOST_DESCRIBE_NESTED_ENUM(DIR, HORIZONTAL, VERTICAL)

  void LateUpdate() override;

  Ref<Renderer> textMeshRenderer;
  DIR dir = DIR::VERTICAL;
  float progress = 0;
  // It takes two to make a gradient.
  std::vector<Color> colors;
};

// Sweeps such a gradient again and again, and draws its text over the panel that it is in.
class UIGradationText final : public Component {
  COMPONENT(UIGradationText, Component);

 public:
  void SetText(std::string text, bool isChangeSortingOrder);
  void ChangeSortingOrder();
  void StartGradationEffect(bool rightDir, float sweepSec);
  // Begins the present sweep again.
  void ResetData();

  void OnDisable() override { StopAllTasks(); }

 private:
  Task ChangeSortingOrderProcess();
  Task GradationProcess();

  Ref<GradationText> gradationText;
  Ref<WorldText> textMesh;
  bool isRightDir = false;
  float totalSec = 0;
  float startTime = 0;
  TaskSlot ordering{this};
  TaskSlot sweep{this};
};

}  // namespace tambrel
