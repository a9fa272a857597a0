// A race's runners: one copy for each other member, the line-up, the wait for every client to load, and the start.

#include <cmath>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/skeleton.h"
#include "engine/templates/templates.h"
#include "protocol/messages.h"
#include "run/hud/battle/ui_game_battle_info.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/objects/game_portal_effect.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/runner/shadow.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/race_codes.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// Where the start line's companions stand beside their runner.
constexpr Vec2 kRideBeside{1.5f, 3.2f};
constexpr float kPetAbove = 10.5f;
constexpr Vec2 kCapsuleBeside{-3, 10.5f};
// The place in line is added to this in steps of MULTI_PLAYER_DISTANCE, so place 0 stands at 20
// and place 2 two steps further on.
constexpr float kStartLineX = 20;
constexpr int kStartLineSortingOrder = 4;
// The opening frames the whole line; the local runner's place shifts it.
constexpr float kOpeningSize = 17;
constexpr float kOpeningPosY = 13.8f;
// So short that the opening view is there practically at once instead of gliding in.
constexpr float kOpeningSec = 0.01f;
constexpr float kChampOpeningOffsetX = -7;
constexpr float kBattleOpeningOffsetX = -5.5f;
constexpr float kRacePosY = 14.8f;
constexpr float kCameraDownSec = 1.2f;
// The pause between two members' turns in StaggeredStart.
constexpr float kTurnSec = 0.2f;
constexpr float kPortalTurnSec = 0.5f;
// Must stay below the three seconds that BattleStart waits after closing the gaps, or the race
// would begin with runners still sliding.
constexpr float kCatchUpSec = 0.75f;

std::shared_ptr<UIGamePlayChamp> ChampHud() {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  return hud ? hud->uiChamp : nullptr;
}

// Asks for the championship HUD first, then the battle one. Null means that neither is up, and
// callers must test for it.
Ref<UIGameWaitingInfo> WaitingPanel() {
  if (const auto champ = ChampHud()) return champ->uiWaitingInfo;
  if (const auto battle = BattleHud()) return battle->uiWaitingInfo;
  return nullptr;
}

Ref<UIGameBattleInfo> BattleInfo() {
  const auto battle = BattleHud();
  return battle ? battle->uiGameBattleInfo : nullptr;
}

// Rate 0 freezes the current pose and 1 plays it at normal speed. A null body is accepted because
// a member may have no ride or pet.
void SetAnimationRate(const FieldCharacter* body, float rate) {
  if (!body || !body->charAni) return;
  if (const Ref<Skeleton> skeleton = body->charAni->GetNowSkelAni()) skeleton->timeScale = rate;
}

// A missing socket manager counts as not connected, so callers need one test for both cases.
bool IsSocketConnected() {
  const Ref<SocketManager> sockets = SocketManager::Instance();
  return sockets && sockets->IsConnected();
}

}  // namespace

// ---- Set-up

void GamePlay::SetMultiPlayer() {
  for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
    // The host entry is this client's own player, who already has the runner in slot 0, so no copy
    // is made.
    if (member->isHost) continue;
    // An unknown costume code is replaced by an empty one, so the member still gets a runner.
    const std::string look = IsKnownCostume(member->character) ? member->character : std::string();
    Player& copy = *AddRunnerCopy(id, look);
    if (IsKnownCostume(member->relayChar)) copy.SetRelayCharAni(member->relayChar);
  }
}

// Lines up the runners and starts the wait for loading. The copies from SetMultiPlayer must exist
// by now, because the companion lists are sized by the runners: the same index means the same
// member in all of them.
void GamePlay::SetMultiPlayerReady() {
  const size_t runnerCount = players.size();
  tmpRides.assign(runnerCount, nullptr);
  tmpPets.assign(runnerCount, nullptr);
  tmpCapsules.assign(runnerCount, nullptr);
  gamePortalEffects.clear();

  if (const auto champ = ChampHud()) champ->SetWaitingInfo();
  if (const auto battle = BattleHud()) battle->SetWaitingInfo();

  const auto room = GameData::Get().championshipPartyRoomData;
  if (room) {
    int place = 0;
    for (const auto& [id, member] : room->playerList) {
      // The index is the member's slot on this client, with the local player at 0; the place is
      // the position in the room's line. A member without a runner here takes no place, so the
      // line has no gap.
      const int index = GamePlayData::Get().GetMultiPlayerPartyIndex(id);
      if (index < 0 || index >= std::ssize(players)) continue;
      LineUp(index, place, *member);
      ++place;
    }
  }
  raceReady.Restart(ReadyMultiInGameProcess());
}

