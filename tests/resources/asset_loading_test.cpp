/*
 * Checks how resources are looked up by name, both in the built-in assets and in bundles saved on
 * disk. Tests write small bundles into the save folder and list them in the current version, after
 * which the resource manager finds their contents as it would those of downloaded ones. The later
 * tests use the same route for map groups, whose text files name the maps that make up a run.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/app/audio/audio_data.h"
#include "core/resources/game_map_data.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/archive.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/background/parallax_layer.h"
#include "run/stage/game_background.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

class AssetLoading : public EssentialsTest {
 protected:
  static ResourceManager& Resources() { return *ResourceManager::Instance(); }

  // Extends the current version, so earlier bundles stay listed. The file name and the version
  // entry both use default values and so agree. A failed ASSERT leaves only this helper, with the
  // version unchanged, and the test itself goes on.
  static void AddBundle(const std::string& name, const std::vector<ArchiveEntry>& entries) {
    AssetVersion version = Resources().CurrentVersion();
    for (const ArchiveEntry& entry : entries) version.bundleLink[entry.name] = name;
    version.bundle[name] = {};
    ASSERT_TRUE(WriteFile(SavedAssets::GetSaveAssetBundlePath(name, {}), Archive::Write(entries)));
    Resources().SetCurrentVersion(std::move(version));
  }

  static std::vector<std::string> Choose(const std::vector<std::string>& groups, std::string_view key) {
    Resources().LoadMapData_Test(groups, {}, key);
    return Resources().GetMapNameList();
  }
};

TEST_F(AssetLoading, TheBuiltInIndexStandsInOnlyForWhatNoBundleLists) {
  EXPECT_TRUE(Resources().GetAssetResource<AudioData>("BGM_Lobby"));
  AssetVersion version;
  Resources().SetCurrentVersion(version);
  EXPECT_FALSE(Resources().GetAssetResource<AudioData>("BGM_Lobby"));
  EXPECT_TRUE(Resources().GetAssetResource<AudioData>("SFX_Common"));

  // Once a bundle lists the name, the built-in copy no longer stands in, even though the bundle's
  // file does not exist.
  version.bundleLink["SFX_Common.prefab"] = "lost";
  version.bundle["lost"] = {};
  Resources().SetCurrentVersion(version);
  EXPECT_FALSE(Resources().GetAssetResource<AudioData>("SFX_Common"));
}

TEST_F(AssetLoading, ACharacterIsPutTogetherFromItsTwoViews) {
  const Ref<CharacterAnimation> both = Resources().CreateCharacterAnimation("C001_C1");
  ASSERT_TRUE(both && both->skelAni && both->skelAni_Front);
  EXPECT_TRUE(both->skelAni->HasAnimation("run"));
  EXPECT_TRUE(both->skelAni_Front->HasAnimation("front_idle"));

  const Ref<CharacterAnimation> front = Resources().CreateCharacterAnimationFront("C001_C1");
  EXPECT_TRUE(front->skelAni_Front && !front->skelAni);
  EXPECT_TRUE(Resources().GetCharacterAnimation("R001_C1")->skelAni);
  EXPECT_FALSE(Resources().CreateCharacterAnimation("C999_C1"));
  driver->Wait(0.1f);
}

TEST_F(AssetLoading, PicturesAreFoundByKindAndQuality) {
  EXPECT_TRUE(ResourceManager::GetFaceImage("C001_C1"));
  EXPECT_TRUE(ResourceManager::GetFaceImage("K001_C1"));
  EXPECT_FALSE(ResourceManager::GetFaceImage("Q1"));
  EXPECT_FALSE(ResourceManager::GetFaceImage(""));

  const std::string picture = *Assets::Current().Read("Logo/Tambrel.png");
  // The quality mark goes between name and suffix, so "Sheet" with "_2" is looked up as
  // "Sheet_HQ_2". At low quality that name no longer matches and nothing is found.
  AddBundle("sheet_hq", {{"Sheet_HQ_2.png", picture}, {"Broken_HQ.png", "no picture"}});
  EXPECT_TRUE(Resources().GetBundleTexture("Sheet", "_2"));
  EXPECT_FALSE(Resources().GetBundleTexture("Broken"));
  Assets::Current().SetQuality(Quality::Low);
  EXPECT_FALSE(Resources().GetBundleTexture("Sheet", "_2"));
}

TEST_F(AssetLoading, ABackgroundIsNamedForItsMapAndTakesItsLayersPicturesInItsQuality) {
  const std::string picture = *Assets::Current().Read("Logo/Tambrel.png");
  AddBundle("backgrounds", {{"M1.prefab", R"(<use template="Backgrounds/Landscape" offStageAt="7 -6.52"/>)"}});
  AddBundle("backgrounds_hq", {{"M1_far_HQ.png", picture}, {"M1_near_LQ.png", picture}});
  const Ref<GameBackground> background = Resources().GetGameBackground("M1");
  ASSERT_TRUE(background);
  EXPECT_EQ(background->GetNode().Name(), "M1");
  std::vector<bool> pictured;
  for (const Ref<ParallaxLayer>& layer : background->Layers()) pictured.push_back(layer->texture != nullptr);
  // Only one of the three layers gets a picture: the one for "near" exists only as LQ, and the
  // wrong quality is not used in its place.
  EXPECT_THAT(pictured, ElementsAre(true, false, false));
  EXPECT_FALSE(Resources().GetGameBackground("M2"));
}

TEST_F(AssetLoading, TheKeyChoosesAmongEachLinesMaps) {
  AddBundle("gmap", {{"G.txt", "A|B|C\r\nA|B|C\nA|B|C\nA|B|C\nD"}, {"G_CALC_A.txt", "A|B|C"}});
  // The results fit each digit modulo 3, starting over when the digits run out: 3 gives A, 7 gives
  // B, 1 gives B, then 3 gives A again. A line with one map gives that map under all four keys.
  EXPECT_THAT(Choose({"G"}, "371"), ElementsAre("A", "B", "B", "A", "D"));
  // C stands right before the first line's "\r", so a carriage return left in the name would show
  // here.
  EXPECT_THAT(Choose({"G"}, "TEST:5"), ElementsAre("C", "C", "C", "C", "D"));
  EXPECT_THAT(Choose({"G"}, "TEST"), ElementsAre("", "", "", "", "D"));
  EXPECT_THAT(Choose({"G"}, "TEST:-4"), ElementsAre("A", "A", "A", "A", "D"));

  std::set<std::string> zones;
  // With a fixed key this group still varies. If the three were equally likely, 30 rounds would
  // miss one of them about once in 64,000 runs.
  for (int round = 0; round < 30; ++round) zones.insert(Choose({"G_CALC_A"}, "0").front());
  EXPECT_THAT(zones, ElementsAre("A", "B", "C"));
}

TEST_F(AssetLoading, MapsArriveInOrderAndARaceRemembersItsMiddleGroups) {
  AddBundle("gmap", {{"S.txt", "A\nMissing\n"}, {"M.txt", "B"}});
  AddBundle("map", {{"A.txt", "oa\nla\nea\nignored"}, {"B.txt", "ob"}});
  std::shared_ptr<GameMapData> maps;
  Resources().LoadMapData_Test(
      {"S", "M", "", "Unknown", "", "S"}, [&](auto loaded) { maps = loaded; }, "NONE", true, 0);

  // The callback has already run when the load returns. "Missing" has no map file and adds no
  // data, and the empty and unknown groups are passed over. Elements come from a file's third
  // line, so B with its single line gives an empty string.
  EXPECT_THAT(maps->optionDatas, ElementsAre("oa", "ob", "oa"));
  EXPECT_THAT(maps->elementDatas, ElementsAre("ea", "", "ea"));
  EXPECT_THAT(Resources().GetGroupMapNameList(), ElementsAre("M", "S"));
  Resources().LoadMapData_Test({"M", "M"}, {}, "NONE", false);
  // With false as the last argument the names are added to the earlier ones. Nine fits 3 + 1 + 3
  // from the first load, counting the empty name after S's last newline, plus 2 now. The group
  // list stays as it was.
  EXPECT_EQ(Resources().GetMapNameList().size(), 9u);
  EXPECT_EQ(Resources().GetGroupMapNameList().size(), 2u);
}

}  // namespace
}  // namespace tambrel
