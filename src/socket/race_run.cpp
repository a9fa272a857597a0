/*
 * Provides the run that stands in while no real one is registered, so that code asking the race's
 * run for something needs no special case: questions get an empty answer and orders do nothing.
 */
#include "socket/race_run.h"

namespace tambrel {
namespace {

// The race without a run: nothing is replayed or shown.
class NoRun final : public RaceRun {
 public:
  bool IsRunning() const override { return false; }
  Kind GetKind() const override { return Kind::kOther; }
  std::optional<std::pair<float, float>> OwnPlace() const override { return std::nullopt; }
  // Zero is also a real value for a runner that has not moved; IsRunning is what tells the two
  // apart.
  float OwnProgress() const override { return 0; }
  void Replay(const Action&) override {}
  void ReplaySystem(const std::string&, TBX::Protocol::SystemActionType, float, float, float) override {}
  void RemoveMember(const std::string&) override {}
  void MemberStarted(const std::string&) override {}
  void MemberRuns(const std::string&, float, float) override {}
  void MemberMoved(const std::string&, const ChampionshipPartyPlayerData&) override {}
  void MemberClearedStage(const std::string&, const ChampionshipPartyPlayerData&, float) override {}
  void MemberFinishedFirst() override {}
  void MemberRetired(const std::string&, const ChampionshipPartyPlayerData&) override {}
  void PlacesChanged() override {}
  void ShowEmoticon(const std::string&, int, bool) override {}
  std::optional<float> ResyncMember(const std::string&, float, float) override { return std::nullopt; }
  void StartRace() override {}
  void StopOwnRunner() override {}
  void HideOtherRunners() override {}
};

const RaceRun::StandIn<NoRun> kNoRun;

}  // namespace

}  // namespace tambrel