// Stands one runner on the line with its companions, portal, name plate and, for slot 0, the
// camera. The companions are placed from the runner's own position, so that is settled first.
void GamePlay::LineUp(int index, int place, const ChampionshipPartyReadyPlayerData& member) {
  const GamePlayData& play = GamePlayData::Get();
  Player& runner = *players[index];
  runner.SetShieldVisible(false);
  runner.StartAnimation("front_idle", true, 1);
  if (runner.charAni) runner.charAni->SetSortingOrder(kStartLineSortingOrder);
  const float x = static_cast<float>(place) * MULTI_PLAYER_DISTANCE + kStartLineX;
  runner.SetX(x);
  runner.RenderPos();
  const float y = runner.GetY();

  if (IsSpeedRunMode()) {
    runner.NotScrollDamage();
  } else if (IsChampionShip()) {
    GameObjectManager& field = *GameObjectManager::Instance();
    const PlaySetting& team = member.playSetting;
    if (IsKnownCostume(team.ride)) {
      // The part before the first underscore names the ride and the full code its costume: "A_1"
      // gives "A" and "A_1". A code without an underscore is all base, with no costume.
      const std::string base = team.ride.substr(0, team.ride.find('_'));
      const std::string costume = team.ride.find('_') == std::string::npos ? std::string() : team.ride;
      tmpRides[index] = field.SetNewRide(base, x + kRideBeside.x, y + kRideBeside.y, costume);
      tmpRides[index]->SetDecoRide();
    }
    if (IsKnownCostume(team.pet)) {
      tmpPets[index] = field.SetNewPet(players[index], team.pet, x, y + kPetAbove);
      if (tmpPets[index]) tmpPets[index]->StopHouseEffect();
    }
    // Capsule 0 serves as the model for the others, so without it nobody gets one.
    if (IsKnownCostume(team.capsule) && !capsules.empty() && capsules[0]) PlaceCapsule(index, team.capsule, x, y);
    // A member who starts on another stage gets a portal to leave by. The local runner gets none,
    // since it plays the stage shown.
    if (index != 0 && member.startStage != play.readyChampionShipLevel) {
      if (const auto portal = Templates::Instantiate<GamePortalEffect>("Object/GamePortalEffect")) {
        portal->GetNode().SetParent(GameObjectManager::Instance()->GetNode().Parent());
        portal->GetNode().SetLocalPosition(x, y, 0);
        // The portal is handed the ride, pet and capsule, so it has to be made after them. Slots
        // that were not filled are passed as null.
        portal->Init(place, member.startStage, index, players[index], tmpRides[index], tmpPets[index],
                     tmpCapsules[index]);
        gamePortalEffects.push_back(portal);
      }
    }
  }

  if (const auto champ = ChampHud()) {
    champ->SetPlayerName(index, member.playerId, member.nickName);
    if (const auto miniMap = HudPart(&UIGamePlayCommon::miniMap)) {
      miniMap->SetSameLevelPlayer(index, play.readyChampionShipLevel == member.startStage);
    }
  } else if (const auto battle = BattleHud()) {
    battle->SetPlayerName(index, member.playerId, member.nickName, member.photoUrl);
    // A battle has one stage for everybody, so each member is marked as being on the same level.
    if (const auto miniMap = HudPart(&UIGamePlayCommon::miniMap)) miniMap->SetSameLevelPlayer(index, true);
  }

  if (index == 0 && cameraManager) {
    cameraManager->ShowMultiOpeningMode(kOpeningSize, kOpeningPosY, kOpeningSec);
    const float offset = IsChampionShip() ? kChampOpeningOffsetX : kBattleOpeningOffsetX;
    // Follows the opening mode and shifts its view by the local runner's place: at place 2 of a
    // championship the offset is two spaces less 7.
    cameraManager->SetCameraTechOffset(static_cast<float>(place) * MULTI_PLAYER_DISTANCE + offset, 0, kOpeningSec);
  }
}

// Slot 0 uses the stage's own capsule, and any other slot a clone with its member's runner as
// owner. The clone is made before Init, which then gives each its own code.
void GamePlay::PlaceCapsule(int index, const std::string& code, float x, float y) {
  Ref<Capsule> capsule = capsules[0];
  if (index != 0) {
    capsule = capsule->GetNode().Clone(capsule->GetNode().Parent())->GetComponent<Capsule>();
    capsule->SetOwner(players[index]);
  }
  capsule->Init(code);
  capsule->SetX(x + kCapsuleBeside.x);
  capsule->SetY(y + kCapsuleBeside.y);
  capsule->RenderPos();
  capsule->HideEnergy();
  tmpCapsules[index] = capsule;
  // Capsule 0 is already in the list, so only clones are added. PortalsOut takes them out again.
  if (std::ranges::find(capsules, capsule) == capsules.end()) capsules.push_back(capsule);
}

// ---- Loading

