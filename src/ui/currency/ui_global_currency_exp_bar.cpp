#include "ui/currency/ui_global_currency_exp_bar.h"

#include <string>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

constexpr int kShortFormFrom = 10'000;

std::string ExpText(int exp) { return exp < kShortFormFrom ? std::to_string(exp) : Util::GetSimpleIntString(exp); }

}  // namespace

DEFINE_COMPONENT(UIGlobalCurrencyExpBar) { FIELDS(sldExp, lblLevel, lblExpPercent); }

void UIGlobalCurrencyExpBar::Init(int exp) {
  const AccountData* level = Tables().GetAccountDataByExp(exp);
  if (!level) return;
  lblLevel->SetText(std::to_string(level->level));
  RefreshExpGauge(level->minExp, level->maxExp, exp);
}

void UIGlobalCurrencyExpBar::RefreshExpGauge(int minExp, int maxExp, float exp) {
  const float current = exp - minExp;
  const int needed = maxExp - minExp;
  lblExpPercent->SetText(Format("{0}/{1}", ExpText(MathDatas::RoundToInt(current)), ExpText(needed)));
  sldExp->SetValue(needed > 0 ? current / needed : 1);
}

void UIGlobalCurrencyExpBar::StartRefreshExp(int beforeExp, int afterExp, float totalSec) {
  const AccountData* before = Tables().GetAccountDataByExp(beforeExp);
  const AccountData* after = Tables().GetAccountDataByExp(afterExp);
  if (before && after) refresh.Restart(RefreshExpProcess(*before, *after, beforeExp, afterExp, totalSec));
}

Task UIGlobalCurrencyExpBar::RefreshExpProcess(AccountData before, AccountData after, int beforeExp, int afterExp,
                                               float totalSec) {
  if (afterExp <= before.maxExp) {
    co_await RefreshExp(before, beforeExp, afterExp, totalSec);
    co_return;
  }
  const float beforeShare = beforeExp - before.minExp;
  const float afterShare = afterExp - after.minExp;
  const float secPerExp = beforeShare + afterShare > 0 ? totalSec / (beforeShare + afterShare) : 0;
  co_await RefreshExp(before, beforeExp, before.maxExp, beforeShare * secPerExp);
  co_await RefreshExp(after, after.minExp, afterExp, afterShare * secPerExp);
}

Task UIGlobalCurrencyExpBar::RefreshExp(AccountData level, int startExp, int endExp, float sec) {
  lblLevel->SetText(std::to_string(level.level));
  for (const Interval span(sec); span.IsRunning(); co_await NextFrame()) {
    const float exp = MathDatas::easeOut(span.Elapsed(), startExp, endExp - startExp, 1, sec);
    RefreshExpGauge(level.minExp, level.maxExp, exp);
  }
  RefreshExpGauge(level.minExp, level.maxExp, endExp);
}

}  // namespace tambrel
