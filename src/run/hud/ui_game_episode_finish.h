#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;

// The banner of a cleared episode stage: its chapter and stage numbers over a picture of the runner's character. The
// stage driver shows it while its camera closes in on the runner.
class UIGameEpisodeFinish : public Component {
  COMPONENT(UIGameEpisodeFinish, Component);

 public:
  void Init();
  void Show();
  void Hide() { SetActive(false); }
  // Raised by the banner's clip.
  void FinishAnimation() {}

  void OnDestroy() override;

 private:
  Ref<Label> lblEpisodeStage;
  Ref<Image> sprEpisodeCharacter;
  // The sprite collections of the character pictures: C001 to C004 in the first, C005 to C008 in the second.
  std::vector<std::string> characterAtlasList;
};

}  // namespace tambrel
