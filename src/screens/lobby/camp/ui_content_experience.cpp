/*
 * Shows one picker value as text in the form that its option asks for, and switches the label
 * between two font sizes for the focused and the ordinary row.
 */
#include "screens/lobby/camp/ui_content_experience.h"

#include <string>

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentExperience) { FIELDS(lblText, focusSize, normalSize, option); }

void UIContentExperience::RefreshData(int value) {
  data = value;
  switch (option) {
    case ExperienceOption::Level: lblText->SetText(std::to_string(value)); break;
    case ExperienceOption::Thema:
      // The number completes the text key, so each value needs its own entry: 2 looks up
      // POPUP_EXPERIENCE_OPTION_THEMA_2.
      lblText->SetText(TextDataManager::GetText("POPUP_EXPERIENCE_OPTION_THEMA_" + std::to_string(value)));
      break;
    case ExperienceOption::StartStage: lblText->SetText(std::to_string(value + 1)); break;
  }
}

void UIContentExperience::SetFocus() { lblText->fontSize = static_cast<float>(focusSize); }

void UIContentExperience::SetNormal() { lblText->fontSize = static_cast<float>(normalSize); }

}  // namespace tambrel
