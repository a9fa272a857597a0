/*
 * Runs a row of choice buttons with a marker on the chosen one. A tap only reports the choice
 * through onChoice; the marker, the colours and toggleIndex change when the owner calls SetToggle.
 */
#include "screens/lobby/menu/ui_popup_option_toggle.h"

#include <algorithm>
#include <string_view>

#include "core/app/font_manager.h"
#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

constexpr float kMoveSeconds = 0.1f;

}  // namespace

DEFINE_COMPONENT(UIPopupOptionToggle) { FIELDS(lblName, buttons, dot); }

void UIPopupOptionToggle::Init(int index, Callback<int> onChoice, std::string_view textKey) {
  lblName->SetText(TextDataManager::GetText(textKey));
  for (int i = 0; i < std::ssize(buttons); ++i) {
    const auto choose = [this, i, onChoice] {
      // Compares with toggleIndex as it is at the tap, so a repeated tap on the present choice is
      // not reported.
      if (i != toggleIndex) onChoice(i);
    };
    buttons[i]->SetDelegateOnClick({this, choose});
    buttons[i]->SetBtnText(TextDataManager::GetText(Format("{0}_OPTION_{1}", textKey, i)));
  }
  // Immediate, so the marker does not slide when the widget is first filled.
  SetToggle(index, true);
}

void UIPopupOptionToggle::SetToggle(int index, bool isImmediate) {
  // With three buttons, 5 becomes 2 and -1 becomes 0. The row must hold at least one button.
  toggleIndex = std::clamp(index, 0, static_cast<int>(buttons.size()) - 1);
  const Vec3 place = buttons[toggleIndex]->GetNode().LocalPosition();
  // An inactive toggle also gets its marker placed at once.
  if (isImmediate || !IsActiveInHierarchy()) {
    dot->GetNode().SetLocalPosition(place);
  } else {
    dot->Move(dot->GetNode().LocalPosition(), place, kMoveSeconds, MathDatas::EASING::OUT, 1);
  }
  RefreshWidgetColor();
}

void UIPopupOptionToggle::RefreshWidgetColor() {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    Label& label = *buttons[i]->btnText;
    label.color = Util::HexToColor(i == toggleIndex ? "ffffff" : "8c9ea5");
    using enum FontManager::eRefFont;
    label.fontReference = FontManager::GetReferenceFont(i == toggleIndex ? LangEB : LangB);
  }
}

}  // namespace tambrel
