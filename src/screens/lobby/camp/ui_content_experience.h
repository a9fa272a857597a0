#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;

// One value of a trial picker's strip: a level, a world or a start stage.
class UIContentExperience final : public Component {
  COMPONENT(UIContentExperience, Component);

 public:
  enum class ExperienceOption { Level, Thema, StartStage };
  BOOST_DESCRIBE_NESTED_ENUM(ExperienceOption, Level, Thema, StartStage)

  // Start stages count from 1 on screen.
  void RefreshData(int value);
  void SetFocus();
  void SetNormal();
  int GetData() const { return data; }

  Ref<Label> lblText;
  int focusSize = 30;
  int normalSize = 22;
  // The same for every row of one picker.
  ExperienceOption option = ExperienceOption::Level;

 private:
  int data = 0;
};

}  // namespace tambrel
