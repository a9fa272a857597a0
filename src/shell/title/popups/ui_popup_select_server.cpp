/*
 * Lets the player pick one of two servers and applies the choice only on OK. Clicking a row
 * changes serverType and repaints both rows, but GameOptions is left alone until OnClickChange.
 * The rows also show the account found in each server's local backup file, which is read again
 * whenever the popup opens.
 */
#include "shell/title/popups/ui_popup_select_server.h"

#include <string_view>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "shell/title/account_summary.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

using GameOptions::eServerType;
using TextDataManager::GetSystemText;

// The check mark is tinted, not hidden: white on the selected row and pale green on the other.
void PaintRow(bool isSelected, Widget& background, Label& name, Label& account, Widget& check) {
  background.color = Color::FromRgb(isSelected ? 0xFFFFFF : 0x2DBB28);
  name.color = Color::FromRgb(isSelected ? 0x474A5B : 0xFFFFFF);
  account.color = Color::FromRgb(isSelected ? 0x3FA1ED : 0xB6DFB5);
  check.color = Color::FromRgb(isSelected ? 0xFFFFFF : 0x96DD94);
}

void FillRow(std::string_view nameKey, std::string_view backupFile, Label& name, Label& account) {
  const auto backup = GameData::LoadLocalAccountData(backupFile);
  name.SetText(GetSystemText(nameKey));
  // With a backup the name moves up to 14.7 to leave room for the account line; without one it
  // sits at 0 and the account line is empty.
  name.GetNode().SetLocalPosition(-130.6f, backup ? 14.7f : 0);
  account.SetText(AccountSummary(backup));
}

}  // namespace

DEFINE_COMPONENT(UIPopupSelectServer) {
  FIELDS(lblTitle, btnClose, btnCancle, btnChange, lblCancle, lblChange);
  FIELDS(tgServerJA, lblServerNameJA, lblNickNameRankJA, sprServerBackgruondJA, sprServerCheckJA);
  FIELDS(tgServerEN, lblServerNameEN, lblNickNameRankEN, sprServerBackgruondEN, sprServerCheckEN);
}

void UIPopupSelectServer::OnStart() {
  btnClose->SetDelegateOnClick({this, &UIPopupSelectServer::OnClickClose});
  btnCancle->SetDelegateOnClick({this, &UIPopupSelectServer::OnClickClose});
  btnChange->SetDelegateOnClick({this, &UIPopupSelectServer::OnClickChange});
  tgServerJA->SetDelegateOnClick({this, [this] { RefreshServerList(eServerType::JA); }});
  tgServerEN->SetDelegateOnClick({this, [this] { RefreshServerList(eServerType::EN); }});
}

void UIPopupSelectServer::Open() {
  // Starts from the server in use, so a choice that was cancelled last time is forgotten.
  RefreshServerList(GameOptions::GetServerType());
  RefreshTextDatas();
  SetActive(true);
}

void UIPopupSelectServer::RefreshServerList(eServerType type) {
  serverType = type;
  RefreshTabs();
}

void UIPopupSelectServer::RefreshTabs() {
  // Both toggles are set from serverType, so at most one is meant to be on.
  tgServerJA->SetToggle(serverType == eServerType::JA);
  tgServerEN->SetToggle(serverType == eServerType::EN);
  // For a server type that is neither JA nor EN no row is selected, and the rows keep the colours
  // that they had.
  if (!tgServerJA->IsOn() && !tgServerEN->IsOn()) return;
  PaintRow(tgServerJA->IsOn(), *sprServerBackgruondJA, *lblServerNameJA, *lblNickNameRankJA, *sprServerCheckJA);
  PaintRow(tgServerEN->IsOn(), *sprServerBackgruondEN, *lblServerNameEN, *lblNickNameRankEN, *sprServerCheckEN);
}

void UIPopupSelectServer::RefreshTextDatas() {
  lblCancle->SetText(GetSystemText("TEXT_COMMON_CANCEL"));
  lblChange->SetText(GetSystemText("TEXT_COMMON_OK"));
  lblTitle->SetText(GetSystemText("TEXT_TITLE_SERVER_SELECT"));
  FillRow("TEXT_TITLE_SERVER_NAME_JA", GameData::kAccountFileJa, *lblServerNameJA, *lblNickNameRankJA);
  FillRow("TEXT_TITLE_SERVER_NAME_EN", GameData::kAccountFileEn, *lblServerNameEN, *lblNickNameRankEN);
}

void UIPopupSelectServer::OnClickChange() {
  // Choosing the server already in use just closes the popup, so the server type is not set again
  // for nothing.
  if (serverType == GameOptions::GetServerType()) return OnClickClose();
  GameOptions::SetServerType(serverType, true);
}

}  // namespace tambrel
