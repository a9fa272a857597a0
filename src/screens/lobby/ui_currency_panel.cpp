/*
 * Fills the bar at the top of the lobby and wires its buttons. RefreshPanel reads the lobby's menu
 * state, shows the player's half, the guild's half or neither, and refreshes only the half on show
 * before it goes on to the badges. The guild's refresh also keeps the figures that the info
 * button's tooltip prints later, so the tooltip tells what the bar showed at its last refresh. The
 * inbox and mission buttons ask the server first, and their popups open from the callback.
 */
#include "screens/lobby/ui_currency_panel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/meta/ui_popup_mission.h"
#include "screens/social/ui_popup_inbox.h"
#include "ui/currency/ui_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_popup_tooltip.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;
using ArrowType = UIPopupTooltip::ArrowType;

constexpr float kMarkPadding = 32;
constexpr float kTooltipY = 270;
constexpr float kTooltipSeconds = 5;

void ShowTooltip(std::string text, ArrowType arrow, float x, bool isWhite) {
  UIPopupTooltip::Instance()->Open(std::move(text), arrow, {x, kTooltipY, 0}, kTooltipSeconds, isWhite);
}

// The text must be set before the width is read, as the backdrop is sized from it: a label 100
// wide gets a backdrop of 132.
void FillMark(Label& label, Image& backdrop, std::string_view key) {
  label.SetText(GetText(key));
  backdrop.SetWidth(label.Width() + kMarkPadding);
}

// A count of zero or less hides the badge; its label is written all the same.
void ShowCount(Node& badge, Label& label, int count) {
  badge.SetActive(count > 0);
  label.SetText(std::to_string(count));
}

void OpenInbox() { UIPopupInbox::Instance()->Open(UIPopupInbox::State::Default); }
void OpenMissions() { UIPopupMission::Instance()->Open(UIPopupMission::MissionType::DEFAULT); }

}  // namespace

DEFINE_COMPONENT(UICurrencyPanel) {
  FIELDS(objUser, btnRuby, btnGold, btnCrystalInfo, uiRuby, uiGold, uiCrystal, objRubyEvent, lblRubyEvent, sprRubyEvent,
         objRubyBonusEvent, lblRubyBounsEvent, sprRubyBonusEvent);
  FIELDS(objGuild, uiEffectLevel, lblGuildLevel, sldGXP, lblGXP, lblGXP2, uiGuildGold, btnGXPInfo, btnGuildGoldInfo);
  FIELDS(btnInbox, objBadgeInbox, lblBadgeInbox, btnMission, objBadgeMission, lblBadgeMission, btnMenu, objBadgeMenu);
}

void UICurrencyPanel::OnStart() {
  btnRuby->SetDelegateOnClick([] { Lobby::Instance()->GoShop("RUBY"); });
  btnGold->SetDelegateOnClick([] { Lobby::Instance()->GoShop("GOLD"); });
  btnCrystalInfo->SetDelegateOnClick(
      [] { ShowTooltip(GetText("UI_CURRENCY_CRYSTAL_INFO"), ArrowType::TopRight, 256, false); });
  btnGXPInfo->SetDelegateOnClick({this, &UICurrencyPanel::OnClickGXPInfo});
  btnGuildGoldInfo->SetDelegateOnClick(
      [] { ShowTooltip(GetText("UI_CURRENCY_GUILD_GOLD_INFO"), ArrowType::TopLeft, 153, true); });
  btnInbox->SetDelegateOnClick(
      {this, [this] { WebServer::Instance()->SendRequestMessageList({this, &OpenInbox}, {}); }});
  btnMission->SetDelegateOnClick(
      {this, [this] { WebServer::Instance()->SendRefreshMissionData({this, &OpenMissions}); }});
  // The menu needs nothing from the server, so it opens on the click itself.
  btnMenu->SetDelegateOnClick([] { UIPopupMenu::Instance()->Open(); });

  FillMark(*lblRubyEvent, *sprRubyEvent, "UI_CURRENCY_RUBY_EVENT");
  FillMark(*lblRubyBounsEvent, *sprRubyBonusEvent, "UI_CURRENCY_RUBY_BOUNS_EVENT");
}

