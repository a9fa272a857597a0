/*
 * Runs one popup in two modes: founding a guild and editing the settings of an existing one. Both
 * entry points go through OpenCommon, then show the panels of their mode and load joinType and
 * requireLevel, which the paging buttons change within limits. Founding carries a price and no
 * guild, while editing carries a guild and no price; the send methods test those fields before
 * they act. Founding also builds an icon picker and centres a random icon a frame later, and the
 * centred icon's index is what the request sends.
 */
#include "screens/social/ui_popup_guild_setting.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/random.h"
#include "engine/text/markup.h"
#include "engine/widgets/center_on_child.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_guild_icon.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "screens/social/ui_popup_guild_search.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_page_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;
using TextDataManager::GetText;

constexpr char kPageEnabled[] = "9B73FF";
constexpr char kPageDisabled[] = "BCBEC0";

}  // namespace

DEFINE_COMPONENT(UIPopupGuildSetting) {
  FIELDS(lblTitle, lblGuildNameText, lblGuildDescText, lblJoinTypeText, lblRequireLevelText, pnlGuildIconSetting,
         sprGuildIcon, pnlGuildIconFoundation, uiScrollView, uiCustomGrid, uiCenterOnChild, guildIconSrc, lblGuildName,
         inputGuildName, inputGuildDesc, lblGuildNameDefault, lblGuildDescDefault);
  FIELDS(lblJoinType, btnJoinTypePrev, btnJoinTypeNext, lblRequireLevel, btnRequireLevelPrev, btnRequireLevelNext,
         guildFoundation, sprFoundationPrice, lblFoundationPrice, btnFoundation, lblFoundationText, guildSave, btnSave,
         lblSaveText);
}

void UIPopupGuildSetting::OnStart() {
  Base::OnStart();
  btnJoinTypePrev->SetDelegateOnClick({this, [this] {
                                         // Clamped as well as greyed out by RefreshJoinType, so a
                                         // press at the end of the range changes nothing: at 0,
                                         // max(-1, 0) stays 0.
                                         joinType = std::max(joinType - 1, 0);
                                         RefreshJoinType();
                                       }});
  btnJoinTypeNext->SetDelegateOnClick({this, [this] {
                                         joinType = std::min(joinType + 1, maxJoinType);
                                         RefreshJoinType();
                                       }});
  btnRequireLevelPrev->SetDelegateOnClick({this, [this] {
                                             requireLevel = std::max(requireLevel - 1, REQUIRE_LEVEL_MIN);
                                             RefreshRequireLevel();
                                           }});
  btnRequireLevelNext->SetDelegateOnClick({this, [this] {
                                             // With a player at level 25 the value stops there, as
                                             // min(26, 25) is 25.
                                             requireLevel = std::min(requireLevel + 1, maxLevel);
                                             RefreshRequireLevel();
                                           }});
  inputGuildName->onChange.Add({this, &UIPopupGuildSetting::RefreshHints});
  inputGuildDesc->onChange.Add({this, &UIPopupGuildSetting::RefreshHints});
  // Keeps guildIconIndex in step with the icon the player scrolls to the middle.
  uiCenterOnChild->onCenter = {this, &UIPopupGuildSetting::OnCenterIcon};
  btnFoundation->SetDelegateOnClick({this, &UIPopupGuildSetting::OnClickFoundation});
  btnSave->SetDelegateOnClick({this, &UIPopupGuildSetting::OnClickSave});
}

void UIPopupGuildSetting::OnDestroy() {
  guildIconList.clear();
  guildData = nullptr;
  Base::OnDestroy();
}

// ---- Opening

void UIPopupGuildSetting::OpenCommon() {
  Base::Open();
  // Before the rows are first shown, which may come before the popup has started.
  for (const Ref<UIPageButton>& button : {btnJoinTypePrev, btnJoinTypeNext, btnRequireLevelPrev, btnRequireLevelNext}) {
    button->Init(kPageEnabled, kPageDisabled);
  }
  // Join types run from 0 to this value, so the row offers two choices.
  maxJoinType = 1;
  // A guild cannot be made to ask for more than the player's own level through the buttons. The
  // lower bound keeps the range valid if the level is still below the minimum.
  maxLevel = std::max(GameData::Get().level, REQUIRE_LEVEL_MIN);
  RefreshTexts();
}

