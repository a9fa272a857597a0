#include "ui/overlays/ui_global_notice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen_anchor.h"
#include "resources/text_data_manager.h"
#include "ui/widgets/slide.h"
#include "ui/widgets/toast_place.h"

namespace tambrel {
namespace {

constexpr float NOTICE_APPEAR_SEC = 0.5f;
constexpr float NOTICE_WAIT_SEC = 2.0f;
// How far below its centre a toast of two lines is out of sight.
constexpr float kHiddenBelow = 84;
// The dark plate reaches this far above and below the text, and keeps this far clear of the bottom edge.
constexpr float kPlateBeyondText = 16;
constexpr float kEdgeMargin = 8;

}  // namespace

DEFINE_COMPONENT(UIGlobalNotice) { FIELDS(lblText); }

void UIGlobalNotice::Open(std::string text, Callback<> onCompleteCloseNotice) {
  Base::Open();
  const ToastPlace* place = ToastPlace::Current();
  const ToastPlace usual;
  if (!place) place = &usual;
  lblText->maxWidth = place->width;
  lblText->SetText(text.starts_with("TEXT_") ? ParseTxtData(text) : std::move(text));
  // A place low in a frame's foot has room for one line; a second lifts the toast until its plate clears the edge.
  const float lowest = lblText->Height() / 2 + kPlateBeyondText + kEdgeMargin;
  const Ref<ScreenAnchor> anchor = GetNode().GetComponentInChildren<ScreenAnchor>();
  anchor->side = place->side;
  anchor->area = place->area;
  anchor->offset = {place->offset.x, std::max(place->offset.y, lowest)};
  anchor->Apply();
  hiddenY = -(anchor->offset.y + kHiddenBelow);
  showing.Restart(ShowAndGo(std::move(onCompleteCloseNotice)));
}

std::string UIGlobalNotice::ParseTxtData(std::string_view txt) {
  const std::vector<std::string> parts = Split(txt, ',');
  const std::string text = TextDataManager::GetText(parts[0]);
  if (parts.size() == 1) return text;
  return TextDataManager::FillText(parts[0], text, std::vector<FormatArgument>(parts.begin() + 1, parts.end()));
}

Task UIGlobalNotice::ShowAndGo(Callback<> onGone) {
  co_await SlideY(GetNode(), hiddenY, 0, MathDatas::EASING::OUT, NOTICE_APPEAR_SEC);
  co_await Seconds(NOTICE_WAIT_SEC);
  co_await SlideY(GetNode(), 0, hiddenY, MathDatas::EASING::OUT, NOTICE_APPEAR_SEC);
  GetNode().SetLocalY(0);
  Close();
  onGone();
}

}  // namespace tambrel