void UICurrencyPanel::Open() {
  SetActive(true);
  RefreshPanel();
}

void UICurrencyPanel::RefreshPanel() {
  const Lobby::MenuState state = Lobby::Instance()->GetMenuState();
  const bool showsGuild = state == Lobby::MenuState::Guild;
  // In the ChampWating state both halves are hidden and no balance is refreshed, but the badges
  // still are.
  const bool showsUser = !showsGuild && state != Lobby::MenuState::ChampWating;
  objUser->SetActive(showsUser);
  objGuild->SetActive(showsGuild);
  if (showsUser) RefreshCurrencyDatas();
  if (showsGuild) RefreshGuildCurrencyDatas();
  RefreshMenuBadge();
}

void UICurrencyPanel::RefreshCurrencyDatas() {
  const GameData& data = GameData::Get();
  uiRuby->Init(data.ruby);
  uiGold->Init(data.gold);
  uiCrystal->Init(data.crystal);
  objRubyEvent->SetActive(data.IsRubyEvent());
  // The event's mark wins: while both events run, the bonus mark stays hidden.
  objRubyBonusEvent->SetActive(!data.IsRubyEvent() && data.IsRubyBonusEvent());
}

void UICurrencyPanel::RefreshGuildCurrencyDatas() {
  const auto guild = GameData::Get().guildData;
  const GuildLevelData* row = guild ? Tables().GetGuildLevelData(guild->guildLevel) : nullptr;
  // One test covers both cases, no guild and a level without a row. Either leaves the labels and
  // the tooltip's figures as they were.
  if (!row) return;

  // Widened before the subtraction, so that the product with 1000 below is also worked out in 64
  // bits. With 1456 points in a level from 1000 to 2000, this is 456 and gxpTipMax is 1000.
  gxpTipMin = int64_t{guild->gxp} - row->minGXP;
  gxpTipMax = row->maxGXP - row->minGXP;
  // The tenths are counted in whole numbers: in floats the tenth of 45.6 comes out as 5, and the bar would read 45.5%.
  // A level whose bounds meet would divide by zero; it reads as full.
  const int64_t permille = gxpTipMax > 0 ? gxpTipMin * 1000 / gxpTipMax : 1000;
  // The slider takes the exact share, while the texts are cut to tenths.
  const float share = gxpTipMax > 0 ? static_cast<float>(gxpTipMin) / static_cast<float>(gxpTipMax) : 1;
  // A permille of 456 splits into 45 and 6 and reads "45.6".
  gxpTipPercentage = Format("{0}.{1}", permille / 10, permille % 10);

  uiEffectLevel->StartEffect(false);
  lblGuildLevel->SetText(std::to_string(guild->guildLevel));
  sldGXP->SetValue(share);
  lblGXP->SetText(std::to_string(permille / 10));
  lblGXP2->SetText(Format(".{0}%", permille % 10));
  // The whole number ends where the decimal begins, so the decimal's text has to be set before its
  // width is read. If the decimal ends at 200 and is 30 wide, the whole number ends at 170.
  lblGXP->GetNode().SetLocalPosition(lblGXP2->GetNode().LocalPosition().x - lblGXP2->Width(), 0);
  uiGuildGold->Init(guild->guildGold);
}

void UICurrencyPanel::RefreshMenuBadge() {
  ShowCount(*objBadgeInbox, *lblBadgeInbox, GameData::Get().GetMessageBadgeCount());
  ShowCount(*objBadgeMission, *lblBadgeMission, MissionManager::Instance()->GetTotalMissionReceptibleCount());
  // This badge carries no number, only its presence.
  objBadgeMenu->SetActive(GameData::Get().GetEventBadgeCount() > 0);
}

void UICurrencyPanel::OnClickGXPInfo() {
  // The figures come from the last guild refresh that found a row. Before the first one they are
  // an empty text and two zeros.
  ShowTooltip(GetText("UI_CURRENCY_GXP_INFO", gxpTipPercentage, gxpTipMin, gxpTipMax), ArrowType::TopLeft, -95, true);
}

}  // namespace tambrel
