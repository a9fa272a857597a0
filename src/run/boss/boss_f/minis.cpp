// The bonus phases' mini monsters, which rise from below the view ahead of the runner.

#include "engine/base/random.h"
#include "run/boss/boss_f.h"
#include "run/boss/boss_f_monster.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

// How far below the camera they start.
constexpr float kRiseFromBelow = 20;

}  // namespace

void BossF::BossFMonsterUp() {
  const char* code = Random::Range(0, 2) == 0 ? "0" : "1";
  const GameCameraManager& camera = *GameCameraManager::Instance();
  const float y = camera.GetY() - kRiseFromBelow;
  const Ref<BossFMonster> monster = GameObjectManager::Instance()->SetNewBossFMonster(code, camera.GetX(), y);
  if (monster) monster->StartBossFMonsterMoving(camera.GetX() + RandomMonsterUpX(), y);
}

float BossF::RandomMonsterUpX() {
  const int count = static_cast<int>(monsterUpX.size());
  float x = monsterUpX[Random::Range(0, count)];
  while (x == lastMonsterUpX) x = monsterUpX[Random::Range(0, count)];
  lastMonsterUpX = x;
  return x;
}

}  // namespace tambrel
