/*
 * Fills a side menu entry with its text and at most one of two badges, both worked out from the
 * same count.
 */
#include "screens/lobby/menu/ui_menu_button.h"

#include <string_view>

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(UIMenuButton) { FIELDS(lblText, badgeNew, badgeCount, lblCount); }

void UIMenuButton::RefreshData(std::string_view textKey, bool isNew, int count) {
  lblText->SetText(TextDataManager::GetText(textKey));
  // With isNew true, a count of 0 shows this badge, while a count of 3 hides it and shows the
  // number.
  badgeNew->SetActive(isNew && count < 1);
  badgeCount->SetActive(count > 0);
  lblCount->SetText(std::to_string(count));
}

}  // namespace tambrel
