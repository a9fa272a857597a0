/*
 * Shows the guild's fairies on a turning ring, with the front one's level, abilities, donation and
 * level-up below. RefreshData takes the list from the game state, starts the tasks that build the
 * ring and the page dots, and fills in the details. nowIndex names the front fairy throughout:
 * when a scroll ends on another page, OnCompleteScroll moves it and brings the drawing order,
 * animations, dots and details into line. RefreshDetails keeps the front fairy's records in
 * fairyData, donationData and priceData, from which the labels and the level-up button work. A
 * level-up goes to the server, and its completion refreshes the lobby.
 */
#include "screens/social/ui_guild_fairy.h"

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/app/util.h"
#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/effects/particle_emitter.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_popup_guild_donation.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_page_dot.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr float kNameGap = 5;
constexpr float kReflectTop = 0;
constexpr float kReflectBottom = -0.2f;
constexpr float kReflectAlpha = 0.35f;
constexpr char kActiveAbility[] = "CFD6E8";
constexpr char kInactiveAbilityIcon[] = "ffffff40";
constexpr char kInactiveAbilityText[] = "545558ff";
constexpr char kDonationOn[] = "7f53ef";
constexpr char kDonationOff[] = "515361";
constexpr char kLevelUpOn[] = "7f53ef";
constexpr char kLevelUpOff[] = "434551";
constexpr char kLevelUpTextOn[] = "ffffff";
constexpr char kLevelUpTextOff[] = "25262e";
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Stays silent when the lobby or its audio manager is not there.
void PlayLobbySound(std::string_view name) {
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) lobby->audioManager->PlaySound(name);
}

}  // namespace

DEFINE_COMPONENT(UIGuildFairy) {
  FIELDS(lblDesc, lblDesc2, uiCircleScroll, uiPreviewFairySrc, uiPageDots, lblFairyLevel, lblFairyName, sldExp, lblExp,
         lblAbilityText, sprAbility1, lblAbility1, sprAbility2, lblAbility2, lblFairyDesc);
  FIELDS(textureFace, lblTodayDonationText, lblCardName, lblDonationDesc, btnDonation, sprDonation, lblDonationText,
         lblDonation, objLevelUp, lblPrice, btnLevelUp, sprLevelUp, lblLevelUp, objCompletedLevelUp,
         lblCompletedLevelUp, lblCompletedLevelUp2, uiEffectPlatform, uiEffectEquipped, uiEffectLevelUp);
}

void UIGuildFairy::OnStart() {
  btnDonation->SetDelegateOnClick({this, &UIGuildFairy::OnClickDonation});
  btnLevelUp->SetDelegateOnClick({this, &UIGuildFairy::OnClickLevelUp});
}

void UIGuildFairy::OnDestroy() { uiPreviewFairys.clear(); }

// ---- The ring

void UIGuildFairy::RefreshData() {
  const GameData& data = GameData::Get();
  // Rebuilt in the order of the store's list, so that one index means the same fairy in the names,
  // the previews and the ring's pages.
  fairyResourceNames.clear();
  for (const auto& fairy : data.guildFairyDatas) fairyResourceNames.push_back(fairy->resourceID);
  // Each refresh goes back to the first fairy. The tasks and RefreshDetails below read this index,
  // so it is set before them.
  nowIndex = 0;
  SetCaptions({{lblDesc, "UI_GUILD_FAIRY_DESC"},
               {lblDesc2, "UI_GUILD_FAIRY_DESC2"},
               {lblAbilityText, "UI_GUILD_FAIRY_ABILITY"},
               {lblTodayDonationText, "UI_GUILD_FAIRY_TODAY_DONATION"},
               {lblDonationDesc, "UI_GUILD_FAIRY_DONATION_DESC"},
               {lblDonationText, "UI_GUILD_FAIRY_DONATION"},
               {lblCompletedLevelUp, "UI_GUILD_FAIRY_COMPLETE_LEVEL_UP"},
               {lblCompletedLevelUp2, "UI_GUILD_FAIRY_COMPLETE_LEVEL_UP2"}});
  uiEffectPlatform->Init();
  uiEffectPlatform->StartEffect(true);
  uiEffectEquipped->Init();
  uiEffectEquipped->StartEffect(true);
  uiEffectLevelUp->Init();
  // Both tasks go on over several frames, while the details below are filled at once and do not
  // wait for the previews.
  previewTask.Restart(PreviewProcess());
  pageDotTask.Restart(PageDotProcess());
  RefreshDetails();
}

