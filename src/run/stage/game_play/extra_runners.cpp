// The runners besides the local one: making, showing and hiding them.

#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/stage/game_element_data.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Adds runners by cloning the local one together with its shadow, and then finds, shows, moves and
// hides them. The lists players and shadows run in parallel, so one index serves both. Party
// members are found by their party index, while dummies carry their costume ID as node name and
// are looked up by it. The dummy calls that show, move or hide act only from index 1 up, which
// leaves the first runner alone.
constexpr float kCopyOffsetZ = 2;
constexpr float kScriptedRunnerZ = -8;

template <class T>
Ref<T> CloneBeside(const T& original, Vec3 position) {
  const Ref<Node> copy = original.GetNode().Clone(original.GetNode().Parent());
  // The clone starts with the original's local pose, so that is reset before the new position is
  // set.
  copy->ResetLocalPose();
  copy->SetLocalPosition(position);
  return copy->GetComponent<T>();
}

}  // namespace

Ref<Player> GamePlay::AddRunnerCopy(const std::string& name, const std::string& costumeID) {
  const Vec3 position = GetNode().LocalPosition() + Vec3(0, 0, kCopyOffsetZ);
  const Ref<Player> copy = CloneBeside(LocalRunner(), position);
  copy->GetNode().SetName(name);
  // Without a costume it keeps the local runner's look.
  if (!costumeID.empty()) copy->ChangeCharAniObject(ResourceManager::Instance()->CreateCharacterAnimation(costumeID));
  // Both lists must grow together, since ShowMultiPlayer and HideMultiPlayer use one index for the
  // two.
  players.push_back(copy);
  shadows.push_back(CloneBeside(*shadows.at(0), position));
  return copy;
}

// Without moving it, and whether it is running or not.
Ref<Player> GamePlay::GetPartyPlayer(const std::string& playerId) const {
  const int index = GamePlayData::Get().GetMultiPlayerPartyIndex(playerId);
  return index >= 0 && index < std::ssize(players) ? players[index] : nullptr;
}

void GamePlay::ShowMultiPlayer(int index) {
  players.at(index)->Show();
  shadows.at(index)->SetActive(true);
}

void GamePlay::HideMultiPlayer(int index) {
  Player& runner = *players.at(index);
  runner.Hide();
  shadows.at(index)->SetActive(false);
  // Otherwise the runner would still be in its opening status when it is shown again.
  if (runner.IsOpeningStatus()) runner.SetOpeningToRunStatus();
}

void GamePlay::InitAvailableCharacterCodes() {
  // The exchange empties the shared list before the first runner is made, so a second call does
  // not add the same runners again.
  for (const std::string& code : std::exchange(GameElementData::AvailableCharacterCodes(), {})) AddDummyPlayer(code);
}

void GamePlay::AddDummyPlayer(const std::string& costumeID) {
  Player& runner = *AddRunnerCopy(costumeID, costumeID);
  runner.Init();
  runner.SetZ(kScriptedRunnerZ);
  runner.SetAngle(0);
  runner.charAni->ResetColorEffects();
  runner.charAni->SetAlphaColor(1, true);
  // The clone brings the local runner's trail along; it goes at once, before SetRareTrailEffect is
  // called for the dummy.
  if (const Ref<Node> clonedTrail = runner.GetNode().FindChild("EffBody/TrailEffect")) clonedTrail->DestroyNow();
  runner.SetRareTrailEffect();
  HideDummyPlayer(costumeID);
}

// If several runners share the name, the first one wins; -1 means there is none.
int GamePlay::GetDummyPlayerIndex(std::string_view costumeID) const {
  for (int i = 0; i < std::ssize(players); ++i) {
    if (players[i]->GetNode().Name() == costumeID) return i;
  }
  return -1;
}

bool GamePlay::GetDummyPlayerActive(std::string_view costumeID) const {
  const int index = GetDummyPlayerIndex(costumeID);
  return index >= 0 && players[index]->IsActiveSelf();
}

void GamePlay::ShowDummyPlayer(std::string_view costumeID, float startX) {
  const int index = GetDummyPlayerIndex(costumeID);
  if (index < 1) return;
  ShowMultiPlayer(index);
  Player& runner = *players[index];
  runner.SetOpeningToRunStatus();
  // The start is relative to the local runner: with that one at 120, a startX of -6 places the
  // dummy at 114.
  runner.SetX(LocalRunner().GetX() + startX);
  runner.SetY(LocalRunner().GetY());
  runner.RenderPos();
}

void GamePlay::MoveingDummyPlayer(std::string_view costumeID, float movingX, float sec) {
  if (const int index = GetDummyPlayerIndex(costumeID); index >= 1) players[index]->StartMoving(movingX, sec);
}

void GamePlay::HideDummyPlayer(std::string_view costumeID) {
  if (const int index = GetDummyPlayerIndex(costumeID); index >= 1) HideMultiPlayer(index);
}

}  // namespace tambrel
