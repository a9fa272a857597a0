#include "ui/currency/ui_currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "engine/widgets/label.h"
#include "ui/interval.h"

namespace tambrel {

DEFINE_COMPONENT(UICurrency) { FIELDS(lblValue); }

void UICurrency::Init(int value) {
  endValue = value;
  SetText(value);
}

void UICurrency::SetText(int value) {
  nowValue = value;
  lblValue->SetText(Util::GetCommaString(value));
}

void UICurrency::StartCounting(int start, int end, float sec, Callback<> onComplete) {
  endValue = end;
  counting.Restart(RefreshProcess(start, sec, std::move(onComplete)));
}

void UICurrency::AddToValue(int amount, float sec, Callback<> onComplete) {
  using Limits = std::numeric_limits<int>;
  const auto end = std::clamp<int64_t>(int64_t{endValue} + amount, Limits::min(), Limits::max());
  StartCounting(nowValue, static_cast<int>(end), sec, std::move(onComplete));
}

Task UICurrency::RefreshProcess(int startValue, float totalSec, Callback<> onCompleteCounting) {
  for (const Interval span(totalSec); span.IsRunning(); co_await NextFrame()) {
    SetText(MathDatas::RoundToInt(static_cast<float>(MathDatas::LerpDouble(startValue, endValue, span.Rate()))));
  }
  SetText(endValue);
  onCompleteCounting();
}

}  // namespace tambrel
