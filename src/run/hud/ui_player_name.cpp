/*
 * Keeps a name tag over one runner of the race. SetPlayer chooses the runner and must come before
 * Show and Refresh, which do nothing without one. Refresh then has to be called again as the
 * runner moves, because no task runs here.
 */
#include "run/hud/ui_player_name.h"

#include "core/web/web_server/web_server.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_space.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Stage units above the runner's feet.
constexpr float kHeight = 8;
constexpr float kRidingHeight = 10;

}  // namespace

DEFINE_COMPONENT(UIPlayerName) { FIELDS(lblPlayerName); }

void UIPlayerName::Init() {
  Base::Init();
  sourceCam = StageCamera();
  Hide();
}

void UIPlayerName::SetPlayer(const std::string& playerId, const std::string& nickName) {
  const GamePlay& run = *GamePlay::Instance();
  const bool isLocal = playerId == WebServer::Instance()->UserID();
  // The local runner is the first in the list; the others are found by their party id.
  targetPlayer = isLocal ? run.players.at(0) : run.GetPartyPlayer(playerId);
  lblPlayerName->SetText(isLocal ? "" : nickName);
  if (targetPlayer) PlaceOver(*sourceCam, targetPlayer->GetNode().WorldPosition());
}

void UIPlayerName::Show() {
  if (targetPlayer && targetPlayer->IsActiveSelf()) SetActive(true);
}

void UIPlayerName::Refresh() {
  if (!targetPlayer) return;
  // The lift is added in stage units, before the conversion to HUD space.
  const Vec3 lift(0, targetPlayer->IsRide() ? kRidingHeight : kHeight, 0);
  SetPosInUIRoot(*sourceCam, targetPlayer->GetNode().WorldPosition() + lift);
  RenderWorldPos();
}

void UIPlayerName::SetLabelAlphaColor(float alpha) { lblPlayerName->color = {alpha, alpha, alpha, alpha}; }

}  // namespace tambrel
