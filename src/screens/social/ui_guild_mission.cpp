/*
 * Shows the guild's missions and sells the next one for guild gold. RefreshData takes the guild,
 * mission list, purchase count and price from the game's state and tables, and a finished purchase
 * or closing animation comes back through it. While isScrolling is set, the captions and price
 * still update but the list is left alone, so the rows aren't refilled under the animation.
 */
#include "screens/social/ui_guild_mission.h"

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_get_mission_scroll.h"
#include "screens/social/ui_content_guild_mission.h"
#include "ui/effects/scroll_close.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr int kPoolRows = 10;
// The scroll rolls along the whole row, from its right end to its left.
constexpr ScrollCloseShape kRowScrollClose{};

}  // namespace

DEFINE_COMPONENT(UIGuildMission) {
  FIELDS(objNoMission, lblNoMission, lblGuildMission, objLimited, lblLimited, objPurchase, lblCount, btnPurchase,
         lblPurchase, lblPrice, objGuildMissions, objScrollEvent, sprCover, sprScroll, uiRecycleScroll);
  FIELDS(uiGuildMissions);
}

void UIGuildMission::OnStart() { btnPurchase->SetDelegateOnClick({this, &UIGuildMission::OnClickPurchase}); }

void UIGuildMission::OnDestroy() { uiGuildMissions.clear(); }

void UIGuildMission::RefreshData() {
  const GameData& data = GameData::Get();
  guildData = data.guildData;
  guildMissionDatas = guildData ? guildData->guildMissionDatas : MissionList{};
  missionPurchaseCount = data.guildMissionPurchaseCount;
  // The price is looked up by the number already bought, and a missing entry means that no further
  // purchase is offered. After 2 purchases the table is asked for 2, while the label in
  // RefreshPrice shows 3.
  const PriceData* price = Tables().GetGuildMissionPriceData(missionPurchaseCount);
  missionPiceData = price ? std::optional(*price) : std::nullopt;

  SetCaptions({{lblNoMission, "UI_GUILD_MISSION_NO_MISSION"},
               {lblGuildMission, "UI_GUILD_MISSION_SCROLL"},
               {lblLimited, "UI_GUILD_MISSION_LIMITED"},
               {lblPurchase, "UI_GUILD_MISSION_PURCHASE"}});
  RefreshPrice();
  if (!isScrolling) RefreshMissionList();
}

void UIGuildMission::RefreshPrice() {
  objLimited->SetActive(!missionPiceData);
  objPurchase->SetActive(missionPiceData.has_value());
  if (!missionPiceData) return;
  // The number of the scroll that the next purchase buys.
  lblCount->SetText(TextDataManager::GetText("UI_GUILD_MISSION_COUNT", missionPurchaseCount + 1));
  lblPrice->SetText(Util::GetCommaString(missionPiceData->priceValue));
}

void UIGuildMission::RefreshMissionList() {
  objScrollEvent->SetActive(false);
  const bool isEmpty = guildMissionDatas.empty();
  objGuildMissions->SetActive(!isEmpty);
  objNoMission->SetActive(isEmpty);
  // A fill still waiting for its frame is stopped, so it can't call Init for a list that is now
  // empty.
  if (isEmpty) return listing.Stop();
  listing.Restart(RefreshMissionListProcess());
}

Task UIGuildMission::RefreshMissionListProcess() {
  GrowPool(uiGuildMissions, kPoolRows);
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(guildMissionDatas.size()), {this, &UIGuildMission::OnRefreshContent});
}

void UIGuildMission::OnRefreshContent(int uiIndex, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= std::ssize(guildMissionDatas)) return;
  uiRecycleScroll->GetContent<UIContentGuildMission>(uiIndex)->RefreshData(guildMissionDatas[dataIndex]);
}

// The tests run in order, and the first to fail ends the purchase with nothing sent: no price, no
// authority, too little guild gold. Gold equal to the price is enough: at a price of 500, 499
// opens the popup and 500 goes on.
void UIGuildMission::OnClickPurchase() {
  if (!missionPiceData) return;
  const auto self = guildData ? guildData->GetGuildMemberData(WebServer::Instance()->UserID()) : nullptr;
  if (!self || !self->HaveGuildMissionPurchaseAuthority()) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("UI_GUILD_MISSION_NO_AUTHORITY"));
  }
  if (guildData->guildGold < missionPiceData->priceValue) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("UI_GUILD_MISSION_NOT_ENOUGH_GUILD_GOLD"));
  }
  WebServer::Instance()->SendPurchaseGuildMission(missionPiceData->priceData, missionPurchaseCount,
                                                  {this, &UIGuildMission::OnCompletePurchase});
}

void UIGuildMission::OnCompletePurchase() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  // The bought mission is looked up in the guild that GameData holds now, not in the one kept from
  // before the purchase. If it isn't found, the popup is skipped and the page still refreshes.
  guildData = GameData::Get().guildData;
  if (!guildData) return;
  if (const auto bought = guildData->GetGuildMissionData(GameData::Get().purchasedGuildMissionId)) {
    UIPopupGetMissionScroll::Instance()->Open(bought, {});
  }
  RefreshData();
}

void UIGuildMission::StartScrollCloseAnimation(const std::shared_ptr<MissionData>& mission) {
  if (!mission) return;
  // Rows are pooled, so a row's place in the pool says nothing about its mission; the match is
  // made on the ID that the row now holds.
  for (const Ref<UIContentGuildMission>& row : uiGuildMissions) {
    if (row && row->GetMissionUniqueID() == mission->uniqueId) {
      contentWorldPos = row->GetNode().WorldPosition();
      break;
    }
  }
  scrolling.Restart(ScrollCloseProcess());
}

Task UIGuildMission::ScrollCloseProcess() {
  isScrolling = true;
  objScrollEvent->SetActive(true);
  objScrollEvent->SetWorldPosition(contentWorldPos);
  co_await PlayScrollClose(sprCover, Ref<Node>(&sprScroll->GetNode()), kRowScrollClose);
  // The flag has to be cleared before RefreshData, which skips the list while it is set.
  // RefreshMissionList then hides objScrollEvent and fills the rows again.
  isScrolling = false;
  RefreshData();
}

}  // namespace tambrel