Task UIGuildFairy::PreviewProcess() {
  uiPreviewFairySrc->SetActive(false);
  const Ref<Node> parent = uiPreviewFairySrc->GetNode().Parent();
  // The pool only grows: a later refresh reuses the previews and clones just those that are
  // lacking.
  while (std::ssize(uiPreviewFairys) < FairyCount()) {
    const Ref<Node> copy = uiPreviewFairySrc->GetNode().Clone(parent, false);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName("UIPreviewGuildFairy: " + std::to_string(uiPreviewFairys.size()));
    uiPreviewFairys.push_back(copy->GetComponent<UIPreviewGuildFairy>());
  }
  co_await NextFrame();

  for (int i = 0; i < std::ssize(uiPreviewFairys); ++i) {
    UIPreviewGuildFairy& preview = *uiPreviewFairys[i];
    preview.GetNode().SetLocalPosition(Vec3(0));
    preview.GetNode().SetLocalScale(Vec3(0));
    // Everything is switched off first, then as many as there are fairies come on: with 5 previews
    // and 3 fairies, the last two stay off.
    preview.Disable();
    if (i < FairyCount()) preview.SetActive(true);
  }
  // The ring starts on nowIndex and reports back through the four handlers; OnCompleteScroll is
  // the one that changes the front fairy.
  uiCircleScroll->Init(nowIndex, {this, &UIGuildFairy::OnStartScoll}, {this, &UIGuildFairy::OnScrolling},
                       {this, &UIGuildFairy::OnCompleteScroll}, {this, &UIGuildFairy::OnFrontContent});
  co_await NextFrame();

  // One fairy a frame.
  for (int i = 0; i < std::ssize(uiPreviewFairys) && i < FairyCount(); ++i) {
    const Ref<UIPreviewGuildFairy> preview = uiPreviewFairys[i];
    if (!preview->IsActiveSelf()) continue;
    preview->LoadPreview(fairyResourceNames[i]);
    co_await NextFrame();
  }
  // After the loading loop, because the sorting, blur and animation are meant for the loaded
  // previews.
  RefreshSortingOrder();
  RefreshSelectAnimation();
}

