#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/currency/currency_gains.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;
class UICurrency;
class UIGlobalCurrencyEffectSource;
class UIGlobalCurrencyExpBar;
struct BounceCoinData;

// Tells the player what an action has earned: a bar with the balances drops in, a notice lists the gains, their icons
// fly into the bar, and it counts up and leaves. With nothing gained it never shows, and the callback runs at once.
// A new opening replaces whatever it was doing.
class UIGlobalCurrency final : public UIGlobalBase {
  COMPONENT(UIGlobalCurrency, UIGlobalBase);

 public:
  static Ref<UIGlobalCurrency> Instance() { return WindowInstance<UIGlobalCurrency>(); }
  // Opens the screen that a level gained hands over to, once the bar has left. The rank-up screen gives itself as the
  // program starts.
  static void SetRankUpOpener(void (*open)());

  // For what the latest answers have added.
  void Open(Callback<> onComplete = {});
  // For reward texts, such as "GOLD:500".
  void OpenCustomReward(Callback<> onComplete, const std::vector<std::string>& rewards);
  void OpenLevelUpReward(Callback<> onComplete, int afterRuby, int changedRuby, int afterGold, int changedGold);
  void OpenGetCrystalFromCard(int beforeCrystal, int changedCrystal);
  // Only the bar, which stays until Disappear: for boxes to pour their coins into.
  void OpenWithOnlyTopUIAndWait(int beforeExp, int beforeRuby, int beforeGold, int beforeCrystal);
  void Disappear();
  // Also clears the changes that the player's state has noted.
  void Close() override;
  void CloseByEscape() override {}
  bool IsChangedCurrency() const { return changed.IsAnyAboveZero(); }

  // Flies one coin to its icon.
  void StartAcquireEffect(const BounceCoinData& coin, Vec3 viewportPoint);
  void DisableAllAcquireEffects();
  // Counts "GOLD", "RUBY" or "CRYSTAL" up by the amount.
  void AcquireCurrency(std::string_view type, int amount);

  void CheckContent() override;

 private:
  struct Balances {
    int exp = 0;
    int ruby = 0;
    int gold = 0;
    int crystal = 0;
  };

  // One of the three counted currencies.
  struct Counter {
    Gain gain;
    Ref<UICurrency> label;
    Ref<Node> icon;
    int before;
  };

  static Balances StoreBeforeItsChanges();
  std::array<Counter, 3> Counters() const;

  void Init();
  void Appear(Callback<> onComplete, Balances shownFirst, CurrencyGains gains, bool isWait = false);
  Task AppearProcess(bool isWait);
  void ShowCenterNotice();
  void ShowCurrencyEffects();
  void StartRefreshCurrencies();
  Task DisappearProcess();
  // Calls back, then closes.
  void Finish();
  Ref<UIGlobalCurrencyEffectSource> GetNewAcquireEffect();

  Ref<Node> objCover;
  Ref<Node> objTopUI;
  Ref<UIGlobalCurrencyExpBar> uiExpBar;
  Ref<UICurrency> uiRuby;
  Ref<UICurrency> uiGold;
  Ref<UICurrency> uiCrystal;
  Ref<Node> objExpIcon;
  Ref<Node> objRubyIcon;
  Ref<Node> objGoldIcon;
  Ref<Node> objCrystalIcon;
  Ref<Node> objCenterNoticeUI;
  // The notice's item for each Gain, and its label.
  std::vector<Ref<Node>> objCenterGet;
  std::vector<Ref<Label>> lblGet;
  Ref<Label> lblGetMessageText;
  Ref<UIGlobalCurrencyEffectSource> uiAcquireEffSrc;

  Balances before;
  CurrencyGains changed;
  Callback<> onCompleteProcess;
  std::vector<Ref<UIGlobalCurrencyEffectSource>> acquireEffects;
  // Appearing or disappearing.
  TaskSlot process{this};
};

}  // namespace tambrel
