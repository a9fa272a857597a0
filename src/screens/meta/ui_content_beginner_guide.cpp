/*
 * Fills one row of the beginner guide from its data and handles the row's button. RefreshData
 * keeps a copy of the action string, and a click uses it to send a tracking event, close the guide
 * popup and pass the action to the lobby.
 */
#include "screens/meta/ui_content_beginner_guide.h"

#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_beginner_guide.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

DEFINE_COMPONENT(UIContentBeginnerGuide) {
  FIELDS(uiTextureFace, sprIcon, sprIconBackground, lblText, btnAction, lblAction);
}

void UIContentBeginnerGuide::OnStart() {
  btnAction->SetDelegateOnClick({this, &UIContentBeginnerGuide::OnClickAction});
}

void UIContentBeginnerGuide::RefreshData(const std::shared_ptr<BeginnerGuideData>& data) {
  beginnerGuideData = data;
  if (!data) return;
  // Both icons are hidden first because a row can be refilled. A name such as Icon_Mission_3 then
  // shows sprIcon, any other non-empty name shows a face texture, and an empty name leaves both
  // hidden.
  uiTextureFace->GetNode().SetActive(false);
  sprIcon->GetNode().SetActive(false);
  const std::string& icon = data->icon();
  if (icon.starts_with("Icon_Mission")) {
    sprIcon->GetNode().SetActive(true);
    sprIcon->SetSprite(icon);
  } else if (!icon.empty()) {
    uiTextureFace->GetNode().SetActive(true);
    uiTextureFace->texture = ResourceManager::GetFaceImage(icon);
  }
  sprIconBackground->color = Util::HexToColor(data->color());
  lblText->SetText(data->text());
  action = data->action();
  SetCaptions({{lblAction, "TEXT_COMMON_GO"}});
}

void UIContentBeginnerGuide::OnClickAction() {
  // Without an action the click does nothing: no event is sent and the popup stays open.
  if (action.empty()) return;
  AppsFlyerManager::Instance()->SendEventTrack("150_GUIDE_" + action);
  // Copied first: closing the popup may rebuild the rows.
  const std::string chosen = action;
  UIPopupBeginnerGuide::Instance()->Close();
  Lobby::Instance()->ExecuteSystemAction(chosen, "");
}

}  // namespace tambrel
