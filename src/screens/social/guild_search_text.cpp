/*
 * Tests guild search text by the nickname rules; on a refusal it opens the popup and returns false
 * at once, without waiting for the player's OK.
 */
#include "screens/social/guild_search_text.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/text/markup.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

bool AcceptGuildSearchText(std::string_view text, Callback<> onConfirm) {
  if (Util::IsValidNickname(text)) return true;
  const std::string invalid = Util::GetInvalidNickname(text);
  // With no character to name, a general message is shown.
  UISystemPopup::Instance()->Open(invalid.empty() ? TextDataManager::GetText("UI_INVALID_INPUT_UNKNOWN")
                                                  : TextDataManager::GetText("UI_INVALID_INPUT", EscapeMarkup(invalid)),
                                  std::move(onConfirm));
  return false;
}

}  // namespace tambrel
