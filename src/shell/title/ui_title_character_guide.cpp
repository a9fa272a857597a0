/*
 * Shows one page at a time, with a picture, texts and colours chosen by index. Init or a page turn
 * starts a download, and its completion shows the guide and has CreatePageDots bring every widget
 * into line with index. While isDownload is set no page can be turned, so index still belongs to
 * the picture that arrives.
 */
#include "shell/title/ui_title_character_guide.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>

#include "core/app/deployment.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_page_dot.h"
#include "ui/widgets/ui_photo_downloader.h"

namespace tambrel {
namespace {

struct PageColors {
  uint32_t main;
  uint32_t gradientTop;
  uint32_t gradientBottom;
};

// One row for each page. The number of rows sets kPageCount, and with it the dots and the limits
// of turning, so a further row also needs a picture and texts under its number.
constexpr PageColors kPages[] = {
    {0xFB476D, 0xFD8EC6, 0xFD78AF}, {0x835AF8, 0xCD9FFF, 0xB582FF}, {0xFFA800, 0xFFEA2B, 0xFFE225},
    {0x75BB07, 0xD2ED10, 0xC2E70E}, {0x5F70F2, 0xB6C6FF, 0x9EB2FF}, {0x00C0D1, 0x5FFEF0, 0x57FEED},
};
constexpr int kPageCount = std::size(kPages);
constexpr int kPictureWidth = 1386;
constexpr int kPictureHeight = 640;
constexpr float kDotSpacing = 26;

// Fills the column up to kPageCount with clones of its first dot, which must exist. Counting
// starts at the present size, so calls after the first add nothing.
void FillDotColumn(std::vector<Ref<UIPageDot>>& dots, std::string_view name, float spacing) {
  const Node& first = dots.front()->GetNode();
  for (int count = static_cast<int>(dots.size()); count < kPageCount; ++count) {
    const Ref<Node> copy = first.Clone(first.Parent());
    // The place is counted from the column's origin: with a spacing of 26, the dot at count 1
    // stands at 26 and the one at count 5 at 130. The left column passes a negative spacing and
    // grows the other way.
    copy->SetLocalPosition(0, spacing * static_cast<float>(count));
    copy->SetName(fmt::format("{}: {}", name, count));
    dots.push_back(copy->GetComponent<UIPageDot>());
  }
}

}  // namespace

DEFINE_COMPONENT(UITitleCharacterGuide) {
  FIELDS(uiPhoto, lblIndexLeft, lblIndexMiddle, lblIndexRight, uiPageDotLeft, uiPageDotRight);
  FIELDS(lblName, lblNameSub, lblNameRight, lblTitle, lblDesc, btnLeft, btnRight);
}

void UITitleCharacterGuide::OnStart() {
  btnLeft->SetDelegateOnClick({this, [this] { TurnPage(-1); }});
  btnRight->SetDelegateOnClick({this, [this] { TurnPage(1); }});
}

void UITitleCharacterGuide::Init() {
  isInit = true;
  index = 0;
  // Stays hidden until OnCompleteDownload shows it with its first picture.
  SetActive(false);
  DownloadImage();
}

void UITitleCharacterGuide::TurnPage(int step) {
  // Steps past either end are ignored: from index 5, a step of 1 gives 6, which is not below
  // kPageCount.
  if (isDownload || index + step < 0 || index + step >= kPageCount) return;
  AppsFlyerManager::Instance()->SendEventTrack("10_resource_next");
  index += step;
  DownloadImage();
}

void UITitleCharacterGuide::DownloadImage() {
  // Set before the request, because a completion that came during the call would otherwise be
  // overwritten and leave the buttons blocked.
  isDownload = true;
  // Pictures count from 1 with two digits, so index 0 asks for the name ending in 01.
  uiPhoto->Init(fmt::format("{}tamq/Platform_Bg_FTUE{:02}.jpg", Deployment::Current().guideImageBase, index + 1),
                kPictureWidth, kPictureHeight, {this, &UITitleCharacterGuide::OnCompleteDownload},
                {this, [this] { SetActive(false); }});
}

void UITitleCharacterGuide::OnCompleteDownload() {
  isDownload = false;
  if (!isInit) return;
  SetActive(true);
  dotMaking.Restart(CreatePageDots());
}

Task UITitleCharacterGuide::CreatePageDots() {
  FillDotColumn(uiPageDotLeft, "UIPageDotLeft", -kDotSpacing);
  FillDotColumn(uiPageDotRight, "UIPageDotRight", kDotSpacing);
  // Dots cloned above are first initialised and refreshed a frame later.
  co_await NextFrame();
  for (int page = 0; page < kPageCount; ++page) {
    uiPageDotLeft[page]->Init(page);
    uiPageDotRight[page]->Init(page);
  }
  RefreshButtons();
  RefreshTexts();
  RefreshWidgetsColor();
}

void UITitleCharacterGuide::RefreshButtons() {
  btnLeft->SetActive(index > 0);
  btnRight->SetActive(index < kPageCount - 1);
  for (int page = 0; page < kPageCount; ++page) {
    uiPageDotLeft[page]->Refresh(index);
    uiPageDotRight[page]->Refresh(index);
  }
}

void UITitleCharacterGuide::RefreshTexts() {
  // The text keys count from 1 as the pictures do.
  const int number = index + 1;
  const auto pageText = [number](std::string_view part) {
    return TextDataManager::GetSystemText(fmt::format("UI_TITLE_CHRACTER_GUIDE_{}_{}", part, number));
  };
  for (const Ref<Label>& label : {lblIndexLeft, lblIndexMiddle, lblIndexRight})
    label->SetText(fmt::format("{:02}", number));
  lblName->fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  lblName->SetText(pageText("NAME"));
  lblNameSub->SetText(pageText("NAME_SUB"));
  lblNameRight->SetText(pageText("NAME_RIGHT"));
  lblTitle->SetText(pageText("TITLE"));
  lblDesc->SetText(pageText("DESC"));
  // Depends on the width of the name, so the name's style and text have to be set first. A name at
  // x 100 that is 200 wide puts the number at 219.
  lblIndexMiddle->GetNode().SetLocalPosition(lblName->GetNode().LocalPosition().x + lblName->Size().x - 81, 155);
}

void UITitleCharacterGuide::RefreshWidgetsColor() {
  const PageColors& colors = kPages[index];
  lblIndexLeft->color = Color::FromRgb(colors.main);
  // Only the left column takes the page's main colour; the right one is left as it is.
  for (const Ref<UIPageDot>& dot : uiPageDotLeft) {
    // Inactive parts are included, so a part of a dot that is hidden now has the right colour when
    // it appears.
    for (const Ref<Widget>& look : dot->GetNode().GetComponentsInChildren<Widget>(Search::IncludeInactive)) {
      look->color = lblIndexLeft->color;
    }
  }
  lblIndexMiddle->gradientTop = Color::FromRgb(colors.gradientTop);
  lblIndexMiddle->gradientBottom = Color::FromRgb(colors.gradientBottom);
}

}  // namespace tambrel
