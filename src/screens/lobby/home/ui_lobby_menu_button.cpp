/*
 * Builds the text keys and clip names of a menu button from its place, and switches its marks. A
 * reveal begins with StartReveal, which greys the button, and ends with EndReveal; ShowIdle ends
 * it too, so it can be called in the middle of one.
 */
#include "screens/lobby/home/ui_lobby_menu_button.h"

#include <string>

#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(UILobbyMenuButton) { FIELDS(place, animator, objDisabled, objBadge, objBubble, lblBubble); }

void UILobbyMenuButton::RefreshTextDatas() {
  // Keys are in capitals but clips keep the case of place: "Camp" gives "UI_LOBBY_CAMP" and
  // "UI_LOBBY_CAMP_BUBBLE", but "UILobby_Camp_Idle".
  const std::string key = "UI_LOBBY_" + ToUpper(place);
  SetBtnText(TextDataManager::GetText(key));
  btnText->fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  lblBubble->SetText(TextDataManager::GetText(key + "_BUBBLE"));
}

void UILobbyMenuButton::ShowIdle() {
  SetActive(true);
  EndReveal();
  animator->Play(Format("UILobby_{0}_Idle", place));
}

void UILobbyMenuButton::ShowMarks(bool hasBadge, bool hasBubble) {
  objBadge->SetActive(hasBadge);
  objBubble->SetActive(hasBubble);
}

void UILobbyMenuButton::StartReveal() {
  SetActive(true);
  objDisabled->SetActive(true);
  animator->Play(Format("UILobby_{0}_Appear", place));
}

}  // namespace tambrel
