// What triggers, hurdles and popups do to the stage as a whole.

#include "core/app/scene_manager.h"
#include "engine/application.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_screen.h"
#include "ui/windows/system_actions.h"

namespace tambrel {
namespace {

constexpr float kAllKillReach = 120;
constexpr float kAllKillEffectSec = 2;

// This is built at program start, so the handler looks the stage up when an action arrives instead
// of holding on to one.
const SystemActionsIn kStageActions("GamePlay", [](const std::string& action, const std::string&) {
  GamePlay::Instance()->ExecuteSystemAction(action);
});

}  // namespace

void GamePlay::AllKill() {
  cameraManager->StartEffect(GameCameraManager::EFFECT_ALLKILL, kAllKillEffectSec);
  // The reach is counted from the runner's present position: at X 50, the limit handed over is
  // 170.
  GameObjectManager::Instance()->RemoveAllDangerousFieldObjects(LocalRunner().GetX() + kAllKillReach);
}

// Mirrors the stage by a horizontal scale of -1. The same sign goes to StageScreen, so the two
// must change together. A runner without a ride skips the ride's effect.
void GamePlay::ScreenReverse(bool reverse) {
  const float direction = reverse ? -1.0f : 1.0f;
  StageScreen::Get().screenReverse = direction;
  if (LocalRunner().IsRide()) LocalRunner().GetRide()->SetReverseEffect(reverse);
  GetNode().SetLocalScale(direction, 1);
}

void GamePlay::ExecuteSystemAction(const std::string& action) {
  // Keeps what stands before the colon, or the whole text if there is none. An unknown verb does
  // nothing.
  const std::string verb = action.substr(0, action.find(':'));
  if (verb == "RESTART") SceneManager::Instance()->LoadTitleScene();
  if (verb == "QUIT") Application::Quit();
}

void GamePlay::StartBossPlay(const std::string& bossCode, int level) {
  // Accepts a single digit from 1 to 6. An empty code, 7 or 10 leaves the stage as it is.
  if (bossCode.size() != 1 || bossCode[0] < '1' || bossCode[0] > '6') return;
  GameObjectManager::Instance()->SetNewBoss(bossCode, level);
  // The first boss is fought alone.
  if (bossCode != "1") return;
  if (const auto& bossHud = UIGamePlayBase::Instance()->uiBossA) bossHud->bossInfo->Init();
  LocalRunner().RemovePet();
  LocalRunner().RemoveCapsule();
}

}  // namespace tambrel
