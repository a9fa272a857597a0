/*
 * Runs the whole packer on a small content folder on disk and inspects what lands in the output.
 * `PackerTest` writes the content, `Run` packs it and reports which assets had to be made, and
 * `Output`, `VersionFile` and `OfBundle` read the result afresh. Tests change the content between
 * runs and compare bytes, versions and made assets. The last test needs no disk and checks
 * planning errors alone.
 */
#include <thread>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/platform/temporary_folder.h"
#include "tools/pack/planning.h"

namespace tambrel::pack {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PackerTest : public testing::Test {
 protected:
  PackerTest() {
    Write("a/builtin/AssetResources/Object/Portal.prefab.xml", "<node/>");
    Write("a/builtin/version.txt", "{}");
    Write("a/cast.bundle/C001.prefab.xml", "<node/>");
    WriteFaces("#F00");
  }

  // Returns void because `ASSERT_TRUE` leaves its function with a plain return. That also lets the
  // constructor call it, but a failure ends only this helper and not its caller.
  void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(WriteFile(root / "content" / path, text));
  }
  // Block A stays the same and only B takes the given colour, so a test can tell an asset that
  // must be made again from one that need not be.
  void WriteFaces(const std::string& changing) {
    Write("a/cast.bundle/x.textures.svg", Svg(Block("A") + Block("B", changing)));
  }

  // Returns the names of the assets that had to be made.
  std::set<std::string> Run(const std::string& output = "out", const std::string& cache = "cache") {
    std::set<std::string> made;
    // The callback gets the name of each asset as it is made, so an empty set means that the cache
    // supplied everything. Any packing error fails the test here.
    EXPECT_THAT(Pack({root / "content", root / output, root / cache},
                     [&](size_t, size_t, std::string_view name) { made.emplace(name); }),
                IsEmpty());
    return made;
  }

  std::map<std::string, std::string> Output(const std::string& output = "out") const {
    std::map<std::string, std::string> files;
    // Files are keyed by name without their folder, so `out/bundles/cast` is found as `cast`; two
    // files of one name in different folders would overwrite each other.
    for (const Path& file : ListSourceFiles(root / output)) files[file.filename()] = ReadFile(file).value();
    return files;
  }

  JsonValue VersionFile() const { return ParseJson(Output().at("AssetVersion.txt")).value(); }
  int64_t OfBundle(const std::string& bundle, const std::string& member) const {
    // The parsed JSON is a temporary that lives until the end of this expression, so the chain of
    // pointers must end in a plain integer before it returns.
    return VersionFile().Find("bundle")->Find(bundle)->Find(member)->AsInteger().value();
  }

  TemporaryFolder folder;
  // Built from `folder`, so it must be declared after it.
  Path root = folder.GetPath();
};

TEST_F(PackerTest, TheVersionFileLeadsToEveryBundledAsset) {
  Run();
  const JsonValue version = VersionFile();
  std::map<std::string, std::string> links;
  for (const JsonMember& link : *version.Find("bundleLink")->AsObject()) {
    // Stores the bundle name in the map and binds to the stored string, which stays in place while
    // the `std::map` grows.
    const std::string& bundle = links[link.name] = *link.value.AsText();
    EXPECT_TRUE(Archive::Open(root / "out/bundles" / bundle)->Has(link.name)) << link.name;
    EXPECT_EQ(OfBundle(bundle, "size"), std::ssize(Output().at(bundle)));
  }
  EXPECT_EQ(links["C001.prefab"], "cast");
  EXPECT_EQ(links["A_LQ.png"], "cast_lq");
  // Built-in files go into an archive of their own, so no bundle link may name them.
  EXPECT_FALSE(links.contains("version.txt"));
  EXPECT_NE(version.Find("bossFAudioList"), nullptr);

  const auto builtIn = Archive::Open(root / "out" / Assets::kBuiltInFile);
  EXPECT_EQ(builtIn->Read("version.txt"), "{}");
  EXPECT_EQ(ParseJson(builtIn->Read("AssetResources/AssetResources.txt").value())->Write(),
            R"({"Portal":"Object/Portal"})");
}

TEST_F(PackerTest, OnlyWhatChangedIsMadeAgainAndGetsANewVersion) {
  // Two blocks in two qualities make four pictures; the prefabs are not reported as made.
  EXPECT_EQ(Run().size(), 4u);
  const int64_t templates = OfBundle("cast", "version");
  const int64_t pictures = OfBundle("cast_hq", "version");

  WriteFaces("#0000FF");
  EXPECT_THAT(Run(), ElementsAre("B_HQ.png", "B_LQ.png"));
  EXPECT_EQ(OfBundle("cast", "version"), templates);
  EXPECT_NE(OfBundle("cast_hq", "version"), pictures);

  WriteFaces("#F00");
  EXPECT_THAT(Run(), IsEmpty());
  // A version follows from the content and not from a count of runs: going back to the first
  // colour brings back the first version, with the pictures taken from the cache.
  EXPECT_EQ(OfBundle("cast_hq", "version"), pictures);
}

TEST_F(PackerTest, GivesTheSameBytesFromAnyCacheOrNone) {
  Run();
  // Two runs fill the same empty cache at once, each with its own output. The join must come
  // before the fourth run, which expects to find the cache complete.
  std::jthread other([&] { Run("second", "shared"); });
  Run("third", "shared");
  other.join();
  EXPECT_THAT(Run("fourth", "shared"), IsEmpty());
  for (const char* output : {"second", "third", "fourth"}) EXPECT_TRUE(Output(output) == Output()) << output;
}

TEST_F(PackerTest, RestoresLostOutputAndRemovesStaleBundles) {
  Run();
  const auto whole = Output();
  std::filesystem::remove(root / "out/bundles/cast");
  Run();
  EXPECT_TRUE(Output() == whole);

  std::filesystem::remove(root / "content/a/cast.bundle/x.textures.svg");
  Run();
  EXPECT_FALSE(Output().contains("cast_hq"));
}

TEST_F(PackerTest, BrokenContentFailsEveryRunAndLeavesTheOutput) {
  Run();
  const auto before = Output();
  Write("a/a.texts", "ONE\nTWO");
  // The two lines without translations give one error each. The second run shows that a failed run
  // is not remembered as done.
  for (int run = 0; run < 2; ++run) EXPECT_EQ(Pack({root / "content", root / "out", root / "cache"}).size(), 2u);
  EXPECT_TRUE(Output() == before);
}

TEST(Packer, RefusesMisplacedFiles) {
  ExpectRefusals({
      {{{"a/X.prefab.xml", "<node/>"}}, "a/X.prefab.xml", "belongs below"},
      {{{"a/builtin/x.txt", ""}, {"b/c.bundle/x.txt", ""}}, "b/c.bundle/x.txt", "a/builtin/x.txt"},
      {{{"a/c_hq.bundle/x.txt", ""}}, "a/c_hq.bundle/x.txt", "_hq"},
      {{{"a/builtin/UI.svg", Svg("")}}, "a/builtin/UI.svg", "X.atlas.svg"},
  });
}

}  // namespace
}  // namespace tambrel::pack
