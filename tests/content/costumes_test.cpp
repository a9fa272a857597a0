/*
 * Checks the packed costume table against the resources and tables that depend on it. The ids are
 * read straight from the table's text in the archive, so each packed row is tested, whatever the
 * loaded tables hold. One test follows each id to its animations, face image, name and detail row,
 * and on to card layout and bonus if it can be drawn; the other reduces the ids to their objects
 * and looks up equipment pictures and names.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "engine/templates/templates.h"
#include "records/tables/table_row.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/costume_trail.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

class Costumes : public EssentialsTest {
 protected:
  // The ids of the costume table's rows, as packed.
  static std::vector<std::string> CostumeIds() {
    const auto bundle = Archive::Open(ShareFolder() / "bundles" / "tables");
    const TableText table = TableText::Parse(bundle->Read("data_costume_client.txt").value());
    std::vector<std::string> ids;
    for (const TextList& row : table.rows) ids.push_back(row.at(0));
    return ids;
  }
};

// A costume that a box hands out without its looks would show the player nothing, and the miss would only be logged.
TEST_F(Costumes, EveryCostumeHasItsLooksItsNameAndAPlaceInCards) {
  const std::vector<std::string> ids = CostumeIds();
  // With no ids the loop would check nothing and the test would still pass.
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const bool isCharacter = id.starts_with('C');
    const Ref<CharacterAnimation> looks = isCharacter ? ResourceManager::Instance()->CreateCharacterAnimation(id)
                                                      : ResourceManager::Instance()->GetCharacterAnimation(id);
    // Stops the whole test at the first costume without looks, since the lines below dereference
    // them.
    ASSERT_TRUE(looks && looks->skelAni);
    EXPECT_TRUE(looks->skelAni->HasAnimation(isCharacter ? "run" : "idle"));
    if (isCharacter) {
      EXPECT_TRUE(looks->skelAni_Front && looks->skelAni_Front->HasAnimation("front_idle"));
      EXPECT_TRUE(Templates::Exists(CostumeTrail::Of(id).path));
    }
    looks->GetNode().Destroy();
    EXPECT_TRUE(ResourceManager::GetFaceImage(id));
    EXPECT_TRUE(TextDataManager::HasText("TEXT_COSTUME_NAME_" + id));

    const CostumeDetailData* row = Tables().GetCostumeDetailData(id);
    ASSERT_TRUE(row);
    // A costume with no chance of being drawn, such as an awakening costume with prob 0, needs no
    // card layout, so its checks end here.
    if (row->prob <= 0) continue;
    // What a box can give is shown in cards and in the unlock reveal, and it adds a bonus that the run knows.
    const UICardTransData* layout = Tables().GetUICardTransData(id);
    ASSERT_TRUE(layout);
    EXPECT_GT(layout->GetScale("CARD").x, 0);
    EXPECT_GT(layout->GetScale("POPUP_UNLOCK").x, 0);
    EXPECT_GT(layout->GetScale("SELECT_BOX").x, 0);
    EXPECT_GT(layout->GetScale("COSTUME").x, 0);
    EXPECT_GT(row->abilityValue, 0);
    EXPECT_TRUE(TextDataManager::HasText("DESC_" + row->abilityKey));
    EXPECT_GT(Tables().GetCostumeLevelUpPriceDataCount(row->rarity), 0);
  }
  driver->Wait(0.1f);
}

TEST_F(Costumes, EveryObjectHasFiveNamedAndPicturedPiecesOfEquipment) {
  std::set<std::string> objects;
  // Cuts each id at its first underscore, and the set merges costumes of one object: R002_C1 and
  // R002_C3 both give R002, whose pieces are then R002_ACC1 to R002_ACC5.
  for (const std::string& id : CostumeIds()) objects.insert(id.substr(0, id.find('_')));
  ASSERT_FALSE(objects.empty());
  for (const std::string& object : objects) {
    for (int number = 1; number <= 5; ++number) {
      const std::string piece = object + "_ACC" + std::to_string(number);
      SCOPED_TRACE(piece);
      EXPECT_TRUE(ResourceManager::GetEquipmentImage(piece));
      EXPECT_TRUE(TextDataManager::HasText("TEXT_EQUIP_NAME_" + piece));
    }
  }
}

}  // namespace
}  // namespace tambrel