Task GamePlay::ReadyMultiInGameProcess() {
  co_await StageSeconds(0.25f);
  if (!capsules.empty() && capsules[0] && capsules[0]->charAni) capsules[0]->charAni->SetNormalEffectSortingOrder(0, 2);
  co_await StageSeconds(0.25f);
  // Starts at 1: the other members stand frozen until their state is reported, while the local
  // runner keeps moving.
  for (int k = 1; k < std::ssize(players); ++k) SetMultiPlayerLoading(Protocol::PlayerState::PlayerState_None, k);
  co_await StageSeconds(4);

  // Looked up after the waits, about 4.5 seconds in, because the connection may have changed
  // meanwhile. With a server the client reports that it has loaded; without a connection it starts
  // alone.
  const Ref<SocketManager> sockets = SocketManager::Instance();
  if (sockets && sockets->IsConnected()) {
    sockets->RequestLoadFinish();
  } else if (sockets) {
    sockets->StartSingleInGame();
  }
}

void GamePlay::SetMultiPlayerLoading(Protocol::PlayerState state, int num) {
  // The three companion lists are sized together, so one check covers them. Before
  // SetMultiPlayerReady they are empty and the call does nothing.
  if (num < 0 || num >= std::ssize(tmpRides)) return;
  // Waiting to play and playing both count as loaded; any other state freezes the member and the
  // companions.
  const bool isAlive =
      state == Protocol::PlayerState::PlayerState_PlayWaiting || state == Protocol::PlayerState::PlayerState_Playing;
  const float rate = isAlive ? 1.0f : 0.0f;
  SetAnimationRate(tmpRides[num].Get(), rate);
  SetAnimationRate(tmpPets[num].Get(), rate);
  if (const Ref<Capsule>& capsule = tmpCapsules[num]) {
    SetAnimationRate(capsule.Get(), rate);
    if (capsule->charAni) {
      isAlive ? capsule->charAni->StartNoramlEffectParticle(0) : capsule->charAni->PauseNoramlEffectParticle(0);
    }
  }
  if (num < std::ssize(players) && players[num]) SetAnimationRate(players[num].Get(), rate);
}

// ---- The start

void GamePlay::StartMultiInGame() { raceStart.Restart(StartMultiInGameProcess()); }

void GamePlay::StopMultiInGame() { raceStart.Stop(); }

// After two seconds of lead-in a championship lets members go one by one, a battle all at once.
// Each step is awaited, so a later one may rely on the earlier being done.
Task GamePlay::StartMultiInGameProcess() {
  co_await StageSeconds(1);
  if (const Ref<UIGameWaitingInfo> panel = WaitingPanel()) panel->AllPlayerReady();
  co_await StageSeconds(1);

  if (IsChampionShip()) {
    co_await PortalsOut();
    co_await StaggeredStart();
    co_await AwaitOwnStart();
  } else if (IsBattle()) {
    co_await BattleStart();
  }
}

// Members who start on another stage leave the line, one after another.
Task GamePlay::PortalsOut() {
  // Portals whose runner is gone or no longer active are dropped first, so that no time is spent
  // on them.
  std::erase_if(gamePortalEffects, [](const Ref<GamePortalEffect>& portal) {
    return !portal || !portal->GetTargetPlayer() || !portal->GetTargetPlayer()->IsActivated();
  });
  // The loop works on a copy because it pauses between portals, and the member list could be
  // cleared or refilled in a pause, which would break the iteration.
  const std::vector<Ref<GamePortalEffect>> leaving = gamePortalEffects;
  for (const Ref<GamePortalEffect>& portal : leaving) {
    if (portal) portal->StartPortalEffectProcess();
    co_await StageSeconds(kPortalTurnSec);
  }
  // Two portals take one second in the loop and 3.45 here, 4.45 in all. With none the wait is just
  // half a second.
  co_await StageSeconds(leaving.empty() ? 0.5f : static_cast<float>(leaving.size()) * 0.5f + 2.45f);
  // The clones leave the stage's capsule list before the run; slot 0, the local runner's, stays.
  for (size_t slot = 1; slot < tmpCapsules.size(); ++slot) {
    if (tmpCapsules[slot]) std::erase(capsules, tmpCapsules[slot]);
  }
}

// The last in running order leaves first; each client releases its own runner at its turn.
Task GamePlay::StaggeredStart() {
  // The order is copied before the first pause. The shared pointers keep the members valid even if
  // the table changes while this waits.
  std::vector<std::shared_ptr<ChampionshipPartyPlayerData>> order;
  for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) order.push_back(member);
  const int level = GamePlayData::Get().readyChampionShipLevel;
  for (auto member = order.rbegin(); member != order.rend(); ++member) {
    // Members who are out or on another stage are skipped without a pause, so they leave no hole
    // in the rhythm.
    if ((*member)->IsDie() || (*member)->startStage != level) continue;
    if ((*member)->isHost) {
      const Ref<SocketManager> sockets = SocketManager::Instance();
      // Connected, the runner is not released here but when the server reports the start back.
      // Otherwise it is released directly, since no report would come.
      if (sockets && sockets->IsConnected()) {
        sockets->SendStartGameTriger();
      } else {
        RefreshGameStart((*member)->playerId);
      }
    }
    co_await StageSeconds(kTurnSec);
  }
}

