/*
 * Shows one chapter reward as waiting, earned or already claimed, and handles a tap on it.
 * RefreshData stores the chapter and index that the effect and the tap handler rely on later, so
 * it comes before them. It does not start the glow: the owner calls StartEffect afterwards. A
 * claim goes to the server, and its completion refreshes the whole chapter view.
 */
#include "screens/episode/ui_episode_chapter_reward.h"

#include <string>
#include <utility>
#include <vector>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/episode_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/parsing.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/episode/ui_episode_total_reward.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_popup_tooltip.h"

namespace tambrel {
namespace {

constexpr Color kEarnedBackground = Color::FromRgb(0x20CFDC);
constexpr Color kWaitingBackground = Color::FromRgb(0x989CA7);
constexpr float kTooltipSeconds = 5;
// Where the bubble's arrow points: the first and the last reward share a place, the middle one's stands further left.
constexpr Vec3 kTooltipPoint{280, -180, 0};
constexpr Vec3 kMiddleTooltipPoint{185, -180, 0};

}  // namespace

DEFINE_COMPONENT(UIEpisodeChapterReward) {
  FIELDS(objReward, btnReceive, sprBackground, sprCard, textureFace, lblValue, uiEffectReward, objBadge, objComplete);
}

void UIEpisodeChapterReward::OnCreate() {
  btnReceive->SetDelegateOnClick({this, &UIEpisodeChapterReward::OnClickReceive});
}

bool UIEpisodeChapterReward::IsEarned() const { return chapterData && chapterData->IsReceptibleReward(index); }

void UIEpisodeChapterReward::RefreshData(int rewardIndex, std::shared_ptr<const EpisodeChapterData> chapter,
                                         std::string_view entry) {
  index = rewardIndex;
  chapterData = std::move(chapter);
  uiEffectReward->Init();
  // A claimed reward needs no card or colours, so the rest is skipped; the lines after this block
  // undo these three settings when the cell is reused.
  if (chapterData && chapterData->IsChapterRewardComplete(index)) {
    btnReceive->SetButtonEnabled(false);
    objReward->SetActive(false);
    objComplete->SetActive(true);
    return;
  }
  btnReceive->SetButtonEnabled(true);
  objReward->SetActive(true);
  objComplete->SetActive(false);
  // "CARD:C002*1" splits at the colon into "CARD" and "C002*1", then at the star into "C002" and
  // "1", giving the face "C002_C1" and the text "x1".
  const std::vector<std::string> parts = Split(entry, ':');
  if (parts.size() >= 2) {
    const std::vector<std::string> card = Split(parts[1], '*');
    if (card.size() >= 2) {
      SetCardSprite(*sprCard, card[0]);
      textureFace->texture = ResourceManager::GetFaceImage(card[0] + "_C1");
      lblValue->SetText("x" + Util::GetCommaString(Util::ParseInt(card[1])));
    } else {
      textureFace->texture = nullptr;
      lblValue->SetText("");
    }
  }
  const bool earned = IsEarned();
  sprBackground->color = earned ? kEarnedBackground : kWaitingBackground;
  sprCard->SetGrey(!earned);
  textureFace->SetGrey(!earned);
  objBadge->SetActive(earned);
}

void UIEpisodeChapterReward::StartEffect() {
  // IsEarned is false without a chapter, so testing it first also protects the pointer used after
  // it.
  if (IsEarned() && !chapterData->IsChapterRewardComplete(index)) uiEffectReward->StartEffect(true);
}

void UIEpisodeChapterReward::StopEffect() { uiEffectReward->StopEffect(); }

void UIEpisodeChapterReward::OnClickReceive() {
  if (!chapterData) return;
  if (IsEarned()) {
    // The view is looked up when the reply arrives, as the lobby may be gone by then.
    const auto refresh = [] {
      if (const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance()) view->RefreshAfterReceiveReward();
    };
    // The request counts rewards from 1, so index 0 is sent as 1, while the tooltip keys below use
    // the index unchanged.
    WebServer::Instance()->SendRequestEpisodeChapterReward(chapterData->id, index + 1, {this, refresh});
    return;
  }
  UIPopupTooltip::Instance()->Open(
      TextDataManager::GetText("UI_EPISODE_CHAPTER_REWARD_TOOLTIP_" + std::to_string(index)),
      UIPopupTooltip::ArrowType::BottomRight, index == 1 ? kMiddleTooltipPoint : kTooltipPoint, kTooltipSeconds);
}

}  // namespace tambrel
