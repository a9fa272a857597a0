#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/scene/world.h"
#include "run/boss/boss_common.h"

namespace tambrel {

class GameObjectManager;
class Player;

// Any boss, of the type its code names; a test may set it rushing.
class StandInBoss final : public BossCommon {
  COMPONENT(StandInBoss, BossCommon);

 public:
  void Init(const std::string& code, int level) override;
  void SetRush(bool rush) { isRush = rush; }
  void SetStatus(BOSS_STATUS status) { bossStatus = status; }
};

// The field-object manager with its real templates, a driver that never starts, a runner that stands still, and a
// bundle that holds a stand-in for every boss and the boss objects.
class BossStage : public testing::Test {
 protected:
  void SetUp() override;

  static void AddBundle(const std::string& name, const std::vector<ArchiveEntry>& entries);
  // A boss of that code, shown as the boss trigger shows it.
  Ref<StandInBoss> StartBoss(const std::string& code);
  void SpawnStarBall(float x);
  // Steps the stage clock with the frames, and the field with the runner.
  void RunStage(float seconds);

  World world;
  Ref<Player> runner;
  Ref<GameObjectManager> field;
};

}  // namespace tambrel