void UIPopupGuildSetting::OpenGuildFoundation() {
  OpenCommon();
  lblTitle->SetText(GetText("POPUP_GUILD_SETTING_CREATE_TITLE"));
  // May be empty. The label then shows x0, and OnClickFoundation does not offer the confirmation.
  guildPriceData = GameData::Get().GetGuildPriceData();
  // Clearing the guild marks the founding mode and makes OnClickSave do nothing.
  guildData = nullptr;
  joinType = GuildData::kJoinOpen;
  requireLevel = REQUIRE_LEVEL_MIN;
  // Both rows are redrawn after their values are set, since the refreshes also decide which arrows
  // are enabled.
  RefreshJoinType();
  RefreshRequireLevel();

  pnlGuildIconFoundation->SetActive(true);
  // Switches the frame together with the input, and must be on before the name hint can show,
  // because RefreshHints tests this node.
  NameField().SetActive(true);
  guildFoundation->SetActive(true);
  pnlGuildIconSetting->SetActive(false);
  lblGuildName->SetActive(false);
  guildSave->SetActive(false);
  MakeIconList();

  lblFoundationPrice->SetText(Format("x{0}", guildPriceData ? guildPriceData->priceValue : 0));
  ClearName();
  ClearDesc();
}

// Takes over the caller's pointer and loads the guild's current values into the controls. With a
// null guild only the common part and the title are set, and saving is ignored.
void UIPopupGuildSetting::OpenGuildSetting(std::shared_ptr<GuildData> guild) {
  OpenCommon();
  lblTitle->SetText(GetText("POPUP_GUILD_SETTING_TITLE"));
  // Without a price SendCreateGuild returns early, so a founding confirmation left over from
  // before cannot create a guild in this mode.
  guildPriceData.reset();
  guildData = std::move(guild);
  if (!guildData) return;
  // The name and the mark are shown, never edited.
  sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(guildData->guildIcon));
  pnlGuildIconSetting->SetActive(true);
  pnlGuildIconFoundation->SetActive(false);
  NameField().SetActive(false);
  guildFoundation->SetActive(false);
  lblGuildName->SetActive(true);
  guildSave->SetActive(true);
  joinType = guildData->joinType;
  requireLevel = guildData->requireLevel;
  // Applies the length and line limits before the stored text goes in. It also turns the
  // description hint on, which is why the hints are hidden after it.
  ClearDesc();
  lblGuildNameDefault->SetActive(false);
  lblGuildDescDefault->SetActive(false);
  // The label reads mark-up, so the name is escaped. The description below goes in raw, because
  // the input's text is what gets saved and escape characters would end up in it.
  lblGuildName->SetText(EscapeMarkup(guildData->guildName));
  inputGuildDesc->SetValue(guildData->guildDesc);
  RefreshJoinType();
  RefreshRequireLevel();
}

void UIPopupGuildSetting::RefreshTexts() {
  SetCaptions({{lblGuildNameText, "POPUP_GUILD_SETTING_GUILD_NAME"},
               {lblGuildDescText, "POPUP_GUILD_SETTING_GUILD_DESC"},
               {lblJoinTypeText, "POPUP_GUILD_SETTING_JOIN_TYPE"},
               {lblRequireLevelText, "POPUP_GUILD_SETTING_REQUIRE_LEVEL"},
               {lblGuildNameDefault, "POPUP_GUILD_SETTING_NAME_INPUT"},
               {lblGuildDescDefault, "POPUP_GUILD_SETTING_DESC_INPUT"},
               {lblFoundationText, "POPUP_GUILD_SETTING_CREATE"},
               {lblSaveText, "POPUP_GUILD_SETTING_SAVE"}});
}

// ---- The two rows of choices

void UIPopupGuildSetting::RefreshJoinType() {
  // The value forms the text key: joinType 1 looks up TEXT_GUILD_JOIN_TYPE_1. A higher maxJoinType
  // therefore needs a text for each added value.
  lblJoinType->SetText(GetText(Format("TEXT_GUILD_JOIN_TYPE_{0}", joinType)));
  btnJoinTypePrev->RefreshEnable(joinType > 0);
  btnJoinTypeNext->RefreshEnable(joinType < maxJoinType);
}