// The own runner goes when its trigger comes back from the game server. Should that server be lost first, the runner
// goes as it would without one: otherwise the race would go on without the server while its runner stood on the line
// for ever, with nothing left that could release it.
Task GamePlay::AwaitOwnStart() {
  while (!isGameStarted) {
    if (!IsSocketConnected()) {
      RefreshGameStart(WebServer::Instance()->UserID());
      // Ends the wait even if the call above found no runner for this id and left the flag unset.
      break;
    }
    co_await NextFrame();
  }
}

Task GamePlay::BattleStart() {
  if (IsSpeedRunMode()) {
    // Counts from the back of the party until the own entry is met: in a party of four the last
    // entry gets rank 0 and the first gets 3.
    int ahead = 0;
    const auto& party = GameData::Get().championshipPartyPlayerDatas;
    std::vector<std::shared_ptr<ChampionshipPartyPlayerData>> order;
    for (const auto& [id, member] : party) order.push_back(member);
    for (auto member = order.rbegin(); member != order.rend(); ++member, ++ahead) {
      if (!(*member)->isHost) continue;
      if (const Ref<UIGameBattleInfo> info = BattleInfo()) {
        info->RefreshRank(ahead);
        info->Show();
      }
      break;
    }
    co_await StageSeconds(1);
  } else if (IsSurvivorMode()) {
    if (const Ref<UIGameBattleInfo> info = BattleInfo()) info->Show();
    co_await StageSeconds(1);
  }

  // All runners are released together, without a trigger from the server for each.
  for (const Ref<Player>& runner : players) {
    if (runner && runner->IsActivated()) runner->SetOpeningToRunStatus();
  }
  if (cameraManager) {
    cameraManager->SetMovePosY(kRacePosY, kCameraDownSec, true);
    // Opens with the camera offset of rank 3; MultiPlayerRank takes over once the run is far
    // enough along.
    if (IsSpeedRunMode()) cameraManager->SetCameraTechOffset(PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_X_VALUES[3], 0, 1.5f);
  }
  co_await StageSeconds(1);

  // The runners are already moving when the gaps close, so the shift blends into the run.
  if (IsSurvivorMode() || IsSpeedRunMode() || IsHuntingBoomerangMode()) CloseStartLineGaps();
  co_await StageSeconds(3);

  // From here on MultiPlayerDistance does its work each frame, which is why the flag waits until
  // the line has closed up.
  isGameStarted = true;
  if (!IsHuntingMode()) GoTrigger();
}

// Every runner meets the last of the line, each first member moving three spaces, the next two and the third one.
void GamePlay::CloseStartLineGaps() {
  constexpr int kLastPlace = 3;
  const auto room = GameData::Get().championshipPartyRoomData;
  if (!room) return;
  int place = 0;
  for (const auto& [id, member] : room->playerList) {
    const int index = GamePlayData::Get().GetMultiPlayerPartyIndex(id);
    if (index >= 0 && index < std::ssize(players) && place < kLastPlace) {
      // Place 0 moves three spaces, from 20 to 20 plus three, and place 1 moves two, which brings
      // both to the spot of place 3. Later places stay put.
      players[index]->StartInterpolation(static_cast<float>(kLastPlace - place) * MULTI_PLAYER_DISTANCE, kCatchUpSec);
    }
    ++place;
  }
}

// Sets one member running. For another member that is all; for the local player it also moves the
// camera and starts the game. An id without a runner here is ignored.
void GamePlay::RefreshGameStart(const std::string& playerId) {
  const int index = GamePlayData::Get().GetMultiPlayerPartyIndex(playerId);
  if (index < 0 || index >= std::ssize(players)) return;
  if (index > 0) return players[index]->SetOpeningToRunStatus();

  Player& runner = LocalRunner();
  runner.SetOpeningToRunStatus();
  if (const Ref<Capsule> capsule = runner.GetCapsule()) capsule->StartChampMultiEffect();
  if (const Ref<Pet> pet = runner.GetPet()) pet->Show();
  if (cameraManager) {
    // Takes back the line-up's sideways shift in the same 1.2 seconds as the change of height
    // below, so both moves end together.
    cameraManager->SetCameraTechOffset(0, 0, kCameraDownSec);
    cameraManager->SetMovePosY(kRacePosY, kCameraDownSec, true);
  }
  // This flag releases AwaitOwnStart and switches on the work of MultiPlayerDistance.
  isGameStarted = true;
}

}  // namespace tambrel
