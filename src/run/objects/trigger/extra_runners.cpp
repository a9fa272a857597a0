/*
 * Directs the runners other than the local one. DirectDummyPlayer fires in the usual way, while
 * the jump and guide trail kinds store a handler in state.onRemote, which RefreshMultiPlayer calls
 * for a remote runner at or past the trigger. Those handlers mark the trigger as spent themselves;
 * as their rule stays Reach, the local runner's arrival spends it too.
 */
#include <algorithm>

#include "run/objects/trigger.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr std::string_view kDefaultCostume = "C001_C1";
constexpr size_t kJumpersPerTrigger = 3;

}  // namespace

void GameTrigger::RefreshMultiPlayer(Player& remote) {
  if (triggerStatus == STATUS::ACTIVATED || remote.IsWarp() || !remote.IsActivated() || remote.GetX() < GetX()) return;
  if (state.onRemote) (this->*state.onRemote)(remote);
}

void GameTrigger::DirectDummyPlayer() {
  GamePlay& run = *GamePlay::Instance();
  const std::string costume = OptionText("COS_ID", kDefaultCostume);
  const float distance = FloatOption(options, "D_X", 0) * kTileSize;
  // A dummy that is not active is shown whatever "ACTIVE" says; the option only chooses between
  // moving and hiding one already there.
  if (!run.GetDummyPlayerActive(costume)) {
    run.ShowDummyPlayer(costume, distance);
  } else if (IsOptionOn("ACTIVE")) {
    run.MoveingDummyPlayer(costume, distance, FloatOption(options, "D_SEC", 1));
  } else {
    run.HideDummyPlayer(costume);
  }
}

void GameTrigger::SetUpDummyJump() {
  state.onRemote = &Self::MakeDummyJump;
  dummyCharList.clear();
}

void GameTrigger::MakeDummyJump(Player& remote) {
  const std::string& name = remote.GetNode().Name();
  // A runner past the trigger comes here on every refresh, so the names hold each one to a single
  // jump.
  if (std::ranges::find(dummyCharList, name) != dummyCharList.end()) return;
  remote.Jump();
  dummyCharList.push_back(name);
  // The first jumper alone adds the tap trigger; the third spends this one.
  if (dummyCharList.size() == 1 && IsOptionOn("ACTIVE")) {
    GameObjectManager::Instance()->SetNewTrigger("TRG_TAP", GetX(), GetY());
  }
  if (dummyCharList.size() == kJumpersPerTrigger) triggerStatus = STATUS::ACTIVATED;
}

void GameTrigger::SetUpGuideTrail() { state.onRemote = &Self::SwitchGuideTrail; }

void GameTrigger::SwitchGuideTrail(Player& remote) {
  // Another runner leaves the trigger idle, still waiting for the one it names.
  if (remote.GetNode().Name() != OptionText("COS_ID", kDefaultCostume)) return;
  if (IsOptionOn("ACTIVE")) {
    remote.StartGuideTarilEffect();
  } else {
    remote.EndGuideTarilEffect();
  }
  triggerStatus = STATUS::ACTIVATED;
}

}  // namespace tambrel
