#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIFlipCover;
struct PracticeData;

// The three kinds of practice. Their names are part of text keys.
enum class PRACTICE_TYPE { HURDLE, CHARACTER, PATTERN };
BOOST_DESCRIBE_ENUM(PRACTICE_TYPE, HURDLE, CHARACTER, PATTERN)

// One of the practice menu's three large buttons: the kind's title and line, and the stars earned over its stages.
class UIPracticeButton final : public Component {
  COMPONENT(UIPracticeButton, Component);

 public:
  // Without a list the button keeps what it showed.
  void RefreshData(PRACTICE_TYPE type, const std::vector<std::shared_ptr<PracticeData>>& datas);
  // Covered, the title is hidden.
  void SetCover(bool covered);
  // The title appears while the button is edge-on.
  void StartFlip(Callback<> onDone = {});
  void SkipFlip();

  PRACTICE_TYPE GetPracticeType() const { return practiceType; }

  Ref<UICustomButton> btnPractice;
  Ref<Node> objTitle;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<Image> sprIcon;
  Ref<Image> sprStar;
  Ref<Label> lblMission;
  Ref<UIFlipCover> uiFlipCover;

 private:
  PRACTICE_TYPE practiceType = PRACTICE_TYPE::HURDLE;
  std::vector<std::shared_ptr<PracticeData>> practiceDatas;
};

}  // namespace tambrel
