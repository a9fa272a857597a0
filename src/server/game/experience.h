#pragma once

#include <string_view>

#include "records/run_records.h"
#include "server/command_table.h"

namespace tambrel::server {

// Trial runs: any object of the game, owned or not, at a level of the player's choosing. They pay nothing.
struct Trials {
  static constexpr std::string_view kDocumentName = "trials";
  static constexpr int kPerDay = 3;
  static constexpr int kLevelStep = 10;
  static constexpr int kLastStartStage = 8;

  // The record, with the day's runs renewed once the server's day has turned.
  static Trials Of(Call& call);

  // Opens a run of a trial row's team, each member in a costume that it wears or the one that it comes in, at a level
  // of a multiple of kLevelStep up to the highest, from a start stage of 1 to kLastStartStage; one fewer is left.
  // Refuses the command when none is left, or when the request does not fit.
  void Open(Call& call, const ToS_PLAY_EXPERIENCE& request);
  // Whether or not a run is open.
  void Close() { isOpen = false; }

  int day = 0;
  int left = kPerDay;
  bool isOpen = false;
  JSON_FIELDS(day, left, isOpen);
};

}  // namespace tambrel::server
