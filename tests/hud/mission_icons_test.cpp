#include <gtest/gtest.h>

#include "core/resources/game_tables.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_collection.h"
#include "records/tables/static_data.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using MissionIcons = EssentialsTest;

// The results show a row's mission icon and the HUD's box its small twin; a row on a counter without its pictures
// would show empty places.
TEST_F(MissionIcons, EveryPracticeStageAndChallengeHasItsIconAndItsSmallTwin) {
  const SpriteCollectionPtr sprites = SpriteCollection::Load("UI");
  const auto expectIcons = [&](const std::string& id, const std::string& icon) {
    EXPECT_TRUE(sprites->FindSprite(icon)) << id << ": " << icon;
    const std::string small = ReplaceAll(icon, "Training_Mission", "Training_Mission_S");
    EXPECT_TRUE(sprites->FindSprite(small)) << id << ": " << small;
  };
  ASSERT_FALSE(Tables().GetPracticeDataDic().empty());
  for (const auto& [id, row] : Tables().GetPracticeDataDic()) expectIcons(id, row.missionIcon);
  ASSERT_FALSE(Tables().GetChallengeDataDic().empty());
  for (const auto& [id, row] : Tables().GetChallengeDataDic()) expectIcons(id, row.missionIcon);
}

}  // namespace
}  // namespace tambrel
