/*
 * Fills one tab of the chapter column and passes its clicks on. RefreshData stores the tab's index
 * and sets what the tab shows; a click later hands that stored index to the chapter view, so the
 * tab must be refreshed before its click means anything.
 */
#include "screens/episode/ui_episode_chapter_tab.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/episode/ui_episode_chapter.h"

namespace tambrel {
namespace {

constexpr float kBackgroundWidth = 250;
// Each tab below the first reaches a little further, as the column slants.
constexpr float kWidthPerIndex = 15;
constexpr float kLabelXWithBadge = 70;
constexpr float kLabelX = 46;
constexpr Color kOnColor = Color::FromRgb(0xFFFFFF);
constexpr Color kOffColor = Color::FromRgb(0x5F6A7D);

}  // namespace

DEFINE_COMPONENT(UIEpisodeChapterTab) { FIELDS(animator, sprBackground, lblChapter, sprLock, sprLine, objBadge); }

void UIEpisodeChapterTab::OnCreate() {
  Base::OnCreate();
  SetDelegateOnClick({this, [this] {
                        // Looked up at each click rather than kept: with no chapter view the click
                        // does nothing.
                        if (const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance()) {
                          view->RefreshChapterFromTab(chapter);
                        }
                      }});
}

void UIEpisodeChapterTab::RefreshData(int index, bool locked, bool isLast, bool isBadge) {
  chapter = index;
  isLock = locked;
  sprLock->SetActive(locked);
  lblChapter->SetText(locked ? "" : Format("{0:D2}", index + 1));
  // Index 0 is 250 wide, index 3 is 250 + 15 * 3 = 295.
  sprBackground->SetWidth(kBackgroundWidth + kWidthPerIndex * index);
  sprLine->SetActive(!isLast);
  objBadge->SetActive(isBadge);
  lblChapter->GetNode().SetLocalPosition(isBadge ? kLabelXWithBadge : kLabelX, 0);
}

void UIEpisodeChapterTab::SetToggle(bool isOn) {
  Base::SetToggle(isOn);
  lblChapter->color = isOn ? kOnColor : kOffColor;
  // The lock stands in for the number, so both follow the toggle alike.
  sprLock->color = isOn ? kOnColor : kOffColor;
}

void UIEpisodeChapterTab::StartInitAnimation() { animator->Play("UIEpisodeChapterTab_Init"); }

}  // namespace tambrel
