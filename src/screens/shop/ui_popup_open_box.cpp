/*
 * Plays the opening of a box as a chain of tasks. Open compares the balances with the latest
 * changes; if the box gave currency it prepares the kicks and drops the box, otherwise it goes
 * straight to the card popup. Once the box has landed, a tap uses up one entry of kickCoinDatas,
 * and the last one starts ZoomProcess, which in turn launches FullOpenProcess. That slides this
 * popup away and hands the cards to UIGlobalOpenCard, whose callback finally closes it.
 */
#include "screens/shop/ui_popup_open_box.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/app/math_datas.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/shop_previews.h"
#include "screens/shop/ui_global_open_card.h"
#include "ui/box/kick_split.h"
#include "ui/box/ui_bounce_coin_maker.h"
#include "ui/box/ui_box_animation.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/grow_pool.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

using MathDatas::easeIn;
using MathDatas::easeInOut;
using MathDatas::easeOut;
using TextDataManager::GetText;

// How each kind of box is named and what it stands before.
struct BoxLook {
  BoxType type;
  // An empty key clears the label. A "{0}" in the key is filled in for the championship box alone,
  // with the current league.
  std::string_view nameKey;
  // Index into backgroundAtlases, which the template sets; SetLook leaves the current atlas in
  // place when the index lies past its end.
  int atlas;
  std::string_view background;
};

// The event and boss rows carry no name because OpenMissionEventBox writes one from the mission's
// code after Open has run.
constexpr BoxLook kLooks[] = {
    {BoxType::Shop, "POPUP_OPEN_BOX_SHOP_BOX_NAME", 0, "bg_openbox_2"},
    {BoxType::Shop2, "POPUP_OPEN_BOX_SHOP2_BOX_NAME", 1, "bg_openbox_3"},
    {BoxType::Special, "POPUP_OPEN_BOX_SPECIAL_BOX_NAME", 0, "bg_openbox_2"},
    {BoxType::Championship, "POPUP_OPEN_BOX_CHAMPIONSHIP_BOX_NAME_{0}", 0, "bg_openbox"},
    {BoxType::Event1, "", 0, "bg_openbox_2"},
    {BoxType::Event2, "", 0, "bg_openbox_2"},
    {BoxType::Event3, "", 0, "bg_openbox_2"},
    {BoxType::Event5, "", 0, "bg_openbox_2"},
    {BoxType::Boss, "", 0, "bg_openbox_2"},
    {BoxType::Challenge, "POPUP_OPEN_BOX_CHALLENGE_BOX_NAME", 0, "bg_openbox_2"},
    {BoxType::Equipment, "POPUP_OPEN_BOX_EQUIPMENT_BOX_NAME", 0, "bg_openbox_2"},
};

// The box of an event mission, by its code; any other code opens as a shop box.
struct MissionBox {
  std::string_view code;
  BoxType type;
};

constexpr MissionBox kMissionBoxes[] = {
    {"EVENTBOX1", BoxType::Event1}, {"EVENTBOX2", BoxType::Event2}, {"EVENTBOX9", BoxType::Event3},
    {"EVENTBOX5", BoxType::Event5}, {"BOSSBOX", BoxType::Boss},     {"WELCOMEBOX1", BoxType::Shop2},
};

// The character's renderers lie above the background and below the box.
constexpr int kFirstPreviewSortingOrder = 2;
// How far the popup's root node travels along y while the box opens.
constexpr float kSlideDistance = -3200;

// The kicks and the opening are heard through the system's player, wherever the box is opened.
void PlaySound(std::string_view name) { SystemPopupManager::Instance()->audioManager->PlaySound(name); }

}  // namespace

DEFINE_COMPONENT(UIPopupOpenBox) {
  FIELDS(sprBackground, uiPreview, lblBoxName, lblTap, uiBoxAnimation, btnBox, objTap, coinMakerSrc, boxEff, skyEff,
         kickEff, backgroundAtlases, option, dropBoxStartY, dropBoxSec);
}

void UIPopupOpenBox::OnStart() {
  Base::OnStart();
  btnBox->SetDelegateOnClick({this, &UIPopupOpenBox::OnClickBox});
  btnBox->MuteButtonSound();
}

