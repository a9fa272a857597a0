#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;

// The banner that announces a run, and each further stage of a championship.
class UIGameStart final : public Component {
  COMPONENT(UIGameStart, Component);

 public:
  using OnCompleteGameStart = Callback<>;

  void Init();
  void Open(OnCompleteGameStart onComplete = {});
  // Raised by its clips, when they end.
  void EndStartStage();

 private:
  void OpenSingleStage(std::string startText, std::string name);
  void OpenChainedStage();
  void OpenFirstStage(bool isTutorial);
  void OpenLaterStageAsLine(bool isTutorial, int number);
  void OpenLaterStageInFull(int number);
  void ShowLayout(bool isChained, const Node& wideScreenCenter);

  Ref<Node> storyObj;
  Ref<Node> championObj;
  Ref<Animator> animator;
  Ref<Label> lblStart;
  Ref<Label> lblStroyName;
  Ref<Label> lblChampionStart;
  Ref<Label> lblChampionNumber;
  Ref<Label> lblChampionSecondName;
  Ref<Label> lblChampionSecondNumber;
  Ref<Label> lblChampionSecondStart;
  OnCompleteGameStart onCompleteGameStart;
};

}  // namespace tambrel