void UIPopupGuildSetting::RefreshRequireLevel() {
  // The minimum level bars nobody, so level 1 shows the text of join type 0 in place of a number,
  // while level 7 shows as 7.
  lblRequireLevel->SetText(requireLevel == REQUIRE_LEVEL_MIN ? GetText("TEXT_GUILD_JOIN_TYPE_0")
                                                             : std::to_string(requireLevel));
  btnRequireLevelPrev->RefreshEnable(requireLevel > REQUIRE_LEVEL_MIN);
  btnRequireLevelNext->RefreshEnable(requireLevel < maxLevel);
}

// ---- The fields

// The name's input with the frame around it.
Node& UIPopupGuildSetting::NameField() const {
  // An input without a parent stands in for its own frame, so callers always get a node to switch.
  const Ref<Node> frame = inputGuildName->GetNode().Parent();
  return frame ? *frame : inputGuildName->GetNode();
}

void UIPopupGuildSetting::ClearName() {
  inputGuildName->characterLimit = kNameLimit;
  inputGuildName->maxLines = 1;
  inputGuildName->SetValue("");
  lblGuildNameDefault->SetActive(true);
}

// A description may break its line once.
void UIPopupGuildSetting::ClearDesc() {
  // The limits are set anew at each clearing, before the value, so they hold for whatever is
  // entered next.
  inputGuildDesc->characterLimit = kDescLimit;
  inputGuildDesc->maxLines = kDescLines;
  inputGuildDesc->newlines = true;
  inputGuildDesc->SetValue("");
  lblGuildDescDefault->SetActive(true);
}

// Editing fills the description, which reports a change while the name has no field to hint at.
void UIPopupGuildSetting::RefreshHints() {
  lblGuildNameDefault->SetActive(NameField().IsActiveSelf() && inputGuildName->Value().empty());
  lblGuildDescDefault->SetActive(inputGuildDesc->Value().empty());
}

// ---- The mark picker

void UIPopupGuildSetting::MakeIconList() {
  // The source icon serves as a mould for the copies and is not one of the choices.
  guildIconSrc->SetActive(false);
  const Ref<Node> parent = guildIconSrc->GetNode().Parent();
  // Adds just the icons still lacking, so a second opening reuses the first one's copies. An
  // icon's place in guildIconList is also its icon number, so the order must not change.
  while (std::ssize(guildIconList) < GuildData::GUILD_ICON_TOTAL_COUNT) {
    const Ref<Node> copy = guildIconSrc->GetNode().Clone(parent);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName("UIContentGuildIcon: " + std::to_string(guildIconList.size()));
    guildIconList.push_back(copy->GetComponent<UIContentGuildIcon>());
  }
  // Runs over reused icons too, giving each its number again.
  for (int i = 0; i < std::ssize(guildIconList); ++i) guildIconList[i]->RefreshData(i);
  // The grid is laid out before the scroll position is reset and before a random icon is centred,
  // as both depend on where the icons lie.
  uiCustomGrid->Reposition();
  uiScrollView->ResetPosition();
  centerRandomIcon.Restart(CenterRandomIcon());
}

Task UIPopupGuildSetting::CenterRandomIcon() {
  // Gives the new icons a frame to settle before one is centred. Until then guildIconIndex keeps
  // its earlier value.
  co_await NextFrame();
  if (guildIconList.empty()) co_return;
  // The result is used directly as an index, so this relies on the upper bound being excluded:
  // with 20 icons it must lie in 0 to 19.
  guildIconIndex = Random::Range(0, static_cast<int>(guildIconList.size()));
  uiCenterOnChild->CenterOn(guildIconList[guildIconIndex]->GetNode());
  // Marks the icon at once, without waiting for the centring to report back.
  guildIconList[guildIconIndex]->SetCenter(true);
}

// Finds the centred row by comparing node addresses and unmarks the rest. If the node belongs to
// none of the icons, guildIconIndex keeps its last value.
void UIPopupGuildSetting::OnCenterIcon(Ref<Node> row) {
  for (int i = 0; i < std::ssize(guildIconList); ++i) {
    const bool isCentered = &guildIconList[i]->GetNode() == row.Get();
    if (isCentered) guildIconIndex = i;
    guildIconList[i]->SetCenter(isCentered);
  }
}