void UIPopupOpenBox::Open(BoxType boxType, const std::vector<std::shared_ptr<OpenBoxResultData>>& results,
                          const PriceData* price) {
  GameData& data = GameData::Get();
  int fromCards = 0;
  // Crystals that come with the cards must not count as the box's own. If the balance rose by 50
  // and the cards account for 30, the box gave 20; if they account for all 50, crystals alone do
  // not bring on the kicks.
  for (const auto& result : results) fromCards += result->crystalCount;
  const bool showsCurrency = data.isChangedCurrency &&
                             (data.changed_Gold > 0 || data.changed_Ruby > 0 || data.changed_Crystal - fromCards > 0);
  // Nothing to show: the lobby stays as it is.
  if (results.empty() && !showsCurrency) {
    data.openBoxResultDatas.clear();
    return;
  }

  Base::Open();
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyPopup();
  // FullOpenProcess leaves the root at kSlideDistance, so a second opening would start out of
  // place without this.
  GetNode().SetLocalPosition(Vec3(0));

  resultDatas = results;
  // Kept by value, because it is needed again when the cards come out, long after this call has
  // returned.
  priceData = price ? std::optional(*price) : std::nullopt;
  data.openBoxResultDatas.clear();

  crystalFromCard = fromCards;
  crystalFromBox = data.changed_Crystal - crystalFromCard;

  // Cards without currency leave nothing to kick out, so the staging is skipped. No completion
  // callback is passed, as this popup is already closed by then.
  if (!showsCurrency) {
    Close();
    UIGlobalOpenCard::Instance()->Open(resultDatas, priceData ? &*priceData : nullptr, false, {});
    return;
  }

  // The balances in GameData already include the gains, so the earlier ones are found by
  // subtraction: 500 gold after a gain of 120 means 380 before. The first kick hands them to the
  // currency display.
  beforeExp = data.exp - data.changed_Exp;
  beforeRuby = data.ruby - data.changed_Ruby;
  beforeGold = data.gold - data.changed_Gold;
  beforeCrystal = data.crystal - data.changed_Crystal;

  // The card faces are drawn as the box falls, so that they are ready when it opens.
  preparingCards.Restart(UIGlobalOpenCard::Instance()->InitProcess(resultDatas));

  // Takes crystalFromBox rather than the whole change, so that the cards' crystals are not kicked
  // out as coins. The number of entries is the number of taps needed.
  kickCoinDatas = MakeKickCoinDatas(data.changed_Gold, data.changed_Ruby, crystalFromBox);
  totalStep = static_cast<int>(kickCoinDatas.size());
  kickStep = 0;
  totalAcquireCoinCount = 0;
  for (const KickCoinData& kick : kickCoinDatas) totalAcquireCoinCount += kick.totalCoinCount;
  makingCoins.Restart(InitBounceCoinMakersProcess());

  lblTap->SetText(GetText("POPUP_OPEN_BOX_TAP"));
  SetLook(boxType);

  uiBoxAnimation->Init(boxType);
  uiPreview->LoadPreview(data.CurPlaySetting().character);
  uiPreview->SetSortingOrder(kFirstPreviewSortingOrder, false);
  for (const Ref<UIEffect>& effect : {boxEff, skyEff, kickEff}) effect->Init();

  // The tap hint and the button stay off until DropBoxProcess has landed the box, so no kick can
  // come during the fall.
  objTap->SetActive(false);
  btnBox->SetActive(false);
  uiBoxAnimation->StartAnimation("idle", true);
  staging.Restart(DropBoxProcess());
}

void UIPopupOpenBox::OpenMissionEventBox(const MissionEventData& missionEventData,
                                         const std::vector<std::shared_ptr<OpenBoxResultData>>& results) {
  const auto box = std::ranges::find(kMissionBoxes, std::string_view(missionEventData.box), &MissionBox::code);
  Open(box == std::end(kMissionBoxes) ? BoxType::Shop : box->type, results, nullptr);
  // Has to follow Open, since SetLook sets this label there and would overwrite the name.
  lblBoxName->SetText(GetText(Format("POPUP_EVENT_MISSION_REWARD_BOX_NAME_{0}", missionEventData.box)));
}

void UIPopupOpenBox::SetLook(BoxType boxType) {
  const auto look = std::ranges::find(kLooks, boxType, &BoxLook::type);
  // A type without a row loses its name but keeps whatever background was set last.
  if (look == std::end(kLooks)) {
    lblBoxName->SetText("");
    return;
  }
  if (look->atlas < std::ssize(backgroundAtlases)) sprBackground->SetCollection(backgroundAtlases[look->atlas]);
  sprBackground->SetSprite(look->background);
  if (look->nameKey.empty()) {
    lblBoxName->SetText("");
  } else if (boxType == BoxType::Championship) {
    lblBoxName->SetText(GetText(Format(look->nameKey, GameData::Get().championshipLeague)));
  } else {
    lblBoxName->SetText(GetText(look->nameKey));
  }
}

void UIPopupOpenBox::Close() {
  Base::Close();
  // The faces are drawn in a task of their own, which would otherwise go on after the popup has
  // closed.
  preparingCards.Stop();
  for (const Ref<UIBounceCoinMaker>& maker : coinMakers) maker->Disable();
}

void UIPopupOpenBox::OnCompleteOpenCardPopup() { Close(); }

Task UIPopupOpenBox::InitBounceCoinMakersProcess() {
  coinMakerSrc->SetActive(false);
  GrowPool(coinMakers, coinMakerSrc, totalStep, "UIBounceCoinMaker");
  co_await NextFrame();
  // Covers the whole pool, including makers beyond totalStep that remain from an earlier box with
  // more kicks.
  for (const Ref<UIBounceCoinMaker>& maker : coinMakers) maker->Disable();
}

