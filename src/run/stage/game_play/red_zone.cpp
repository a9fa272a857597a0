// How a chained run gets harder from stage to stage.

#include <algorithm>
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_score_info.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// Upper end for both counters that SetRedZoneValue raises.
constexpr int kLastStep = 5;
constexpr float kTransitionSec = 2;

// Nothing is sent without a socket manager, or when the own user ID has no entry in the party
// table.
void SendOwnPoint() {
  const Ref<SocketManager> sockets = SocketManager::Instance();
  if (!sockets) return;
  if (const auto own = GameData::Get().championshipPartyPlayerDatas.ValueOr(WebServer::Instance()->UserID())) {
    sockets->SendPoint(static_cast<float>(own->point));
  }
}

}  // namespace

// Each call raises at most one of the two counters, by one, and shows the new step on the score
// box. The first stage, index 0, stays as it is. Once both counters stand at 5, a call changes
// nothing.
void GamePlay::SetRedZoneValue() {
  if (championShipStageIndex == 0) return;
  struct Escalation {
    int* step;
    const char* status;
  };
  Escalation order[] = {{&championShipRedZoneCount, "RedZone"}, {&championShipGlobalSpeedCount, "Speed Up"}};
  // The draw only decides which counter is tried first. With the red zone at 5 and the speed at 3,
  // the speed goes to 4 whichever way it falls.
  if (Random::Range(0, 2) == 1) std::ranges::reverse(order);

  for (const auto [step, status] : order) {
    if (*step >= kLastStep) continue;
    ++*step;
    if (const auto scoreBox = HudPart(&UIGamePlayCommon::scoreInfo)) scoreBox->ShowChangeStatus(status, *step);
    return;
  }
}

void GamePlay::SetRedZone(bool active) {
  if (IsChampionShip()) {
    // The timer that calls this may run out in the very frame of a pause. Resuming sets the pace too.
    if (!IsPause()) Time::SetScale(GetGamePlayTimeScale());
    // Step 0 is how the camera is told to drop the red zone.
    cameraManager->SetCameraRedZone(active ? championShipRedZoneCount : 0, kTransitionSec);
  } else if (IsThemaRunMode() || IsSurvivorRedZoneMode()) {
    SetRedZoneVisible(active);
  }
}

void GamePlay::SetRedZoneVisible(bool isVisible) {
  // A hunt has no camera red zone here: both switching on and switching off just send the own
  // points.
  if (IsHuntingMode()) {
    SendOwnPoint();
    return;
  }
  // Survivor runs stay at step 1, while other runs grow with the stage index. At index 0 that
  // gives step 0, the same as switched off.
  const int step = IsSurvivorRedZoneMode() ? 1 : championShipStageIndex;
  cameraManager->SetCameraRedZone(isVisible ? step : 0, kTransitionSec);
}

float GamePlay::GetRedZoneDistance() const {
  const float closedAtRate = cameraManager->GetRedZoneDistanceRate();
  // How far the gap has closed, from 0 to 1. With a closing rate of 0.8, a stage that is 0.4 done
  // gives 0.5, so half the slack is left. A closing rate of zero or less counts as fully closed,
  // which also avoids the division.
  const float closeness = closedAtRate > 0 ? std::min(1.0f, GetStageDistanceRate(0) / closedAtRate) : 1.0f;
  const float slack = cameraManager->GetRedZoneOffset().x + PLAYER_REDZONE_BASE_DISTANCE - PLAYER_REDZONE_MIN_DISTANCE;
  return PLAYER_REDZONE_MIN_DISTANCE + slack * (1 - closeness);
}

}  // namespace tambrel
