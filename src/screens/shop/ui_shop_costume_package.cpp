/*
 * Shows a season's costume package as product tiles, a claim button and a background that gets
 * lighter as kinds go missing from the package. RefreshDatas fills the page from the event stored
 * under an id. A click on the button sends the event's packet, and the answer either starts the
 * reward sequence or only refreshes the lobby menus. The reward sequence ends in RefreshDatas
 * again, so the lighter background and the button's next state come from the same path as a first
 * opening. The click handlers rely on the data that RefreshDatas leaves behind.
 */
#include "screens/shop/ui_shop_costume_package.h"

#include <algorithm>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/shop_records.h"
#include "screens/lobby/camp/ui_popup_costume_bonus.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_global_unlock.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// A kind's position here is also the index of its tile in uiProducts, so the two orders must
// match.
constexpr const char* kKinds[] = {CostumePackageEventData::PACKAGE_CHAR, CostumePackageEventData::PACKAGE_RIDE,
                                  CostumePackageEventData::PACKAGE_PET, CostumePackageEventData::PACKAGE_CAPSULE};
constexpr float kBrightnessStep = 0.25f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kLowerSeconds = 0.35f;
constexpr float kLowerBy = -200;
constexpr float kBurstSeconds = 1.5f;

// Some of a tile's labels are optional, and a missing one is passed over.
void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Writes the same level to all three channels, which is why RefreshDatas and Brighten can read the
// level back from red alone.
void SetGrey(Image& image, float level) { image.color = Color{level, level, level, 1}; }

}  // namespace

DEFINE_COMPONENT(UIShopCostumePackageProduct) {
  FIELDS(lblTitle);
  OPTIONAL_FIELDS(lblRandom, lblCostume, lblRuby, lblCrystal);
}

void UIShopCostumePackageProduct::RefreshData(const CostumePackage& package, const std::string& kind) {
  SetActive(true);
  costumePackage = package;
  lblTitle->SetText(TextDataManager::GetText("UI_SHOP_COSTUME_PACKAGE_PRODUCT_TITLE_" + kind));
  SetText(lblRandom, TextDataManager::GetText("UI_SHOP_COSTUME_PACKAGE_PRODUCT_RANDOM"));
  SetText(lblCostume, TextDataManager::GetText("UI_SHOP_COSTUME_PACKAGE_PRODUCT_COSTUME_" + kind));
  SetText(lblRuby, Format("x{0}", Util::GetCommaString(package.GetRewardValue("RUBY"))));
  SetText(lblCrystal, Format("x{0}", Util::GetCommaString(package.GetRewardValue("CRYSTAL"))));
}

DEFINE_COMPONENT(UIShopCostumePackage) {
  FIELDS(uiProducts, btnReceive, lblReceive, objReceiveDeactive, lblReceiveDeactive, sprBackground, bottomBody,
         sprBottom, lblText, textureFace, btnFace, effBackgroundOpenSrc);
}

void UIShopCostumePackage::OnStart() {
  btnReceive->SetDelegateOnClick({this, &UIShopCostumePackage::OnClickReceive});
  btnFace->SetDelegateOnClick({this, &UIShopCostumePackage::OnClickFace});
}

void UIShopCostumePackage::RefreshDatas(const std::string& id) {
  // An unknown id leaves the page untouched. An event of another type also stops here, but by then
  // data is null, and the click handlers do nothing.
  const std::shared_ptr<EventData>* entry = GameData::Get().eventDataDic.Find(id);
  if (!entry) return;
  data = std::dynamic_pointer_cast<CostumePackageEventData>(*entry);
  if (!data) return;
  eventID = id;
  SetActive(true);

  int missing = 0;
  // Bounded by both lists, so a page with fewer tiles than kinds fills the tiles it has.
  for (size_t index = 0; index < std::size(kKinds) && index < uiProducts.size(); ++index) {
    if (const CostumePackage* package = data->packageStatusDic.Find(kKinds[index])) {
      uiProducts[index]->RefreshData(*package, kKinds[index]);
    } else {
      uiProducts[index]->Disable();
      ++missing;
    }
  }

  const std::string receive = TextDataManager::GetText("UI_SHOP_COSTUME_PACKAGE_RECEIVE");
  lblReceive->SetText(receive);
  lblReceiveDeactive->SetText(receive);
  std::string season;
  // Only the digits of the id are kept: an id such as "PACK2" would give "2" and the key
  // UI_SHOP_COSTUME_PACKAGE_TEXT_2.
  std::ranges::copy_if(eventID, std::back_inserter(season), [](char c) { return c >= '0' && c <= '9'; });
  lblText->SetText(TextDataManager::GetText(Format("UI_SHOP_COSTUME_PACKAGE_TEXT_{0}", season)));
  textureFace->texture = ResourceManager::GetFaceImage(data->finalReward);

  objReceiveDeactive->SetActive(!data->possibleReward);
  btnReceive->SetActive(data->possibleReward);

  // One step for each missing kind, but at least one step: 0 or 1 missing gives 0.25, 2 give 0.5,
  // 3 give 0.75 and 4 give 1.
  const float brightness = std::max(kBrightnessStep * static_cast<float>(missing), kBrightnessStep);
  // Only a rise is animated; an equal or darker level is set at once.
  if (brightness > sprBackground->color.r) {
    StartTask(Brighten(brightness));
  } else {
    SetGrey(*sprBackground, brightness);
  }
  // Stays one step behind the background and never under 0.25: a brightness of 0.5 gives 0.25, and
  // 1 gives 0.75.
  sprBottom->SetAlpha(std::max(brightness - kBrightnessStep, kBrightnessStep));
}

