/*
 * Reads candy world pieces and turns distance and speed into gauge and grade values.
 */
#include "records/tables/candyworld_data.h"

#include "engine/base/math.h"

namespace tambrel {

CandyworldData CandyworldData::Read(TableRow& row) {
  return {
      .CHARACTERID = row.Text("CHARACTERID"),
      .ID = row.Text("ID"),
      .NUMBER = row.StrictInt("NUMBER"),
      .PERCENT = row.StrictInt("PERCENT"),
      .FIRST_VALUE = row.StrictInt("FIRST_VALUE"),
      .MID_VALUE = row.StrictInt("MID_VALUE"),
      .INDEXY_1 = row.StrictInt("INDEXY_1"),
      .INDEXY_2 = row.StrictInt("INDEXY_2"),
      .INDEXY_3 = row.StrictInt("INDEXY_3"),
  };
}

// Each index is half a metre, rounded down: 3 gives 1.
int CandyworldData::GetCandyWorldDistanceMeter(int index) { return FloorToInt(index * 0.5f); }

float CandyworldData::GetCandyWorldDistanceGauge(int meter) { return meter / 2000.0f; }

int CandyworldData::GetCandyWorldDistanceGrade(int meter) {
  constexpr int kLastMeterOfGrade[] = {750, 1000, 1250, 1500, 1750, 2000};
  // The grade is the number of limits passed, and a limit itself belongs to the lower grade: 1000
  // gives 1, 1001 gives 2.
  return static_cast<int>(std::ranges::count_if(kLastMeterOfGrade, [meter](int last) { return meter > last; }));
}

float CandyworldData::GetCandyWorldSpeedGauge(int percent) {
  constexpr int kPercentPerSpan = 50;
  constexpr float kGauge[] = {0.0f, 0.02f, 0.185f, 0.455f, 1.0f};
  // The clamp keeps span + 1 inside the table. At 125 the span is 2 and the fraction 0.5, giving
  // 0.32; at 200 the span stays 3 and the fraction is 1.
  const int span = std::clamp(percent / kPercentPerSpan, 0, 3);
  return Lerp(kGauge[span], kGauge[span + 1], static_cast<float>(percent - span * kPercentPerSpan) / kPercentPerSpan);
}

}  // namespace tambrel
