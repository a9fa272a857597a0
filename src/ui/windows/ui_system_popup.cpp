/*
 * Shows one message with an OK button and, if asked, a cancel button, and passes the player's
 * answer on. The Open overloads all end in the one that takes UISystemPopupData, which runs Init,
 * stores the data and then fills the widgets. Init clears both callbacks, so the overloads must
 * set theirs after that call. The buttons and the back key lead to Answer, which closes the popup
 * before it runs a callback or an action.
 */
#include "ui/windows/ui_system_popup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/system_actions.h"
#include "ui/windows/window_instance.h"

namespace tambrel {
namespace {

constexpr float kButtonsY = -111;
constexpr float kOkBesideCancelX = 91;

bool IsTextKey(std::string_view text) { return text.starts_with("TEXT_"); }

// An empty caption takes the default key's text, one that starts with "TEXT_" is looked up, and
// anything else, such as "Retry", is shown as it stands.
std::string Caption(const std::string& given, std::string_view defaultKey) {
  if (given.empty()) return TextDataManager::GetSystemText(defaultKey);
  return IsTextKey(given) ? TextDataManager::GetSystemText(given) : given;
}

}  // namespace

DEFINE_COMPONENT(UISystemPopup) { FIELDS(lblText, btnClose, btnCancel, lblCancel, btnOK, lblOK); }

Ref<UISystemPopup> UISystemPopup::Instance() {
  // Also stores the window in the manager, so its reference is renewed when a destroyed window is
  // made again.
  return SystemPopupManager::Instance()->systemPopup = WindowInstance<UISystemPopup>();
}

void UISystemPopup::OnStart() {
  btnClose->SetDelegateOnClick({this, &UISystemPopup::OnClickCancel});
  btnCancel->SetDelegateOnClick({this, &UISystemPopup::OnClickCancel});
  btnOK->SetDelegateOnClick({this, &UISystemPopup::OnClickOK});
}

void UISystemPopup::Open(UISystemPopupData data) {
  Init();
  popupData = std::move(data);
  RefreshDatas();
}

void UISystemPopup::Open(std::string text, Callback<> methodOK) {
  Open(UISystemPopupData(std::move(text), false));
  onClickSystemOK = std::move(methodOK);
}

void UISystemPopup::Open(std::string text, Callback<> methodCancel, Callback<> methodOK, std::string soundOK) {
  Open(std::move(text), {}, std::move(methodCancel), {}, std::move(methodOK));
  // Must follow Open, because Init puts the standard sound back. An empty name keeps that standard
  // sound.
  if (!soundOK.empty()) btnOK->SetPlaySound(std::move(soundOK));
}

void UISystemPopup::Open(std::string text, std::string cancelButtonString, Callback<> methodCancel,
                         std::string okButtonString, Callback<> methodOK) {
  UISystemPopupData data(std::move(text), true);
  data.textCancel = std::move(cancelButtonString);
  data.textOK = std::move(okButtonString);
  Open(std::move(data));
  onClickSystemCancel = std::move(methodCancel);
  onClickSystemOK = std::move(methodOK);
}

void UISystemPopup::Init() {
  Node& camera = *SystemPopupManager::Instance()->systemPopupCamera;
  camera.SetActive(true);
  ShowUnder(GetNode(), camera);
  onClickSystemCancel = onClickSystemOK = {};
  // The sounds are set on each opening, since an earlier message may have left its own on the OK
  // button.
  btnClose->SetPlaySound(UICustomButton::kNegativeSound);
  btnCancel->SetPlaySound(UICustomButton::kNegativeSound);
  btnOK->SetPlaySound(UICustomButton::kPositiveSound);
}

void UISystemPopup::RefreshDatas() {
  // The split at commas is for keys alone: a plain sentence with commas in it is shown whole.
  std::string message = IsTextKey(popupData.text) ? ParseServerTxtData(popupData.text) : popupData.text;
  if (popupData.actionOK == "RESTART") message += TextDataManager::GetSystemText("TEXT_RESTART");
  lblText->SetText(std::move(message));

  const bool hasCancel = popupData.isUseCancelButton;
  btnClose->SetActive(hasCancel);
  btnCancel->SetActive(hasCancel);
  if (hasCancel) lblCancel->SetText(Caption(popupData.textCancel, "TEXT_COMMON_CANCEL"));

  btnOK->SetActive(true);
  // OK stands in the middle when it is alone, and moves right to make room for cancel.
  btnOK->GetNode().SetLocalPosition(hasCancel ? kOkBesideCancelX : 0, kButtonsY);
  lblOK->SetText(Caption(popupData.textOK, "TEXT_COMMON_OK"));
}

std::string UISystemPopup::ParseServerTxtData(std::string_view txt) {
  std::vector<std::string> texts = Split(txt, ',');
  // A copy, because the loop below overwrites the first element with its text. For
  // "TEXT_A,TEXT_B", FillText gets the key TEXT_A, the text of TEXT_A, and the text of TEXT_B as
  // the one argument.
  const std::string key = texts[0];
  for (std::string& text : texts) text = TextDataManager::GetSystemText(text);
  if (texts.size() == 1) return texts[0];
  return TextDataManager::FillText(key, texts[0], std::vector<FormatArgument>(texts.begin() + 1, texts.end()));
}

void UISystemPopup::ClosePopup() { popupData.isUseCancelButton ? OnClickCancel() : OnClickOK(); }

void UISystemPopup::Close() {
  const auto manager = SystemPopupManager::Instance();
  // Hidden before the camera's children are checked, or this popup would count as one that still
  // needs the camera.
  SetActive(false);
  // The camera is shared with popups that this one may have come up over, and that still wait for their answer.
  Node& camera = *manager->systemPopupCamera;
  camera.SetActive(
      std::ranges::any_of(camera.Children(), [](const Ref<Node>& popup) { return popup->IsActiveSelf(); }));
  manager->CheckNextPopup();
}

void UISystemPopup::OnClickOK() { Answer(onClickSystemOK, popupData.actionOK, popupData.link); }

void UISystemPopup::OnClickCancel() { Answer(onClickSystemCancel, popupData.actionCancel, {}); }

// Takes copies: closing may already show the next message.
void UISystemPopup::Answer(Callback<> callback, std::string action, std::string link) {
  Close();
  // A callback takes precedence over the action. With neither, the button just closes the popup.
  if (callback) {
    callback();
  } else if (!action.empty()) {
    ExecuteSystemAction(SceneManager::Instance()->GetSceneName(), action, link);
  }
}

}  // namespace tambrel
