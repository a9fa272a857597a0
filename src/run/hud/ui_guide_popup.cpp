/*
 * Offers a guide to one object: Open picks icon and texts by kind from a table and wires the
 * buttons. Confirming stores a camp target with the object's id and loads the lobby, while closing
 * turns the 3D view of the result beneath back on.
 */
#include "run/hud/ui_guide_popup.h"

#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/results/ui_result_base.h"
#include "run/hud/ui_game_play_base.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

struct GuideLook {
  UIGuidePopup::GUIDE_TYPE kind;
  const char* icon;
  const char* desc;
  const char* button;
};
constexpr GuideLook kLooks[] = {
    {UIGuidePopup::GUIDE_TYPE::LEVELUP, "Icon_Camp_LevelUp_Big", "UI_GUIDEPOPUP_LEVELUP",
     "UI_GUIDEPOPUP_LEVELUP_BUTTON"},
    {UIGuidePopup::GUIDE_TYPE::AWAKEN, "Icon_Camp_Awaken_Big", "UI_GUIDEPOPUP_AWAKE", "UI_GUIDEPOPUP_AWAKE_BUTTON"},
};

}  // namespace

DEFINE_COMPONENT(UIGuidePopup) { FIELDS(sprGuide, lblTextWait, lblTextDesc, btnClose, btnOK, lblOK); }

// Puts the node at its parent's origin in full size and keeps the popup hidden until Open.
void UIGuidePopup::Init() {
  GetNode().SetLocalPosition(Vec3(0));
  GetNode().SetLocalScale(Vec3(1));
  SetActive(false);
}

void UIGuidePopup::Open(GUIDE_TYPE kind, const std::string& objectId) {
  SetActive(true);
  objID = objectId;
  const std::string name = UIUtil::GetObjectNameText(objectId);
  btnClose->SetDelegateOnClick({this, &UIGuidePopup::OnClickClose});
  lblTextWait->SetText(GetText("UI_GUIDEPOPUP_WAIT"));
  sprGuide->SetActive(false);
  const GuideLook* look = nullptr;
  for (const GuideLook& each : kLooks) look = each.kind == kind ? &each : look;
  // A kind without a row ends the call with the icon hidden and the description and OK text
  // unchanged. The close handler is wired before this point, so it is set in either case.
  if (!look) return;
  sprGuide->SetSprite(look->icon);
  sprGuide->SetActive(true);
  lblTextDesc->SetText(GetText(look->desc, name));
  lblOK->SetText(GetText(look->button, name));
  btnOK->SetDelegateOnClick({this, &UIGuidePopup::OnClickOK});
  btnClose->SetActive(true);
}

void UIGuidePopup::OnClickOK() {
  // The target is stored before the scene load is requested, so it is in place when the lobby
  // comes up. An objID of X1 gives CAMP:X1.
  GameData::Get().targetMenu = Format("CAMP:{0}", objID);
  SetActive(false);
  SceneManager::Instance()->LoadLobbyScene();
}

void UIGuidePopup::OnClickClose() {
  // The result under it turned its 3D view off while the popup was up.
  if (const auto hud = UIGamePlayBase::Instance()) {
    // Either lookup may find nothing, and the popup then simply closes.
    if (const auto result = hud->GetNode().GetComponentInChildren<UIResultBase>()) result->CameraOn3D();
  }
  SetActive(false);
}

}  // namespace tambrel
