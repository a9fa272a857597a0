/*
 * Pages through the rank-up rewards on a gold and a ruby track and claims the next reward on
 * either. RefreshData takes the event record into `data` and turns to the page in progress;
 * RefreshPage redraws both tracks from it, and RefreshTrack notes the claimable tile of each. A
 * click on a receive button runs that tile's effect, then SendReceive, then OnCompleteSendEvent,
 * with isReceiveProcess barring a second claim meanwhile. The product class draws one tile and
 * holds the callback that carries the claim on.
 */
#include "screens/shop/ui_shop_rank_up_bonus.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/shop_records.h"
#include "screens/lobby/lobby.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_page_button.h"

namespace tambrel {
namespace {

constexpr int kPerPage = RankUpBonusEventData::CONTENT_COUNT_PER_PAGE;
// Distance from each edge of the title to its arrow, in the local units of the nodes.
constexpr float kArrowGap = 35;

Color Hex(std::string_view hex) { return Util::HexToColor(hex); }

}  // namespace

DEFINE_COMPONENT(UIShopRankUpBonusProduct) {
  FIELDS(objBackgroundActive, objBackgroundDeactive, lblCompletedText, lblRank, sprReward, lblReward, uiEffectReceive,
         uiEffectReceive2);
  // A tile may come without this background, so it is tested before use.
  OPTIONAL_FIELDS(sprDeactioveBackground);
}

// Tiles are reused as the pages turn, so whatever differs by state has to be set again on each
// call.
void UIShopRankUpBonusProduct::RefreshData(const RankUpBonus& row, bool isGold, State state) {
  SetActive(true);
  lblCompletedText->SetText(TextDataManager::GetText("UI_SHOP_RANK_UP_BONUS_COMPLETED"));
  lblRank->SetText(Format("Rank.{0}", row.rank));

  sprReward->SetSprite(UIUtil::GetCurrencyIconSpriteName(isGold ? "GOLD" : "RUBY", true));
  sprReward->SetGrey(state == Received);
  sprReward->color = Hex(state == Received && isGold ? "95A6C7FF" : "ffffff");
  lblReward->SetText(Format("x{0}", Util::GetCommaString(isGold ? row.gold : row.ruby)));

  // All parts that depend on the state are hidden first; each case then switches on its own, and
  // nothing stays from the row shown before.
  objBackgroundActive->SetActive(false);
  objBackgroundDeactive->SetActive(false);
  lblRank->SetActive(false);
  lblCompletedText->SetActive(false);
  // Ruby tiles that have the extra background take a second set of colours. A gold tile keeps the
  // first set even if the field is filled.
  const bool hasExtra = !isGold && sprDeactioveBackground;
  switch (state) {
    case NotYet:
      objBackgroundDeactive->SetActive(true);
      lblRank->SetActive(true);
      lblRank->color = Hex(hasExtra ? "8c97bc" : "8C97BCFF");
      lblReward->color = Hex(hasExtra ? "45628b" : "677193FF");
      if (hasExtra) sprDeactioveBackground->color = Hex("243A77");
      break;
    case Receivable:
      objBackgroundActive->SetActive(true);
      lblRank->SetActive(true);
      lblRank->color = Hex("ffffff");
      lblReward->color = Hex(hasExtra ? "6b28cf" : "1E3165FF");
      if (hasExtra) sprDeactioveBackground->color = Hex("ffffff");
      break;
    case Received:
      objBackgroundDeactive->SetActive(true);
      lblCompletedText->SetActive(true);
      lblReward->color = Hex(hasExtra ? "9498ae" : "4C4F61FF");
      if (hasExtra) sprDeactioveBackground->color = Hex("a6adb6");
      break;
  }
  uiEffectReceive->Init();
  uiEffectReceive2->Init();
}

// The callback waits in a field until the delayed call takes it, so a tile holds one at a time.
void UIShopRankUpBonusProduct::StartReceiveEffect(Callback<> callback) {
  onCompleteReceive = std::move(callback);
  uiEffectReceive->StartEffect(true);
  uiEffectReceive2->StartEffect(true);
  CallAfter(UIShopRankUpBonus::kReceiveEffectSeconds, {this, &UIShopRankUpBonusProduct::OnCompleteReceiveEffect});
}

void UIShopRankUpBonusProduct::OnCompleteReceiveEffect() {
  // The exchange empties the field before the call, so the callback runs once and could start
  // another effect without its new callback being wiped.
  if (onCompleteReceive) std::exchange(onCompleteReceive, {})();
}

DEFINE_COMPONENT(UIShopRankUpBonus) {
  OPTIONAL_FIELDS(uiTweenerPrev, uiTweenerNext);
  FIELDS(lblTitle, btnPrev, btnNext, lblRequireGold, lblRequireRuby, uiGoldProducts, uiRubyProducts, btnReceiveGold,
         btnReceiveRuby, lblDesc, lblRankUpGoldBonus, lblRankUpRubyBonus, lblGoldReward, lblRubyReward);
}

void UIShopRankUpBonus::OnStart() {
  btnPrev->SetDelegateOnClick({this, &UIShopRankUpBonus::OnClickPrev});
  btnNext->SetDelegateOnClick({this, &UIShopRankUpBonus::OnClickNext});
  btnReceiveGold->SetDelegateOnClick({this, &UIShopRankUpBonus::OnClickReceiveGold});
  btnReceiveRuby->SetDelegateOnClick({this, &UIShopRankUpBonus::OnClickReceiveRuby});
  btnReceiveGold->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceiveRuby->SetPlaySound("SFX_COMMON_RECEIVE");
}

// Without the event the page stays as it was. If the record itself is null, `data` becomes null
// too, and the click handlers then do nothing.
void UIShopRankUpBonus::RefreshData() {
  const GameData& state = GameData::Get();
  if (!state.eventDataDic.Find(EventData::EVT_RANKUPBONUS)) return;
  data = state.GetEventData<RankUpBonusEventData>(EventData::EVT_RANKUPBONUS);
  if (!data) return;

  btnPrev->Init("D9DFF6", "A5B5ED80");
  btnNext->Init("D9DFF6", "A5B5ED80");
  // rewardPage counts from one and page from zero: a rewardPage of 3 opens page 2. Each refresh
  // brings the player back to this page, wherever they had turned to.
  page = data->rewardPage - 1;
  isReceiveProcess = false;
  SetCaptions({{lblDesc, "UI_SHOP_RANK_UP_BONUS_DESC"},
               {lblRankUpGoldBonus, "UI_SHOP_RANK_UP_BONUS_GOLD_DESC"},
               {lblRankUpRubyBonus, "UI_SHOP_RANK_UP_BONUS_RUBY_DESC"},
               {lblGoldReward, "UI_SHOP_RANK_UP_BONUS_RECEIVE"},
               {lblRubyReward, "UI_SHOP_RANK_UP_BONUS_RECEIVE"}});
  RefreshPage();
}

void UIShopRankUpBonus::RefreshPage() {
  const int rows = static_cast<int>(data->rankUpBonuses.size());
  // Zero-based number of the last page: 20 rows at five per page give 20 / 5 - 1 = 3.
  maxPage = rows / kPerPage - 1;
  lblTitle->SetText(TextDataManager::GetText("UI_SHOP_RANK_UP_BONUS_TITLE", page + 1));

  RefreshArrow(btnPrev, uiTweenerPrev, page >= 1);
  RefreshArrow(btnNext, uiTweenerNext, page < maxPage);

  // A page beyond the one in progress names the page to finish first. As page counts from zero,
  // its value is the shown number of the page before: on page 2, titled 3, the text gets 2.
  const bool isLater = page > data->rewardPage - 1;
  lblRequireGold->SetText(isLater ? TextDataManager::GetText("UI_SHOP_RANK_UP_BONUS_REQUIRE_GOLD", page) : "");
  lblRequireRuby->SetText(isLater ? TextDataManager::GetText("UI_SHOP_RANK_UP_BONUS_REQUIRE_RUBY", page) : "");

  // The arrows hug the title, whose width changes with its text, so this has to follow the SetText
  // above.
  const Vec3 title = lblTitle->GetNode().LocalPosition();
  const float halfWidth = lblTitle->Width() / 2 + kArrowGap;
  btnPrev->GetNode().SetLocalPosition(title.x - halfWidth, title.y);
  btnNext->GetNode().SetLocalPosition(title.x + halfWidth, title.y);

  // RefreshTrack can raise these flags but not lower them, so they are cleared before both tracks
  // are drawn and read for the buttons after.
  isReceptibleGold = isReceptibleRuby = false;
  RefreshTrack(uiGoldProducts, data->goldIndex, true);
  RefreshTrack(uiRubyProducts, data->rubyIndex, false);
  btnReceiveGold->SetActive(isReceptibleGold);
  btnReceiveRuby->SetActive(isReceptibleRuby);
}

void UIShopRankUpBonus::RefreshArrow(const Ref<UIPageButton>& button, const Ref<Tween>& tween, bool isEnabled) {
  button->RefreshEnable(isEnabled);
  if (!tween) return;
  tween->SetEnabled(isEnabled);
  // A tween switched off midway would leave the arrow at whatever scale it had reached.
  if (!isEnabled) tween->GetNode().SetLocalScale(Vec3(1));
}

// `index` is the first row not yet received on this track. With index 7 on page 1 and five rows
// per page, rows 5 and 6 are received, row 7 can be claimed if the player's level reaches its rank
// and this is the reward page, and rows 8 and 9 are not yet due. So a track has at most one
// claimable tile.
void UIShopRankUpBonus::RefreshTrack(const std::vector<Ref<UIShopRankUpBonusProduct>>& products, int index,
                                     bool isGold) {
  const int rows = static_cast<int>(data->rankUpBonuses.size());
  for (int i = 0; i < std::ssize(products); ++i) {
    const int row = kPerPage * page + i;
    // Rows outside the table hide their tile instead of being read; a rewardPage of 0 would give
    // page -1 and negative rows.
    if (row < 0 || row >= rows) {
      products[i]->Disable();
      continue;
    }
    auto state = UIShopRankUpBonusProduct::NotYet;
    if (row < index) {
      state = UIShopRankUpBonusProduct::Received;
    } else if (row == index && GameData::Get().level >= data->rankUpBonuses[row].rank && data->rewardPage == page + 1) {
      state = UIShopRankUpBonusProduct::Receivable;
      (isGold ? isReceptibleGold : isReceptibleRuby) = true;
      (isGold ? goldProduct : rubyProduct) = products[i];
    }
    products[i]->RefreshData(data->rankUpBonuses[row], isGold, state);
  }
}

void UIShopRankUpBonus::OnClickPrev() {
  if (!data || page <= 0) return;
  --page;
  RefreshPage();
}

void UIShopRankUpBonus::OnClickNext() {
  if (!data || page >= maxPage) return;
  ++page;
  RefreshPage();
}

void UIShopRankUpBonus::Receive(bool isGold) {
  const Ref<UIShopRankUpBonusProduct>& product = isGold ? goldProduct : rubyProduct;
  // The flag is raised before the effect starts, so neither track can begin a claim while another
  // is under way.
  if (isReceiveProcess || !data || !product) return;
  isReceiveProcess = true;
  product->StartReceiveEffect(isGold ? Callback<>{this, &UIShopRankUpBonus::OnCompleteReceiveGold}
                                     : Callback<>{this, &UIShopRankUpBonus::OnCompleteReceiveRuby});
}

void UIShopRankUpBonus::SendReceive(bool isGold) {
  if (!data) return;
  // The packet carries the one-based number of the reward: with seven received, index is 7 and 8
  // is sent.
  const int index = isGold ? data->goldIndex : data->rubyIndex;
  WebServer::Instance()->SendEvent(data->CreateSendEventPacket(index + 1, isGold),
                                   {this, &UIShopRankUpBonus::OnCompleteSendEvent}, true);
}

// The claim is released first, so the buttons work again once the lobby has its new data. The
// currency window opens when the balance has changed.
void UIShopRankUpBonus::OnCompleteSendEvent() {
  isReceiveProcess = false;
  Lobby::Instance()->RefreshMenuDatas();
  if (GameData::Get().isChangedCurrency) UIGlobalCurrency::Instance()->Open();
}

}  // namespace tambrel