void UIPopupOpenBox::SetCameraSize(float size) {
  if (const Ref<Camera> camera = GetCamera()) camera->orthographicSize = size;
}

Task UIPopupOpenBox::DropBoxProcess() {
  uiPreview->LookAtBox();
  SetCameraSize(1);
  Node& box = uiBoxAnimation->GetNode();
  const auto placeBox = [&box](float y) { box.SetLocalPosition({box.LocalPosition().x, y, box.LocalPosition().z}); };
  for (const Interval span(dropBoxSec); span.IsRunning(); co_await NextFrame()) {
    // The third argument of the easing is the change, not the end value: y starts at 600 and
    // changes by -600 to reach 0, while the camera goes from 1 by -0.15 to the normal 0.85.
    placeBox(easeIn(span.Elapsed(), dropBoxStartY, -dropBoxStartY, 1, dropBoxSec));
    SetCameraSize(easeOut(span.Elapsed(), 1, -0.15f, 1, dropBoxSec));
  }
  // The last frame of the loop may fall short of the end, so the exact resting values are set here
  // and for the camera below.
  placeBox(0);
  uiBoxAnimation->StartAnimation("shake", false);
  SetCameraSize(CAMERA_NORMAL_ORTHOGRAPHIC_SIZE);
  objTap->SetActive(true);
  btnBox->SetActive(true);
}

void UIPopupOpenBox::OnClickBox() {
  // The button stays on during the zoom-out and the wait after it, about 0.6 seconds, so taps
  // beyond the last kick still arrive and must not index past the end.
  if (kickCoinDatas.empty() || kickStep >= std::ssize(kickCoinDatas)) return;
  // The currency display is opened once, on the first kick, with the balances from before the box.
  if (kickStep == 0) {
    UIGlobalCurrency::Instance()->OpenWithOnlyTopUIAndWait(beforeExp, beforeRuby, beforeGold, beforeCrystal);
  }
  uiPreview->KickBox();
  uiBoxAnimation->StartAnimation("mini_open", false);
  kickEff->StartEffect(false);
  // With fewer makers than kicks, the tap still counts as a step but throws no coins.
  if (kickStep < std::ssize(coinMakers)) coinMakers[kickStep]->Init(kickCoinDatas[kickStep], option, false);
  ++kickStep;
  PlaySound("SFX_BOX_KICK");
  // The drop has already finished, as it enables the button in its last step, so reusing its slot
  // cuts nothing short.
  if (kickStep == std::ssize(kickCoinDatas)) staging.Restart(ZoomProcess());
}

Task UIPopupOpenBox::ZoomProcess() {
  for (const Interval span(CAMERA_ZOOMOUT_SEC); span.IsRunning(); co_await NextFrame()) {
    SetCameraSize(easeOut(span.Elapsed(), CAMERA_NORMAL_ORTHOGRAPHIC_SIZE, 0.15f, 1, CAMERA_ZOOMOUT_SEC));
  }
  SetCameraSize(1);
  co_await Seconds(CAMERA_WAIT_SEC);

  objTap->SetActive(false);
  btnBox->SetActive(false);
  // The currency display was opened by the first kick, so it is taken down before the cards
  // appear.
  if (!kickCoinDatas.empty()) {
    UIGlobalCurrency::Instance()->DisableAllAcquireEffects();
    UIGlobalCurrency::Instance()->Disappear();
  }
  // Runs in a separate slot because this task still occupies staging: the 0.3 second zoom-in plays
  // alongside the 1.5 second slide.
  opening.Restart(FullOpenProcess());
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();

  for (const Interval span(CAMERA_ZOOM_SEC); span.IsRunning(); co_await NextFrame()) {
    // Again a change, not a target: 1 plus (0.4 - 1) ends at 0.4.
    SetCameraSize(easeOut(span.Elapsed(), 1, CAMERA_ZOOM_ORTHOGRAPHIC_SIZE - 1, 1, CAMERA_ZOOM_SEC));
  }
  SetCameraSize(CAMERA_ZOOM_ORTHOGRAPHIC_SIZE);
}

Task UIPopupOpenBox::FullOpenProcess() {
  uiBoxAnimation->StartAnimation("open", false);
  boxEff->StartEffect(false);
  PlaySound("SFX_EFFECT_CARDOPEN");
  for (const Interval span(TOTAL_MOVE_SEC); span.IsRunning(); co_await NextFrame()) {
    GetNode().SetLocalPosition({0, easeInOut(span.Elapsed(), 0, kSlideDistance, 1, TOTAL_MOVE_SEC), 0});
  }
  GetNode().SetLocalPosition({0, kSlideDistance, 0});
  // The card screen makes whatever is still missing while it fades in.
  preparingCards.Stop();
  // This popup stays open, slid out of place, until the card popup reports back and
  // OnCompleteOpenCardPopup closes it.
  UIGlobalOpenCard::Instance()->Open(resultDatas, priceData ? &*priceData : nullptr, true,
                                     {this, &UIPopupOpenBox::OnCompleteOpenCardPopup});
}

}  // namespace tambrel
