/*
 * Shows one kind of practice with its summed stars and coordinates its title with the flip cover.
 * RefreshData leaves the button uncovered and at rest, so a caller that wants it covered must call
 * SetCover afterwards. StartFlip and SkipFlip both end with the title visible.
 */
#include "screens/modes/ui_practice_button.h"

#include <boost/describe/enum_to_string.hpp>
#include <utility>

#include "core/resources/text_data_manager.h"
#include "core/web/state/practice_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/modes/ui_flip_cover.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// Both colours are repeated as tags in the mission text below and have to be changed together with
// them.
constexpr uint32_t kNoStarColor = 0xACAFBC;
constexpr uint32_t kStarColor = 0xFEAD00;

}  // namespace

DEFINE_COMPONENT(UIPracticeButton) {
  FIELDS(btnPractice, objTitle, lblTitle, lblDesc, sprIcon, sprStar, lblMission, uiFlipCover);
}

void UIPracticeButton::RefreshData(PRACTICE_TYPE type, const std::vector<std::shared_ptr<PracticeData>>& datas) {
  practiceType = type;
  practiceDatas = datas;
  // The type is already replaced here, so GetPracticeType gives the new one even when the list is
  // empty.
  if (practiceDatas.empty()) return;

  objTitle->SetActive(true);
  // The enumerator's own name completes the key: HURDLE reads "UI_PRACTICE_TITLE_HURDLE".
  const std::string name = boost::describe::enum_to_string(type, "");
  lblTitle->SetText(TextDataManager::GetText("UI_PRACTICE_TITLE_" + name));
  lblDesc->SetText(TextDataManager::GetText("UI_PRACTICE_DESC_" + name));

  int total = 0;
  int earned = 0;
  for (const auto& stage : practiceDatas) {
    total += stage->GetTotalMissionStars();
    earned += stage->GetAcquireMissionStars();
  }
  // With 0 of 9 stars the star and the whole count are grey; with 4 of 9 the star and the 4 turn
  // gold and "/9" stays grey.
  if (earned < 1) {
    sprStar->color = Color::FromRgb(kNoStarColor);
    lblMission->SetText(Format("[acafbc]{0}/{1}[-]", earned, total));
  } else {
    sprStar->color = Color::FromRgb(kStarColor);
    lblMission->SetText(Format("[fead00]{0}[acafbc]/{1}[-]", earned, total));
  }
  uiFlipCover->StopFlip();
}

void UIPracticeButton::SetCover(bool covered) {
  uiFlipCover->SetCover(covered);
  objTitle->SetActive(!covered);
}

void UIPracticeButton::StartFlip(Callback<> onDone) {
  uiFlipCover->StartFlip({this, [this] { objTitle->SetActive(true); }}, std::move(onDone));
}

void UIPracticeButton::SkipFlip() {
  // Stopping the flip also drops its half-way callback, which would have shown the title, so that
  // is done here.
  uiFlipCover->StopFlip();
  objTitle->SetActive(true);
}

}  // namespace tambrel
