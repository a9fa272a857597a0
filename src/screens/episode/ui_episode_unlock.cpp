/*
 * Shows what a locked chapter gives and sends the request that opens it. Refresh has to come
 * first: it stores the chapter's id and table row, which IsUnlockFree and both click handlers then
 * read. It gathers the rewards into rewardDatas, which the FillRewards task lays out as a row, and
 * lets IsUnlockFree decide which of the two buttons is enabled. Either button ends in SendOpen,
 * the paid one after a price check and a confirmation.
 */
#include "screens/episode/ui_episode_unlock.h"

#include <utility>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "records/tables/price_data.h"
#include "records/tables/static_data.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/episode/ui_episode_total_reward.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr float kRewardStep = 112;
constexpr float kRewardRowY = -70;
// Lifts the centred row a little to the left, clear of the separators' half-width.
constexpr float kRewardRowShift = -14;
// What a story stage pays the first time it is told.
constexpr int kStoryStageExp = 200;

// These two values go to the server as the kind of opening.
constexpr int8_t kOpenFree = 0;
constexpr int8_t kOpenByPaying = 1;

// The way that the chapter may be opened now is painted bright; the other is greyed.
struct ButtonLook {
  uint32_t sprite;
  uint32_t label;
};

constexpr ButtonLook kOffered{0x3898F2, 0xFFFFFF};
constexpr ButtonLook kGreyed{0xB5CFE6, 0x6E879F};

void Paint(Image& sprite, Label& label, const ButtonLook& look) {
  sprite.color = Color::FromRgb(look.sprite);
  label.color = Color::FromRgb(look.label);
}

}  // namespace

DEFINE_COMPONENT(UIEpisodeUnlock) {
  FIELDS(uiRewards, lblPurchaseFree, btnPurchaseFree, uiTweener, sprPurchaseFreeButton, lblPurchaseFreeButton,
         lblPurchaseFreeDesc, uiEffectFreeButton, lblPurchaseRuby, btnPurchaseRuby, sprPurchaseRubyButton,
         lblPurchaseRubyPrice);
}

void UIEpisodeUnlock::OnCreate() {
  btnPurchaseFree->SetButtonPressedScale(0);
  btnPurchaseFree->SetDelegateOnClick({this, &UIEpisodeUnlock::OnClickFree});
  btnPurchaseRuby->SetDelegateOnClick({this, &UIEpisodeUnlock::OnClickRuby});
}

void UIEpisodeUnlock::Refresh(const EpisodeChapterData& chapter) {
  // The id is copied because the clicks come after this call, when the chapter passed in may no
  // longer exist.
  chapterId = chapter.id;
  // May be null. The chapter then has no rewards of its own, counts as not free and shows no new
  // price, and a click on the paid button does nothing.
  chapterDetailData = Tables().GetEpisodeChapterData(chapter.id);
  SetCaptions({{lblPurchaseFree, "UI_EPISODE_UNLOCK_PURCHASE_FREE"},
               {lblPurchaseFreeButton, "UI_EPISODE_UNLOCK_PURCHASE_FREE_BUTTON"},
               {lblPurchaseRuby, "UI_EPISODE_UNLOCK_PURCHASE_RUBY"}});

  // The chapter's own rewards, then the missions' and story stages' takings added up by currency.
  rewardDatas = chapterDetailData ? Split(chapterDetailData->reward, ',') : std::vector<std::string>{};
  // Stages paying "GOLD:100" and "GOLD:50" end as one "GOLD:150". The chapter's own rewards are
  // not part of the sum, so a currency named there too appears on a second line.
  OrderedMap<std::string, int> totals;
  for (const auto& stage : GameData::Get().GetEpisodeStageDatas(chapter.id)) {
    const EpisodeStageDetailData* row = Tables().GetEpisodeStageData(stage->id);
    if (!row) continue;
    for (const std::string& reward : row->missionRewards) {
      const std::vector<std::string> parts = Split(reward, ':');
      if (parts.size() >= 2) totals[parts[0]] += Util::ParseInt(parts[1]);
    }
    if (row->type == EpisodeStageDetailData::STORY) totals["EXP"] += kStoryStageExp;
  }
  // Written back as "TYPE:amount", the form that UIEpisodeTotalReward splits again.
  for (const auto& [type, total] : totals) rewardDatas.push_back(Format("{0}:{1}", type, total));
  // Started only now that rewardDatas is complete, since the task reads the member and not a copy.
  rewardFilling.Restart(FillRewards());

  uiEffectFreeButton->Init();
  // Asked once for all that follows, as the call also rewrites the description label. Exactly one
  // of the two buttons ends up enabled.
  const bool isFree = IsUnlockFree();
  btnPurchaseFree->SetButtonEnabled(isFree);
  uiTweener->SetEnabled(isFree);
  // A tween switched off midway would leave its node at whatever scale it had reached.
  if (!isFree) uiTweener->GetNode().SetLocalScale(1, 1);
  Paint(*sprPurchaseFreeButton, *lblPurchaseFreeButton, isFree ? kOffered : kGreyed);
  btnPurchaseRuby->SetButtonEnabled(!isFree);
  Paint(*sprPurchaseRubyButton, *lblPurchaseRubyPrice, isFree ? kGreyed : kOffered);
  if (isFree) uiEffectFreeButton->StartEffect(false);

  const std::vector<std::string> price =
      chapterDetailData ? Split(chapterDetailData->unlockPrice, ':') : std::vector<std::string>{};
  // A price such as "RUBY:300" shows as "x300"; one without a colon leaves the label alone.
  if (price.size() >= 2) lblPurchaseRubyPrice->SetText("x" + price[1]);
}