// ---- Founding

void UIPopupGuildSetting::OnClickFoundation() {
  const Ref<UISystemPopup> popup = UISystemPopup::Instance();
  const std::string name = inputGuildName->Value();
  if (name.empty()) return popup->Open(GetText("POPUP_GUILD_SETTING_EMPTY_GUILD_NAME"));
  if (inputGuildDesc->Value().empty()) return popup->Open(GetText("POPUP_GUILD_SETTING_EMPTY_GUILD_DESC"));
  if (!Util::IsValidNickname(name)) {
    // Names the offending part when it can be found, and falls back to a general message when it
    // is empty. The part is the player's own input, so it is escaped before it enters the text.
    const std::string invalid = Util::GetInvalidNickname(name);
    const std::string text =
        invalid.empty() ? GetText("UI_INVALID_INPUT_UNKNOWN") : GetText("UI_INVALID_INPUT", EscapeMarkup(invalid));
    // The name is cleared through the message's callback, while the other invalid-word check below
    // leaves it in place.
    return popup->Open(text, {this, &UIPopupGuildSetting::ClearName});
  }
  if (TextDataManager::IsEqualInvalidWords(name)) return popup->Open(GetSystemText("UI_INVALID_INPUT_UNKNOWN"));
  if (guildPriceData && GameData::Get().IsEnoughPrice(*guildPriceData)) {
    // The empty callback makes declining do nothing; accepting leads to SendCreateGuild.
    return popup->Open(GetText("POPUP_GUILD_SETTING_CONFIRM", EscapeMarkup(name)), {},
                       {this, &UIPopupGuildSetting::SendCreateGuild});
  }
  // Reached when there is no price or the player cannot pay it: both popups close and no request
  // goes out.
  CloseWithSearch();
}

// Reads the fields at the moment of confirming, not when the button was pressed. The price is
// tested again because it may have been reset in between.
void UIPopupGuildSetting::SendCreateGuild() {
  if (!guildPriceData) return;
  WebServer::Instance()->SendRequestCreateGuild(
      Util::ConvertSafeString(inputGuildName->Value()), Util::ConvertSafeString(inputGuildDesc->Value()),
      GuildData::GetGuildIconString(guildIconIndex), GuildData::GetJoinTypeString(joinType), requireLevel,
      guildPriceData->priceData, {this, &UIPopupGuildSetting::OnCreatedGuild});
}

// Closes the popups before touching the lobby, so they are gone even when there is no lobby to
// move to.
void UIPopupGuildSetting::OnCreatedGuild() {
  CloseWithSearch();
  const Ref<Lobby> lobby = Lobby::Instance();
  if (!lobby) return;
  if (lobby->uiGuildChatPanel) lobby->uiGuildChatPanel->RefreshStatus(UIGuildChatPanel::Status::Show);
  lobby->GoGuild();
}

void UIPopupGuildSetting::CloseWithSearch() {
  Close();
  // Founding is reached from the search popup, which would otherwise remain open underneath.
  if (const Ref<UIPopupGuildSearch> search = InstanceSlot<UIPopupGuildSearch>()) search->Close();
}

// ---- Saving

void UIPopupGuildSetting::OnClickSave() {
  if (!guildData) return;
  const std::string desc = inputGuildDesc->Value();
  // An empty description is refused here as it is in founding, so the stored one cannot be blanked
  // by saving.
  if (desc.empty()) return UISystemPopup::Instance()->Open(GetText("POPUP_GUILD_SETTING_EMPTY_GUILD_DESC"));
  // Sends the description, join type and level; the name and icon are not part of the request.
  WebServer::Instance()->SendRequestChangeGuildInfo(guildData->guildID, desc, GuildData::GetJoinTypeString(joinType),
                                                    requireLevel, {this, [this] {
                                                                     // Closing waits for the reply, so the popup and its
                                                                     // input stay in place while the request is under
                                                                     // way.
                                                                     Close();
                                                                     if (const Ref<Lobby> lobby = Lobby::Instance()) {
                                                                       lobby->RefreshMenuDatas();
                                                                     }
                                                                   }});
}

}  // namespace tambrel
