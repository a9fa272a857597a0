/*
 * Shows a picture notice and, on a press of its button, passes the notice's action to the lobby,
 * then closes the event popup and the menu unless the action opens a web view.
 */
#include "screens/meta/ui_event_image.h"

#include "core/resources/text_data_manager.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/meta/ui_popup_event.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_photo_downloader.h"

namespace tambrel {
namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 450;

}  // namespace

DEFINE_COMPONENT(UIEventImage) { FIELDS(lblTitle, uiPhoto, btnEvent, lblEvent); }

void UIEventImage::OnStart() { btnEvent->SetDelegateOnClick({this, &UIEventImage::OnClickEvent}); }

void UIEventImage::Open(const P_NoticeData& notice) {
  noticeData = notice;
  GetNode().SetActive(true);
  lblTitle->SetText(notice.title);
  uiPhoto->Init(notice.image, kPictureWidth, kPictureHeight, {}, {});
  // A notice without an action has no button, and its label is left alone.
  btnEvent->SetActive(!notice.button.empty());
  if (!notice.button.empty()) lblEvent->SetText(TextDataManager::GetText("POPUP_EVENT_IMAGE_BUTTON"));
}

void UIEventImage::Disable() { GetNode().SetActive(false); }

void UIEventImage::OnClickEvent() {
  if (!noticeData) return;
  // A local copy, so that the check below still reads the action that was run even if running it
  // opens this page with another notice.
  const P_NoticeData notice = *noticeData;
  Lobby::Instance()->ExecuteSystemAction(notice.button, notice.link);
  // A page of the web stays over the popup, which the player comes back to.
  if (Contains(notice.button, "WEBVIEW")) return;
  // Either window may be absent by now, hence the checks.
  if (const auto popup = InstanceSlot<UIPopupEvent>()) popup->Close();
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->Close();
}

}  // namespace tambrel
