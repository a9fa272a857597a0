#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class Slider;
struct AccountData;

// The account's level and the experience within it.
class UIGlobalCurrencyExpBar final : public Component {
  COMPONENT(UIGlobalCurrencyExpBar, Component);

 public:
  void Init(int exp);
  // A gain that leaves the old level fills that first, and then the new one from empty.
  void StartRefreshExp(int beforeExp, int afterExp, float totalSec);
  void RefreshExpGauge(int minExp, int maxExp, float exp);

 private:
  Task RefreshExpProcess(AccountData before, AccountData after, int beforeExp, int afterExp, float totalSec);
  // One phase: the gauge moves within one level.
  Task RefreshExp(AccountData level, int startExp, int endExp, float sec);

  Ref<Slider> sldExp;
  Ref<Label> lblLevel;
  Ref<Label> lblExpPercent;
  TaskSlot refresh{this};
};

}  // namespace tambrel