Task UIEpisodeUnlock::FillRewards() {
  // The row only grows: cards from a longer list are kept and hidden below, ready for reuse. The
  // first card is the template, so uiRewards must never be empty. Copies stand 112 apart, the
  // second at 112, the third at 224.
  while (uiRewards.size() < rewardDatas.size()) {
    const Node& first = uiRewards.front()->GetNode();
    const Ref<Node> copy = first.Clone(first.Parent());
    copy->SetLocalPosition(kRewardStep * std::ssize(uiRewards), 0);
    copy->SetLocalScale(1, 1);
    uiRewards.push_back(copy->GetComponent<UIEpisodeTotalReward>());
  }
  co_await NextFrame();
  const int count = std::ssize(rewardDatas);
  for (int i = 0; i < std::ssize(uiRewards); ++i) {
    uiRewards[i]->SetActive(i < count);
    if (i < count) uiRewards[i]->RefreshData(rewardDatas[i], i == count - 1);
  }
  // Moves the cards' parent, not the cards. With three rewards the cards stand at 0, 112 and 224,
  // and the parent goes to 2 * -112 * 0.5 - 14 = -126, which puts the middle card at -14.
  uiRewards.front()->GetNode().Parent()->SetLocalPosition((count - 1) * -kRewardStep * 0.5f + kRewardRowShift,
                                                          kRewardRowY);
}

// The table's condition is "RANK:value", or "AWAKE" or "LEVEL" followed by an object id and a
// value. It is split here for the description alone; a form not handled leaves the earlier
// description standing.
bool UIEpisodeUnlock::IsUnlockFree() {
  if (!chapterDetailData) return false;
  const std::vector<std::string> condition = Split(chapterDetailData->unlockFree, ':');
  const auto describe = [this](std::string_view key, std::string_view first, std::string_view second) {
    lblPurchaseFreeDesc->SetText(Format(TextDataManager::GetText(key), first, second));
  };
  if (condition.size() >= 2 && condition[0] == "RANK") {
    describe("UI_EPISODE_UNLOCK_PURCHASE_FREE_DESC_RANK", condition[1], "");
  } else if (condition.size() >= 3 && GameData::Get().GetObjectData(condition[1])) {
    const std::string name = UIUtil::GetObjectNameText(condition[1]);
    if (condition[0] == "AWAKE") describe("UI_EPISODE_UNLOCK_PURCHASE_FREE_DESC_AWKAE", name, condition[2]);
    if (condition[0] == "LEVEL") describe("UI_EPISODE_UNLOCK_PURCHASE_FREE_DESC_LEVEL", name, condition[2]);
  }
  // The answer comes from the chapter's state built from the stored id, not from the text parsed
  // above.
  return EpisodeChapterData(chapterId).IsUnlockFree();
}

void UIEpisodeUnlock::OnClickFree() { SendOpen(kOpenFree); }

void UIEpisodeUnlock::OnClickRuby() {
  if (!chapterDetailData) return;
  const PriceData price = PriceData::FromText(chapterDetailData->unlockPrice);
  // Too little shows the store's own shortfall popup, which offers the shop.
  if (!GameData::Get().IsEnoughPrice(price, false)) return;
  // Nothing is sent until the player confirms; the request goes out from the popup's callback.
  UISystemPopup::Instance()->Open(
      Format(TextDataManager::GetText("UI_EPISODE_UNLOCK_PURCHASE_CONFIRM"), price.priceValue), {},
      {this, [this] { SendOpen(kOpenByPaying); }}, "");
}

void UIEpisodeUnlock::SendOpen(int openKind) {
  // Captures nothing and looks the view up when it runs, because the chapter view may have gone by
  // then.
  const auto refresh = [] {
    if (const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance()) view->RefreshAfterUnlockChapter();
  };
  WebServer::Instance()->SendOpenEpisodeChapter(chapterId, static_cast<int8_t>(openKind), {this, refresh});
}

}  // namespace tambrel
