#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/front_end_slot.h"

namespace TBX::Protocol {
enum class ActionType : uint16_t;
enum class SystemActionType : uint16_t;
}  // namespace TBX::Protocol

namespace tambrel {

struct ChampionshipPartyPlayerData;

// What the race asks of the run that shows it. The socket reads and checks what the other members report and keeps
// their records; the run replays the reports on the runners that stand for them and shows them in its HUD, which
// nothing else writes. Where no run registers its own, the race has none: every report that needs one is passed over.
class RaceRun : public FrontEndSlot<RaceRun> {
 public:
  // The kind of run, as far as the race tells its kinds apart.
  enum class Kind { kOther, kChampionshipMulti, kSpeedRun, kSurvivor, kHunting };
  // Another member's action, checked: its place and speed are finite.
  struct Action {
    const std::string& playerId;
    TBX::Protocol::ActionType type;
    float x;
    float y;
    float speed;
    const std::vector<std::pair<std::string, std::string>>& options;
  };

  virtual ~RaceRun() = default;

  // A stage is loaded and runs the race's runners.
  virtual bool IsRunning() const = 0;
  virtual Kind GetKind() const = 0;

  // The own runner's place; nothing without a stage.
  virtual std::optional<std::pair<float, float>> OwnPlace() const = 0;
  // How far the own runner has come, as its reports carry it: the share of the map, or the points of a hunt.
  virtual float OwnProgress() const = 0;

  // Replays an action that only moves the member's runner: jumps, glides, warps, rides, launchers, debuffs, deaths and
  // resurrections. Any other is passed over.
  virtual void Replay(const Action& action) = 0;
  virtual void ReplaySystem(const std::string& playerId, TBX::Protocol::SystemActionType type, float x, float y,
                            float speed) = 0;
  // The member leaves the race as one that went away.
  virtual void RemoveMember(const std::string& playerId) = 0;
  // The member's start of the race, and its runner's first steps.
  virtual void MemberStarted(const std::string& playerId) = 0;
  virtual void MemberRuns(const std::string& playerId, float x, float y) = 0;

  // The member's record has taken in a report; the run shows it.
  virtual void MemberMoved(const std::string& playerId, const ChampionshipPartyPlayerData& member) = 0;
  // A championship member cleared a stage with the party bonus it had.
  virtual void MemberClearedStage(const std::string& playerId, const ChampionshipPartyPlayerData& member,
                                  float bonus) = 0;
  // A speed-run member finished while the own runner still runs.
  virtual void MemberFinishedFirst() = 0;
  virtual void MemberRetired(const std::string& playerId, const ChampionshipPartyPlayerData& member) = 0;
  // The battle's places changed.
  virtual void PlacesChanged() = 0;
  // A member's emoticon in the waiting information, for a battle or a championship.
  virtual void ShowEmoticon(const std::string& playerId, int aniNum, bool isBattle) = 0;

  // Puts the member's runner at the place of its record and has it run on the ground there. The height it landed at
  // (0 where the map has none), or nothing when the member has no runner.
  virtual std::optional<float> ResyncMember(const std::string& playerId, float x, float y) = 0;
  // The race runs: the stage starts the members' runners.
  virtual void StartRace() = 0;
  // The own runner stops, facing us, as the race is lost.
  virtual void StopOwnRunner() = 0;
  // The other members' runners that still stand are hidden.
  virtual void HideOtherRunners() = 0;
};

}  // namespace tambrel