// The background lightens as kinds are paid out; when the costume waits, its button pops in.
Task UIShopCostumePackage::Brighten(float target) {
  for (const Interval span(kBrightenSeconds); span.IsRunning(); co_await NextFrame()) {
    const float shown = sprBackground->color.r;
    SetGrey(*sprBackground, MathDatas::easeIn(span.Elapsed(), shown, target - shown, 1, kBrightenSeconds));
  }
  // The loop stops when the time is up, which may be short of the end of the curve, so the exact
  // level is set here.
  SetGrey(*sprBackground, target);
  co_await NextFrame();
  // The task has been suspended for many frames, and another RefreshDatas may have replaced data
  // meanwhile, so it is tested again.
  if (!data || !data->possibleReward) co_return;

  objReceiveDeactive->SetActive(false);
  btnReceive->SetActive(true);
  Node& button = btnReceive->GetNode();
  // The easing takes a start and a change, not an end: 0 plus 1.1 overshoots, then 1.1 minus 0.1
  // settles at 1.
  for (const Interval span(kGrowSeconds); span.IsRunning(); co_await NextFrame()) {
    button.SetLocalScale(Vec3(MathDatas::easeOut(span.Elapsed(), 0, 1.1f, 1, kGrowSeconds)));
  }
  for (const Interval span(kSettleSeconds); span.IsRunning(); co_await NextFrame()) {
    button.SetLocalScale(Vec3(MathDatas::easeIn(span.Elapsed(), 1.1f, -0.1f, 1, kSettleSeconds)));
  }
  button.SetLocalScale(Vec3(1));
}

void UIShopCostumePackage::OnClickReceive() {
  if (!data) return;
  WebServer::Instance()->SendEvent(data->CreateSendEventPacket(), {this, &UIShopCostumePackage::OnCompleteSendEvent},
                                   true);
}

void UIShopCostumePackage::OnCompleteSendEvent() {
  // The server answers a refused claim with the packages as they stand and no results. Without this the page would play
  // the reward's burst and lower its body as if the costume had been paid: a refusal shown as a reward. The page shows
  // the packages as they stand instead.
  if (GameData::Get().openBoxResultDatas.empty()) {
    Lobby::Instance()->RefreshMenuDatas();
    return;
  }
  rewarding.Restart(RewardProcess());
}

// Hides the button first, so that the claim can't be pressed again while this runs. The body is
// then lowered by 200 in 0.35 seconds and the burst is held for 1.5 seconds. The page is refreshed
// only after that, so the new state doesn't show before the burst is over.
Task UIShopCostumePackage::RewardProcess() {
  btnReceive->SetActive(false);
  // The effect is made at the first reward and kept for later ones. It stays null when no template
  // is named, hence the tests around its use.
  if (!effBackgroundOpen && !effBackgroundOpenSrc.empty()) {
    effBackgroundOpen = Templates::Instantiate(effBackgroundOpenSrc, GetNode(), false);
  }
  if (effBackgroundOpen) effBackgroundOpen->SetActive(true);
  for (const Interval span(kLowerSeconds); span.IsRunning(); co_await NextFrame()) {
    bottomBody->SetLocalPosition(0, MathDatas::easeIn(span.Elapsed(), 0, kLowerBy, 1, kLowerSeconds));
  }
  bottomBody->SetLocalPosition(0, kLowerBy);
  co_await Seconds(kBurstSeconds);
  if (effBackgroundOpen) effBackgroundOpen->SetActive(false);

  RefreshDatas(eventID);
  const auto& results = GameData::Get().openBoxResultDatas;
  // The unlock screen opens only for a lone result that is a costume; other results just refresh
  // the page and the menus.
  if (results.size() == 1 && results[0] && results[0]->isCostume) {
    UIGlobalUnLock::Instance()->OpenCostumeFromReward(*results[0]);
  }
  Lobby::Instance()->RefreshMenuDatas();
}

void UIShopCostumePackage::OnClickFace() {
  // A final reward that has no costume data opens no popup.
  if (!data || !GameData::Get().GetCostumeData(data->finalReward)) return;
  UIPopupCostumeBonus::Instance()->Open(data->finalReward, true, false);
}

}  // namespace tambrel
