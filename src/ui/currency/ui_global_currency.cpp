#include "ui/currency/ui_global_currency.h"

#include <stdexcept>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "ui/currency/ui_currency.h"
#include "ui/currency/ui_global_acquire_currency.h"
#include "ui/currency/ui_global_currency_effect_source.h"
#include "ui/currency/ui_global_currency_exp_bar.h"
#include "ui/grow_pool.h"
#include "ui/widgets/slide.h"

namespace tambrel {
namespace {

constexpr float APPEAR_START_Y = 400;
constexpr float APPEAR_DEST_Y = 280;
constexpr float APPEAR_SEC = 0.25f;
constexpr float INCREASE_CURRENCY_SEC = 0.5f;
// From the notice's appearing until its icons have reached the bar.
constexpr float kNoticeSeconds = 1.35f;
// What an item of the notice takes besides its label, and how far the message is drawn back into the last one's.
constexpr float kItemRoom = 60;
constexpr float kMessageOverlap = 20;

void WriteGain(Label& label, Gain gain, int amount) {
  const char* boxTextKey = BoxTextKeyOf(gain);
  label.SetText(boxTextKey ? TextDataManager::GetText(boxTextKey) : Util::GetCommaString(amount));
  if (boxTextKey) label.fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
}

void (*&RankUpOpener())() {
  static void (*open)() = nullptr;
  return open;
}

void HandOverToRankUp() {
  if (const auto open = RankUpOpener()) open();
  const GameData& store = GameData::Get();
  GameData::SaveLocalAccountData(WebServer::Instance()->UserID(), store.level, store.myNickname);
}

}  // namespace

void UIGlobalCurrency::SetRankUpOpener(void (*open)()) { RankUpOpener() = open; }

DEFINE_COMPONENT(UIGlobalCurrency) {
  FIELDS(objCover, objTopUI, uiExpBar, uiRuby, uiGold, uiCrystal, objExpIcon, objRubyIcon, objGoldIcon, objCrystalIcon,
         objCenterNoticeUI, objCenterGet, lblGet, lblGetMessageText, uiAcquireEffSrc);
}

void UIGlobalCurrency::CheckContent() {
  if (objCenterGet.size() != kGainCount || lblGet.size() != kGainCount) {
    throw std::invalid_argument("the notice needs an objCenterGet and a lblGet for each kind of gain");
  }
}

// --- Opening ---

void UIGlobalCurrency::Open(Callback<> onComplete) {
  Appear(std::move(onComplete), StoreBeforeItsChanges(), CurrencyGains::FromStore());
}

void UIGlobalCurrency::OpenCustomReward(Callback<> onComplete, const std::vector<std::string>& rewards) {
  Appear(std::move(onComplete), StoreBeforeItsChanges(), CurrencyGains::FromRewardTexts(rewards));
}

void UIGlobalCurrency::OpenLevelUpReward(Callback<> onComplete, int afterRuby, int changedRuby, int afterGold,
                                         int changedGold) {
  const GameData& store = GameData::Get();
  CurrencyGains gains;
  gains[Gain::Ruby] = changedRuby;
  gains[Gain::Gold] = changedGold;
  Appear(std::move(onComplete), {store.exp, afterRuby - changedRuby, afterGold - changedGold, store.crystal}, gains);
}

void UIGlobalCurrency::OpenGetCrystalFromCard(int beforeCrystal, int changedCrystal) {
  const GameData& store = GameData::Get();
  CurrencyGains gains;
  gains[Gain::Crystal] = changedCrystal;
  Appear({}, {store.exp, store.ruby, store.gold, beforeCrystal}, gains);
}

void UIGlobalCurrency::OpenWithOnlyTopUIAndWait(int beforeExp, int beforeRuby, int beforeGold, int beforeCrystal) {
  Appear({}, {beforeExp, beforeRuby, beforeGold, beforeCrystal}, {}, true);
}

UIGlobalCurrency::Balances UIGlobalCurrency::StoreBeforeItsChanges() {
  const GameData& store = GameData::Get();
  return {store.exp - store.changed_Exp, store.ruby - store.changed_Ruby, store.gold - store.changed_Gold,
          store.crystal - store.changed_Crystal};
}

std::array<UIGlobalCurrency::Counter, 3> UIGlobalCurrency::Counters() const {
  return {{{Gain::Gold, uiGold, objGoldIcon, before.gold},
           {Gain::Ruby, uiRuby, objRubyIcon, before.ruby},
           {Gain::Crystal, uiCrystal, objCrystalIcon, before.crystal}}};
}

void UIGlobalCurrency::Init() {
  process.Stop();
  GameData& store = GameData::Get();
  store.isChangedCurrency = false;
  store.changed_GuildExp = store.changed_GuildCoin = 0;
  objCenterNoticeUI->SetActive(false);
  uiAcquireEffSrc->SetActive(false);
  DisableAllAcquireEffects();
  objTopUI->SetLocalPosition(0, APPEAR_START_Y);
}

void UIGlobalCurrency::Appear(Callback<> onComplete, Balances shownFirst, CurrencyGains gains, bool isWait) {
  Base::Open();
  Init();
  objCover->SetActive(!isWait);
  onCompleteProcess = std::move(onComplete);
  before = shownFirst;
  changed = gains;
  if (IsChangedCurrency() || isWait) {
    process.Restart(AppearProcess(isWait));
  } else {
    Finish();
  }
}

// --- The show ---

Task UIGlobalCurrency::AppearProcess(bool isWait) {
  uiExpBar->Init(before.exp);
  for (const Counter& counter : Counters()) counter.label->Init(counter.before);
  co_await SlideY(objTopUI, APPEAR_START_Y, APPEAR_DEST_Y, MathDatas::EASING::OUTBACK, APPEAR_SEC);
  co_await NextFrame();
  if (isWait) co_return;

  ShowCenterNotice();
  ShowCurrencyEffects();
  co_await Seconds(kNoticeSeconds);
  StartRefreshCurrencies();
  co_await Seconds(INCREASE_CURRENCY_SEC);
  Disappear();
}

void UIGlobalCurrency::ShowCenterNotice() {
  objCenterNoticeUI->SetActive(true);
  float itemsWidth = 0;
  for (int i = 0; i < kGainCount; ++i) {
    const Gain gain = static_cast<Gain>(i);
    objCenterGet[i]->SetActive(changed[gain] > 0);
    if (changed[gain] <= 0) continue;
    WriteGain(*lblGet[i], gain, changed[gain]);
    itemsWidth += lblGet[i]->Width() + kItemRoom;
  }
  lblGetMessageText->SetText(TextDataManager::GetText("SYSTEM_CURRENCY_GET_MESSAGE"));

  float x = -(itemsWidth + lblGetMessageText->Width()) / 2;
  for (int i = 0; i < kGainCount; ++i) {
    if (!objCenterGet[i]->IsActiveSelf()) continue;
    objCenterGet[i]->SetLocalPosition(x, 0);
    x += lblGet[i]->Width() + kItemRoom;
  }
  lblGetMessageText->GetNode().SetLocalPosition(x - kMessageOverlap, 0);
}

void UIGlobalCurrency::ShowCurrencyEffects() {
  const Camera& camera = *GetCamera();
  std::vector<AcquireEffectData> bursts;
  const auto addBurst = [&](Gain gain, const Node& icon) {
    if (changed[gain] <= 0) return;
    const Node& item = *objCenterGet[static_cast<int>(gain)];
    bursts.push_back({RewardKeyOf(gain), changed[gain], camera.WorldToViewport(item.WorldPosition()),
                      camera.WorldToViewport(icon.WorldPosition())});
  };
  addBurst(Gain::Exp, *objExpIcon);
  for (const Counter& counter : Counters()) addBurst(counter.gain, *counter.icon);

  const bool hasBox = changed[Gain::RubyBox] > 0 || changed[Gain::RubyBox3000] > 0 || changed[Gain::EquipmentBox] > 0;
  if (!bursts.empty() || hasBox) SystemPopupManager::Instance()->audioManager->PlaySound("SFX_EFFECT_RESULT_GOLD");
  if (!bursts.empty()) UIGlobalAcquireCurrency::Instance()->Open(std::move(bursts));
}

void UIGlobalCurrency::StartRefreshCurrencies() {
  if (changed[Gain::Exp] > 0) {
    uiExpBar->StartRefreshExp(before.exp, before.exp + changed[Gain::Exp], INCREASE_CURRENCY_SEC);
  }
  for (const Counter& counter : Counters()) {
    const int amount = changed[counter.gain];
    if (amount > 0) counter.label->StartCounting(counter.before, counter.before + amount, INCREASE_CURRENCY_SEC);
  }
}

// --- Leaving ---

void UIGlobalCurrency::Disappear() {
  if (IsActivated()) process.Restart(DisappearProcess());
}

Task UIGlobalCurrency::DisappearProcess() {
  co_await SlideY(objTopUI, APPEAR_DEST_Y, APPEAR_START_Y, MathDatas::EASING::INBACK, APPEAR_SEC);
  Finish();
  if (GameData::Get().isLevelUp) HandOverToRankUp();
}

void UIGlobalCurrency::Finish() {
  std::exchange(onCompleteProcess, {})();
  Close();
}

void UIGlobalCurrency::Close() {
  Base::Close();
  GameData::Get().ClearChangedDatas();
}

// --- Coins out of a box ---

void UIGlobalCurrency::StartAcquireEffect(const BounceCoinData& coin, Vec3 viewportPoint) {
  if (!IsActivated()) return;
  Vec3 end(0);
  for (const Counter& counter : Counters()) {
    if (coin.type == RewardKeyOf(counter.gain)) end = counter.icon->WorldPosition();
  }
  GetNewAcquireEffect()->StartAcquireEffect(coin, GetCamera()->ViewportToWorld(viewportPoint), end);
}

Ref<UIGlobalCurrencyEffectSource> UIGlobalCurrency::GetNewAcquireEffect() {
  for (const auto& flight : acquireEffects) {
    if (!flight->IsActiveSelf()) return flight;
  }
  GrowPool(acquireEffects, uiAcquireEffSrc, std::ssize(acquireEffects) + 1, "UIGlobalCurrencyEffectSource");
  return acquireEffects.back();
}

void UIGlobalCurrency::DisableAllAcquireEffects() {
  for (const auto& flight : acquireEffects) flight->Disable();
}

void UIGlobalCurrency::AcquireCurrency(std::string_view type, int amount) {
  for (const Counter& counter : Counters()) {
    if (type == RewardKeyOf(counter.gain)) counter.label->AddToValue(amount, INCREASE_CURRENCY_SEC);
  }
}

}  // namespace tambrel
