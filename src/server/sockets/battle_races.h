#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tambrel::server {

// The battle races that the game server has seen each player in, so that the web server pays a battle's place only
// for a race that was run, and only a place that the race had. Any thread may call; the lock is this record's alone.
class BattleRaces {
 public:
  // A grade as the finish sends it: the place counted from 1. A member who gave up is last of a full room, however
  // many raced.
  static constexpr int kGaveUpGrade = 4;

  struct Race {
    std::string key;  // The one race of all: its room with the moment it started.
    std::string room;
    int places = 0;  // The members it was made for, those who were left behind included.
    bool hasGivenUp = false;

    bool HasPlace(int grade) const { return (grade >= 1 && grade <= places) || (hasGivenUp && grade == kGaveUpGrade); }
  };

  // The player's last battle race, which begins now; the one before is forgotten.
  void Start(int64_t player, Race race);
  void GiveUp(int64_t player, const std::string& room);
  std::optional<Race> LastOf(int64_t player) const;

 private:
  mutable std::mutex guard;
  std::map<int64_t, Race> races;
};

}  // namespace tambrel::server
