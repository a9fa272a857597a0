/*
 * Draws one stage of the column and reports taps with the index it was last given. RefreshData
 * stores the stage and its callback, and SetToggle then colours the name and stars, so it has to
 * be called again after the stage changes.
 */
#include "screens/modes/ui_practice_tab.h"

#include <utility>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/practice_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/static_data.h"

namespace tambrel {
namespace {

// The colours of a tab in one of its two states; the stars carry a separate alpha because an open
// star may be translucent, as with 0x33 of 0xFF in kOn.
struct TabLook {
  uint32_t name;
  bool shadow;
  uint32_t starEarned;
  uint8_t starEarnedAlpha;
  uint32_t starOpen;
  uint8_t starOpenAlpha;
};

constexpr TabLook kOn{0xFFFFFF, true, 0xFFDE00, 0xFF, 0x000000, 0x33};
constexpr TabLook kOff{0x4F5463, false, 0x27B565, 0xFF, 0xC5CCE9, 0xFF};
constexpr Color kNameShadow = Color::FromBytes(0x1E, 0x7F, 0x45, 0x7F);

Color WithAlpha(uint32_t rgb, uint8_t alpha) {
  // Takes the bytes from the top down: 0x27B565 gives 0x27, 0xB5 and 0x65.
  return Color::FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, alpha);
}

}  // namespace

DEFINE_COMPONENT(UIPracticeTab) { FIELDS(sprIcon, lblName, sprStars); }

void UIPracticeTab::OnStart() {
  Base::OnStart();
  // Index and callback are read at the tap, so this one handler serves every later RefreshData.
  SetDelegateOnClick({this, [this] {
                        if (onClickPracticeTab) onClickPracticeTab(index);
                      }});
}

void UIPracticeTab::RefreshData(int tabIndex, std::shared_ptr<const PracticeData> stage, OnClickPracticeTab onClick) {
  index = tabIndex;
  practiceData = std::move(stage);
  onClickPracticeTab = std::move(onClick);
  practiceDetailData = practiceData ? Tables().GetPracticeData(practiceData->id) : nullptr;
  sprIcon->SetActive(practiceDetailData != nullptr);
  lblName->SetActive(practiceDetailData != nullptr);
  if (!practiceDetailData) return;
  sprIcon->SetSprite(practiceDetailData->icon);
  lblName->SetText(TextDataManager::GetText(practiceDetailData->title));
}

void UIPracticeTab::SetToggle(bool on) {
  Base::SetToggle(on);
  const TabLook& look = on ? kOn : kOff;
  lblName->color = Color::FromRgb(look.name);
  lblName->shadowOffset = look.shadow ? Vec2(0, -2) : Vec2(0);
  lblName->shadowColor = kNameShadow;
  // With two stars earned, images 0 and 1 take the earned colour and the rest the open one. A tab
  // without a stage counts none.
  const int earned = practiceData ? practiceData->GetAcquireMissionStars() : 0;
  for (int i = 0; i < std::ssize(sprStars); ++i) {
    sprStars[i]->color =
        i < earned ? WithAlpha(look.starEarned, look.starEarnedAlpha) : WithAlpha(look.starOpen, look.starOpenAlpha);
  }
}

}  // namespace tambrel
