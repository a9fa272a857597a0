#pragma once

#include "records/tables/table_row.h"

namespace tambrel {

// One piece that the candy world is built from, drawn with the weight PERCENT; and the gauges of that world.
struct CandyworldData {
  static CandyworldData Read(TableRow& row);

  static int GetCandyWorldDistanceMeter(int index);
  // 1 at 2000 metres, and more beyond.
  static float GetCandyWorldDistanceGauge(int meter);
  // From 0 to 6.
  static int GetCandyWorldDistanceGrade(int meter);
  static int GetCandyWorldScoreBonusByGrade(int /*grade*/) { return 100; }
  // From 0 to 1.
  static float GetCandyWorldSpeedGauge(int percent);

  std::string CHARACTERID;
  std::string ID;
  int NUMBER = 0;
  int PERCENT = 0;
  int FIRST_VALUE = 0;
  int MID_VALUE = 0;
  int INDEXY_1 = 0;
  int INDEXY_2 = 0;
  int INDEXY_3 = 0;
};

}  // namespace tambrel
