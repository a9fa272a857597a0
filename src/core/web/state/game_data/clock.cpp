#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/state/server_clock.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "records/tables/parsing.h"

namespace tambrel {

void GameData::ParseServerTime(std::string_view unixSeconds) {
  serverTimeSecond = Util::ParseLong(unixSeconds);
  addServerTimeSecond = Time::RealNow();
  // The date, unlike the count of seconds, takes a fraction.
  const double seconds = ParseNumber<double>(Trim(unixSeconds)).value_or(static_cast<double>(serverTimeSecond));
  serverTime = ServerDateTime(ToInt<int64_t>(seconds)) + TimeSpan(ToInt(std::fmod(seconds, 1.0) * 1000));
  parseTime = Time::LocalNow();

  const int today = DayOfMonth(GetNowDateTime());
  if (GameOptions::GetTodayProductCheckDay() != today) GameOptions::SetTodayProductCheckDay(today);
}

int64_t GameData::GetServerTimeMS() const {
  return WrappingMultiply(WrappingAdd(serverTimeSecond, ToInt(Time::RealNow() - addServerTimeSecond)), 1000);
}

DateTime GameData::GetNowDateTime() const { return serverTime + (Time::LocalNow() - parseTime); }

}  // namespace tambrel
