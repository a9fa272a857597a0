/*
 * Shows a toast by running one task that slides the window in, waits and slides it out. Open
 * replaces the task in the slot, so a new text starts from the top at once instead of queueing
 * behind the old one.
 */
#include "ui/overlays/ui_global_notice.h"

#include <utility>
#include <vector>

#include "core/resources/text_data_manager.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "ui/widgets/slide.h"

namespace tambrel {
namespace {

constexpr float NOTICE_APPEAR_SEC = 0.5f;
constexpr float NOTICE_WAIT_SEC = 2.0f;
// The toast comes down from this far above its place, and goes back up there.
constexpr float kHiddenY = 100;

}  // namespace

DEFINE_COMPONENT(UIGlobalNotice) { FIELDS(lblText); }

void UIGlobalNotice::Open(std::string text, Callback<> onCompleteCloseNotice) {
  Base::Open();
  lblText->SetText(text.starts_with("TEXT_") ? ParseTxtData(text) : std::move(text));
  showing.Restart(ShowAndGo(std::move(onCompleteCloseNotice)));
}

std::string UIGlobalNotice::ParseTxtData(std::string_view txt) {
  const std::vector<std::string> parts = Split(txt, ',');
  const std::string text = TextDataManager::GetText(parts[0]);
  // A key without a comma has nothing to fill in, so its text is returned as it is.
  if (parts.size() == 1) return text;
  return TextDataManager::FillText(parts[0], text, std::vector<FormatArgument>(parts.begin() + 1, parts.end()));
}

Task UIGlobalNotice::ShowAndGo(Callback<> onGone) {
  co_await SlideY(GetNode(), kHiddenY, 0, MathDatas::EASING::OUT, NOTICE_APPEAR_SEC);
  co_await Seconds(NOTICE_WAIT_SEC);
  co_await SlideY(GetNode(), 0, kHiddenY, MathDatas::EASING::OUT, NOTICE_APPEAR_SEC);
  // The window's own node is what slides, so it is put back in its place before closing.
  GetNode().SetLocalY(0);
  Close();
  onGone();
}

}  // namespace tambrel
