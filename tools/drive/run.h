#pragma once

#include <string>
#include <string_view>

namespace tambrel {

class Driver;

// A championship run as a test wants it, whatever the player owns or has unlocked.
struct RunPlan {
  // One word of the step "run": a code such as R002 or C003_C2, or NAME=VALUE for the other fields and for "relay".
  // The course's value is the file that holds it.
  void Set(std::string_view word);

  // Objects' or costumes' codes. The character is C001 unless given; every other place stays empty.
  std::string character = "C001";
  std::string ride;
  std::string pet;
  std::string capsule;
  std::string relay;
  // Of all the team, which is awakened to match.
  int level = 1;
  // From 1 to 10.
  int stage = 1;
  // Every stage is in this world; with 0 they are drawn as in a real run.
  int world = 0;
  // Replaces the stages' maps: see course.h. The run is won at its end.
  std::string course;
  // Runs the stages as a race of another kind: speedrun, survivor, redzone, hunting, boomerang, or party for a
  // championship party race. The race has no room, so only what the test gives it stands for the others.
  std::string mode;
};

// Does what the lobby's start button does, and returns when the runner sets off. First signs in, if nobody has.
void StartRun(Driver& driver, const RunPlan& plan = {});
// The same, but returns as soon as the stage is asked for, before it loads: a race's room and records go in then.
void LaunchRun(Driver& driver, const RunPlan& plan = {});

// Waits until the local runner is in that column of the map, or beyond it.
void ReachColumn(Driver& driver, int column);

}  // namespace tambrel
