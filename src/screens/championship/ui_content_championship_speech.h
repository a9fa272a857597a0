#pragma once

#include <string>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Label;
class UICustomButton;

// A set phrase of the waiting room's speech list, said to the room when pressed.
class UIContentChampionshipSpeech final : public UIContentBase {
  COMPONENT(UIContentChampionshipSpeech, UIContentBase);

 public:
  void RefreshData(const std::string& text);

  void OnStart() override;

 private:
  void OnClickSpeech();

  Ref<UICustomButton> btnSpeech;
  Ref<Label> lblText;
  std::string phrase;
};

}  // namespace tambrel
