#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/app/audio/audio_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "records/tables/parsing.h"
#include "records/tables/table_row.h"
#include "run/runner/character_animation/character_animation.h"
#include "screens/lobby/lobby.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

class CampContent : public EssentialsTest {
 protected:
  static TableText Packed(const std::string& table) {
    const auto bundle = Archive::Open(ShareFolder() / "bundles" / "tables");
    return TableText::Parse(bundle->Read("data_" + table + "_client.txt").value());
  }

  // Every object, by the costume that it comes in.
  static std::set<std::string> Objects() {
    std::set<std::string> objects;
    for (const TextList& row : Packed("costume").rows) {
      if (row.at(0).ends_with("_C1")) objects.insert(row.at(0).substr(0, row.at(0).find('_')));
    }
    return objects;
  }
};

// The camp lists every object and offers each its abilities, its awakening costume, its trial run and its collections;
// a gap in any of those tables leaves a page empty or a button that does nothing.
TEST_F(CampContent, EveryObjectHasItsAwakeningCostumeTrialRunAndCollections) {
  const std::set<std::string> objects = Objects();
  ASSERT_GE(objects.size(), 4u);

  std::map<std::string, int> costumesOf;
  for (const TextList& row : Packed("costume").rows) ++costumesOf[row.at(0).substr(0, row.at(0).find('_'))];
  std::map<std::string, std::vector<int>> goalsOf;
  for (const TextList& row : Packed("costumecollection").rows) {
    ASSERT_GE(row.size(), 4u);
    EXPECT_TRUE(objects.contains(row[1])) << row[0] << " names " << row[1];
    EXPECT_FALSE(row[3].empty()) << row[0] << " pays nothing";
    goalsOf[row[1]].push_back(Util::ParseInt(row[2]));
  }

  for (const std::string& object : objects) {
    SCOPED_TRACE(object);
    const CostumeDetailData* awakening = Tables().GetCostumeDetailData(object + "_C3");
    ASSERT_TRUE(awakening);
    EXPECT_EQ(awakening->prob, 0);
    EXPECT_GT(awakening->abilityValue, 0);
    EXPECT_TRUE(TextDataManager::HasText("DESC_" + awakening->abilityKey));
    // The awakenings after the first raise it, so it needs a level for each of them.
    EXPECT_GE(Tables().GetCostumeLevelUpPriceDataCount(awakening->rarity), Tables().GetObjectAwakenDataCount() - 1);

    // The ability page writes its three lines from the first three abilities, and leaves a line that has none as
    // the object before left it.
    const ObjectAbilityData* abilities = Tables().GetObjectAbilityData(object);
    ASSERT_TRUE(abilities);
    ASSERT_GE(abilities->abilityDatas.size(), 3u);
    for (size_t line = 0; line < 3; ++line) {
      EXPECT_TRUE(TextDataManager::HasText("DESC_" + abilities->abilityDatas[line].key)) << "line " << line + 1;
    }

    const ExperienceData* trial = Tables().GetExperienceData(object);
    ASSERT_TRUE(trial);
    const std::string team[] = {trial->characterID, trial->rideID, trial->petID, trial->capsuleID};
    EXPECT_TRUE(std::ranges::count(team, object) == 1);
    for (size_t kind = 0; kind < 4; ++kind) {
      EXPECT_EQ(team[kind].substr(0, 1), std::string(1, "CRPK"[kind]));
      EXPECT_TRUE(objects.contains(team[kind])) << team[kind];
    }
    EXPECT_GE(trial->difficulty, -1);
    EXPECT_LE(trial->difficulty, 2);

    const std::vector<int>& goals = goalsOf[object];
    ASSERT_EQ(goals.size(), 2u);
    for (int goal : goals) {
      EXPECT_GE(goal, 1);
      EXPECT_LE(goal, costumesOf[object]);
    }
    EXPECT_LT(goals[0], goals[1]);
  }
}

// Enchanting a costume is paid in crystals, as its info page shows.
TEST_F(CampContent, EveryRarityOfCostumeIsEnchantedWithCrystals) {
  std::set<int> rarities;
  for (const auto& [id, row] : Tables().GetCostumeDetailDataDic()) {
    if (row.rarity > 0) rarities.insert(row.rarity);
  }
  ASSERT_FALSE(rarities.empty());
  for (int rarity : rarities) {
    SCOPED_TRACE(rarity);
    const int levels = Tables().GetCostumeLevelUpPriceDataCount(rarity);
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level)
      EXPECT_EQ(Tables().GetCostumeLevelUpPriceData(rarity, level)->priceType, "CRYSTAL");
  }
}

// A character still to come stands veiled at the end of its tab: it must not be one that can be had, and it needs a
// name and the looks that the camp draws it in.
TEST_F(CampContent, TheVeiledCharacterHasANameAndLooksButNoPlaceInTheLists) {
  const std::set<std::string> objects = Objects();
  const TextList& comingSoon = Tables().GetComingSoonDatas();
  ASSERT_FALSE(comingSoon.empty());
  for (const std::string& code : comingSoon) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(objects.contains(code));
    EXPECT_TRUE(TextDataManager::HasText("TEXT_OBJECT_NAME_" + code));
    EXPECT_TRUE(TextDataManager::HasText("TEXT_COSTUME_NAME_" + code + "_C1"));
    const Ref<CharacterAnimation> looks = ResourceManager::Instance()->CreateCharacterAnimation(code + "_C3");
    ASSERT_TRUE(looks && looks->skelAni_Front);
    EXPECT_TRUE(looks->skelAni_Front->HasAnimation("front_reaction_1"));
    looks->GetNode().Destroy();
  }
  driver->Wait(0.1f);
}

// The camp plays each object's voice on the lobby's own sounds when it comes to the front or gains a level, and a
// click as the ring turns; what the lobby has not loaded is never heard.
TEST_F(CampContent, TheLobbyHasEveryObjectsCampSounds) {
  const std::set<std::string> objects = Objects();
  driver.reset();
  SignIn();
  const AudioManager& sounds = *Lobby::Instance()->audioManager;
  EXPECT_TRUE(sounds.HasSound("SFX_STAGE_SELECT"));
  for (const std::string& object : objects) {
    SCOPED_TRACE(object);
    switch (object.front()) {
      case 'C':
        for (const char* suffix : {"_SELECT_1", "_SELECTUP_1", "_LEVELUP"})
          EXPECT_TRUE(sounds.HasSound(object + suffix)) << suffix;
        break;
      case 'R':
        for (const char* suffix : {"_SELECT", "_LEVELUP"}) EXPECT_TRUE(sounds.HasSound(object + suffix)) << suffix;
        break;
      case 'P': EXPECT_TRUE(sounds.HasSound(object + "_SOUND")); break;
      default: EXPECT_TRUE(sounds.HasSound(object + "_SELECT")); break;
    }
  }
}

}  // namespace
}  // namespace tambrel
