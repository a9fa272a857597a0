/*
 * Asks for a last confirmation about one costume, with its name and face. Open fills the popup and
 * keeps the code and the callback for the start button, which records the confirmation, runs the
 * callback and closes the popup.
 */
#include "screens/championship/ui_popup_champ_warning.h"

#include <utility>

#include "core/app/game_options.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/texture_image.h"
#include "ui/widgets/captions.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupChampWarning) {
  FIELDS(btnStartGame, textureIcon, lblWaitText, lblWaitInfoText, lblIconText, lblStartGame);
}

void UIPopupChampWarning::Open(std::string costumeCode, Callback<> onConfirm) {
  Base::Open();
  // Above every lobby popup, whichever opens later.
  const Ref<Node> camera = SystemPopupManager::Instance()->systemPopupCamera;
  camera->SetActive(true);
  ShowUnder(GetNode(), *camera);

  code = std::move(costumeCode);
  onClickOK = std::move(onConfirm);
  const std::string name = UIUtil::GetObjectNameText(code);
  SetCaptions({{lblWaitText, "POPUP_CHAMPWARNING_TEXT"}, {lblStartGame, "TEXT_COMMON_START"}});
  lblWaitInfoText->SetText(TextDataManager::GetText("POPUP_CHAMPWARNING_INFO_TEXT", name));
  lblIconText->SetText(name);
  textureIcon->texture = ResourceManager::GetFaceImage(code);
  btnStartGame->SetDelegateOnClick({this, &UIPopupChampWarning::OnClickStartGame});
}

void UIPopupChampWarning::OnClickStartGame() {
  const int term = GameData::Get().championshipID;
  const std::string object = GameData::GetCode(code);
  // Written only while nothing is stored for this term and object, so confirming again leaves the
  // first record as it is.
  if (GameOptions::GetChampInfoPopupData(term, object).empty()) GameOptions::SetChampInfoPopupData(term, object);
  // The callback runs before Close, so this popup is still open while it does its work.
  onClickOK();
  Close();
}

}  // namespace tambrel