Task UIGuildFairy::PageDotProcess() {
  // The first dot is the template for the others, so without it there is nothing to clone.
  if (uiPageDots.empty()) co_return;
  const Ref<Node> row = uiPageDots.front()->GetNode().Parent();
  while (std::ssize(uiPageDots) < FairyCount()) {
    // Dot n stands n spacings from the first. Three dots stand at 0, 1 and 2 spacings, and the row
    // is then moved back by 1 to centre them.
    const float x = kDotSpacing * static_cast<float>(uiPageDots.size());
    const Ref<Node> copy = uiPageDots.front()->GetNode().Clone(row);
    copy->SetLocalPosition(Vec3(x, 0, 0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName("UIPageDot: " + std::to_string(uiPageDots.size()));
    uiPageDots.push_back(copy->GetComponent<UIPageDot>());
  }
  co_await NextFrame();

  for (int i = 0; i < std::ssize(uiPageDots); ++i) {
    // Dots beyond the number of fairies stay in the pool, switched off for a later and longer
    // list.
    if (i < FairyCount()) {
      uiPageDots[i]->Init(i);
      uiPageDots[i]->Refresh(nowIndex);
    } else {
      uiPageDots[i]->Disable();
    }
  }
  // Centres the row of dots.
  row->SetLocalPosition(Vec3((static_cast<float>(FairyCount()) * kDotSpacing - kDotSpacing) * -0.5f, 0, 0));
}

// Empty while the previews are not yet cloned or when there are no fairies, so callers test the
// result.
Ref<UIPreviewGuildFairy> UIGuildFairy::FrontPreview() const {
  if (nowIndex < 0 || nowIndex >= std::ssize(uiPreviewFairys)) return {};
  return uiPreviewFairys[nowIndex];
}

void UIGuildFairy::RefreshSortingOrder() {
  for (int i = 0; i < std::ssize(uiPreviewFairys); ++i) {
    UIPreviewGuildFairy& preview = *uiPreviewFairys[i];
    // Switched-off previews are spares of the pool and take no part in the order.
    if (!preview.IsActiveSelf()) continue;
    preview.SetSortingOrder();
    preview.SetReflect(kReflectTop, kReflectBottom, kReflectAlpha);
    preview.SetBlur(uiCircleScroll->GetAngle(i));
  }
  // The equipped effect's "Front" glints stand before the front fairy, the rest behind it.
  const Ref<UIPreviewGuildFairy> front = FrontPreview();
  if (!front) return;
  // Inactive emitters are included, so that glints switched on later already have their place.
  for (const Ref<ParticleEmitter>& particles :
       uiEffectEquipped->GetNode().GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive)) {
    // Read after the loop above has set the orders. If the front fairy spans 10 to 14, the "Front"
    // glints get 15 and the others 10.
    particles->sortingOrder =
        particles->GetNode().Name().find("Front") != std::string::npos ? front->maxOrder + 1 : front->minOrder;
  }
}

void UIGuildFairy::RefreshSelectAnimation() {
  const Ref<UIPreviewGuildFairy> front = FrontPreview();
  if (front && front->IsActiveSelf()) front->StartSelectAnimation();
  for (int i = 0; i < std::ssize(uiPreviewFairys); ++i) {
    // The front fairy gets false and the others true, so this must run again whenever nowIndex
    // changes.
    if (uiPreviewFairys[i]->IsActiveSelf()) uiPreviewFairys[i]->RefreshReflectAnimation(i != nowIndex);
  }
}

void UIGuildFairy::StartDonatedAnimation() {
  if (const Ref<UIPreviewGuildFairy> front = FrontPreview(); front && front->IsActiveSelf()) {
    front->StartDonatedAnimation();
  }
}

void UIGuildFairy::OnCompleteScroll() {
  const int page = uiCircleScroll->GetNowPage();
  // A scroll that falls back to the same page changes nothing, so the select animation does not
  // play again.
  if (page == nowIndex) return;
  // Set before the calls below, which all work from it.
  nowIndex = page;
  RefreshSortingOrder();
  RefreshSelectAnimation();
  // Restart ends a dot task still waiting for its frame, so that two do not mark dots at the same
  // time.
  pageDotTask.Restart(PageDotProcess());
  RefreshDetails();
}

void UIGuildFairy::OnFrontContent() { PlayLobbySound("SFX_STAGE_SELECT"); }

// ---- The front fairy

void UIGuildFairy::RefreshDetails() {
  const GameData& data = GameData::Get();
  fairyData = data.GetGuildFairyData(nowIndex);
  // Cleared before the lookup, so that an index without a fairy does not leave the previous one's
  // price and donation to the buttons.
  donationData = nullptr;
  priceData.reset();
  if (fairyData) {
    donationData = data.GetGuildFairyDonationData(fairyData->cardID);
    // The price goes by the present level. A level without a row leaves priceData empty, and the
    // level-up button then does nothing.
    if (const GuildFairyLevelUpData* row = Tables().GetGuildFairyLevelUpData(fairyData->level)) {
      priceData = row->priceData;
    }
    RefreshFairyDetail();
  }
  RefreshDonation();
  RefreshLevelUp();
}

void UIGuildFairy::RefreshFairyDetail() {
  // Needs fairyData to be set; RefreshDetails tests it before calling.
  const GuildFairyData& fairy = *fairyData;
  lblFairyLevel->SetText(Format("Lv.{0}", fairy.level));
  lblFairyName->SetText(UIUtil::GetNpcNameText(fairy.resourceID));
  lblFairyName->fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  const Vec3 level = lblFairyLevel->GetNode().LocalPosition();
  // The level's text has to be set by now, since its width places the name: a level at x 10 and 60
  // wide puts the name at 75.
  lblFairyName->GetNode().SetLocalPosition({level.x + lblFairyLevel->Width() + kNameGap, level.y, level.z});
  lblFairyDesc->SetText(GetText(Format("UI_GUILD_FAIRY_DESC_{0}", fairy.resourceID)));

  // At the top level there is no next step to measure against, so the bar is full and the label
  // gives only the count, such as "x7".
  if (fairy.IsCompletedLevelUp()) {
    sldExp->SetValue(1);
    lblExp->SetText(Format("x{0}", fairy.exp));
  } else {
    const int need = fairy.GetLevelUpRequireCardCount();
    // 15 of 20 cards fill the bar to 0.75. A need of 0 counts as full and avoids the division by
    // zero.
    sldExp->SetValue(need > 0 ? static_cast<float>(fairy.exp) / static_cast<float>(need) : 1);
    lblExp->SetText(Format("{0}/{1}", fairy.exp, need));
  }

  const std::span<const AbilityData> abilities = fairy.GetAbilityDatas();
  if (abilities.empty()) return;
  // A fairy at level 0 still lists its abilities, but dimmed.
  const bool isActive = fairy.level > 0;
  const Color icon = Util::HexToColor(isActive ? kActiveAbility : kInactiveAbilityIcon);
  const Color text = Util::HexToColor(isActive ? kActiveAbility : kInactiveAbilityText);
  const std::pair<Ref<Image>, Ref<Label>> rows[] = {{sprAbility1, lblAbility1}, {sprAbility2, lblAbility2}};
  // There are two rows, so a third ability would not be shown.
  for (std::size_t i = 0; i < std::size(rows) && i < abilities.size(); ++i) {
    const auto& [sprite, label] = rows[i];
    sprite->SetSprite(UIUtil::GetAbilityIconSpriteName(abilities[i].key));
    label->SetText(GetDesc(abilities[i], fairy.level));
    sprite->color = icon;
    label->color = text;
  }
}

void UIGuildFairy::RefreshDonation() {
  if (!donationData) return;
  const GuildFairyDonationData& donation = *donationData;
  // One answer drives both the button and its colours, so the two cannot disagree.
  const bool isPossible = donation.IsPossibleDonate();
  btnDonation->SetButtonEnabled(isPossible);
  const Color color = Util::HexToColor(isPossible ? kDonationOn : kDonationOff);
  sprDonation->color = color;
  lblDonationText->color = color;
  lblDonation->color = color;
  // The face and the name are looked up under the card's ID with this ending, not under the bare
  // ID.
  const std::string card = donation.cardID + "_C1";
  textureFace->texture = ResourceManager::GetFaceImage(card);
  lblCardName->SetText(UIUtil::GetObjectNameText(card));
  lblDonation->SetText(
      Format("({0}/{1})", donation.donationCardCount, GuildFairyDonationData::MAX_DAILY_DONATION_COUNT));
}

void UIGuildFairy::RefreshLevelUp() {
  if (!fairyData) return;
  const GuildFairyData& fairy = *fairyData;
  // The finished fairy swaps the whole block for the completed one, so the price and the
  // conditions below do not matter to it.
  if (fairy.IsCompletedLevelUp()) {
    objLevelUp->SetActive(false);
    objCompletedLevelUp->SetActive(true);
    return;
  }
  objLevelUp->SetActive(true);
  objCompletedLevelUp->SetActive(false);
  if (priceData) lblPrice->SetText(Util::GetCommaString(priceData->priceValue));

  const bool hasCards = fairy.exp >= fairy.GetLevelUpRequireCardCount();
  const std::shared_ptr<GuildData>& guild = GameData::Get().guildData;
  // Strictly below: with the guild at level 3, a fairy at 2 may rise to 3, and one at 3 has to
  // wait for the guild. Without a guild this is false.
  const bool isBelowGuild = guild && fairy.level < guild->guildLevel;
  const bool isEnabled = hasCards && isBelowGuild;
  btnLevelUp->SetButtonEnabled(isEnabled);
  sprLevelUp->color = Util::HexToColor(isEnabled ? kLevelUpOn : kLevelUpOff);
  lblLevelUp->color = Util::HexToColor(isEnabled ? kLevelUpTextOn : kLevelUpTextOff);
  // The guild's level is named as the obstacle only when the cards suffice. While cards are
  // lacking, the usual caption stays on the dimmed button.
  lblLevelUp->SetText(
      GetText(hasCards && !isBelowGuild ? "UI_GUILD_FAIRY_LOW_GUILD_LEVEL" : "UI_GUILD_FAIRY_LEVEL_UP"));
}

// ---- Buttons

void UIGuildFairy::OnClickDonation() {
  // While the ring turns, nowIndex is still the fairy that was in front before, so the popup would
  // open for the wrong one.
  if (uiCircleScroll->IsScrolling()) return;
  const int left = GameData::Get().GetDonationLimitLeftSec();
  // Less than a second left counts as no limit, and the popup opens for the front fairy.
  if (left < 1) {
    UIPopupGuildDonation::Instance()->Open(nowIndex);
    return;
  }
  // 9045 seconds left give 2 hours and 30 minutes; the odd 45 seconds are dropped.
  const int hours = left % kSecondsPerDay / kSecondsPerHour;
  const int minutes = left % kSecondsPerHour / kSecondsPerMinute;
  UISystemPopup::Instance()->Open(GetText("UI_GUILD_FAIRY_DONATION_LIMIT", hours, minutes));
}

void UIGuildFairy::OnClickLevelUp() {
  // Both are dereferenced below, and either may be empty after RefreshDetails.
  if (!fairyData || !priceData) return;
  const GameData& data = GameData::Get();
  const std::shared_ptr<GuildData>& guild = data.guildData;
  const std::shared_ptr<GuildMemberData> me =
      guild ? guild->GetGuildMemberData(WebServer::Instance()->UserID()) : nullptr;
  // No guild, no record of the player among its members and no right to level up all end in the
  // same notice.
  if (!me || !me->HaveFairyLevelUpAuthority()) {
    UISystemPopup::Instance()->Open(GetText("UI_GUILD_FAIRY_NO_AUTHORITY"));
    return;
  }
  // guild is not null here, because me could only be found through it. Gold equal to the price is
  // enough.
  if (guild->guildGold < priceData->priceValue) {
    UISystemPopup::Instance()->Open(GetText("UI_GUILD_MISSION_NOT_ENOUGH_GUILD_GOLD"));
    return;
  }
  // Neither the level nor the gold is changed here; the screen follows only after OnLevelUp is
  // called.
  WebServer::Instance()->SendLevelUpFairy(fairyData->fairyIndex, priceData->priceData,
                                          {this, &UIGuildFairy::OnLevelUp});
}

void UIGuildFairy::OnLevelUp() {
  // The lobby may be gone by the time the answer comes, hence the test.
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  uiEffectLevelUp->StartEffect(true);
  PlayLobbySound("SFX_COMMON_LEVELUP");
}

}  // namespace tambrel
