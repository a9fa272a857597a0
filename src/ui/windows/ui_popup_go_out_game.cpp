/*
 * Asks a question with OK and Cancel under the system popup's camera, outside any PopupStack.
 * Instance loads the popup when there is none; Open then shows it, words it for the GoOutType and
 * stores the two callbacks. Either button, or Close, ends in Answer, which runs the matching
 * callback before it hides the popup.
 */
#include "ui/windows/ui_popup_go_out_game.h"

#include "core/app/system_popup_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/scene/single_instance.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// What is asked, and where it stands, for each GoOutType.
struct Question {
  std::string_view textId;
  float y;
  float lineSpacing;
};

// In the order of GoOutType, whose value is the index: Boss takes the second row, at height 74.
constexpr Question kQuestions[] = {
    {"UI_POPUP_GOOUTGAME_TEXT01", 62, 3}, {"UI_POPUP_GOOUTGAME_TEXT02", 74, -1}, {"UI_POPUP_GOOUTGAME_TEXT03", 74, -1}};

}  // namespace

DEFINE_COMPONENT(UIPopupGoOutGame) { FIELDS(btnOk, btnCancel, lblText); }

Ref<UIPopupGoOutGame> UIPopupGoOutGame::Instance() {
  // A reference to the slot itself, so the loaded popup is found by later calls and by IsShown.
  Ref<UIPopupGoOutGame>& instance = InstanceSlot<UIPopupGoOutGame>();
  if (!instance) instance = ResourceManager::LoadResource<UIPopupGoOutGame>("UIPopup/UIPopupGoOutGame");
  return instance;
}

bool UIPopupGoOutGame::IsShown() {
  const Ref<UIPopupGoOutGame> popup = InstanceSlot<UIPopupGoOutGame>();
  return popup && popup->IsActiveSelf();
}

void UIPopupGoOutGame::Open(GoOutType type, Callback<> onOk, Callback<> onCancel) {
  const Ref<Node> camera = SystemPopupManager::Instance()->systemPopupCamera;
  camera->SetActive(true);
  GetNode().SetParent(camera);
  GetNode().ResetLocalPose();
  SetActive(true);

  btnOk->SetBtnText(TextDataManager::GetSystemText("TEXT_COMMON_OK"));
  btnCancel->SetBtnText(TextDataManager::GetSystemText("TEXT_COMMON_CANCEL"));
  ShowQuestion(type);
  onClickOK = std::move(onOk);
  onClickCancel = std::move(onCancel);
  btnOk->SetDelegateOnClick({this, &UIPopupGoOutGame::OnClickOK});
  btnCancel->SetDelegateOnClick({this, &UIPopupGoOutGame::OnClickCancel});
}

void UIPopupGoOutGame::ShowQuestion(GoOutType type) {
  const auto index = static_cast<size_t>(type);
  // A type without a row leaves the label as it was.
  if (index >= std::size(kQuestions)) return;
  const Question& question = kQuestions[index];
  lblText->SetText(TextDataManager::GetText(question.textId));
  lblText->GetNode().SetLocalPosition(0, question.y);
  lblText->lineSpacing = question.lineSpacing;
}

// Takes a copy, so the callback stays whole even if it leads to the members being set anew.
void UIPopupGoOutGame::Answer(Callback<> callback) {
  callback();
  // The camera is shared with the system popup, which the callback may have opened.
  const Ref<SystemPopupManager> popups = SystemPopupManager::Instance();
  // Asked after the callback: an answer from before it would miss a system popup that the callback
  // opened, and switch off the camera that shows it.
  popups->systemPopupCamera->SetActive(popups->IsExistOpenedPopup());
  SetActive(false);
}

}  // namespace tambrel
