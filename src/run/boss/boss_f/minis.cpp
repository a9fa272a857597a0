// The bonus phases' mini monsters, which rise from below the view ahead of the runner.

#include <random>

#include "run/boss/boss_f.h"
#include "run/boss/boss_f_monster.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

// How far below the camera they start.
constexpr float kRiseFromBelow = 20;

std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

}  // namespace

void BossF::BossFMonsterUp() {
  const char* code = std::uniform_int_distribution<int>(0, 1)(Random()) == 0 ? "0" : "1";
  const GameCameraManager& camera = *GameCameraManager::Instance();
  const float y = camera.GetY() - kRiseFromBelow;
  const Ref<BossFMonster> monster = GameObjectManager::Instance()->SetNewBossFMonster(code, camera.GetX(), y);
  if (monster) monster->StartBossFMonsterMoving(camera.GetX() + RandomMonsterUpX(), y);
}

float BossF::RandomMonsterUpX() {
  std::uniform_int_distribution<size_t> pick(0, monsterUpX.size() - 1);
  float x = monsterUpX[pick(Random())];
  while (x == lastMonsterUpX) x = monsterUpX[pick(Random())];
  lastMonsterUpX = x;
  return x;
}

}  // namespace tambrel
