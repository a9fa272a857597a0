/*
 * Downloads bundles and movies from a loopback server and checks what is fetched, saved and
 * resumed. A test publishes files together with a version file that lists their sizes, calls
 * Prepare to compare that list with the disk, then Fetch to download what is lacking. The server
 * records the paths asked for, which shows that files already saved are left alone. Starting the
 * program again keeps the save folder, and so stands for a later launch.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/movie_library.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "core/resources/text_data_manager.h"
#include "engine/assets/archive.h"
#include "engine/base/json_record.h"
#include "engine/platform/folders.h"
#include "resources/asset_server.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ResourceResult;

class Download : public Journey {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b", "c", "d", "e"}) Publish(name, 1, {{std::string(name) + ".txt", "first"}});
    StartProgram();
  }

  // Replaces a running program, if there is one, while the saved files remain. The managers are
  // created anew, so the server's address has to be set each time.
  void StartProgram() {
    driver.emplace(options);
    EssentialObjectManager::Create();
    Resources().SetAssetBundleURI(server.address);
  }

  static ResourceManager& Resources() { return *ResourceManager::Instance(); }

  void Publish(const std::string& name, int number, const std::vector<ArchiveEntry>& entries) {
    for (const ArchiveEntry& entry : entries) version.bundleLink[entry.name] = name;
    PublishBytes(name, number, Archive::Write(entries));
  }

  // The recorded size is that of the bytes served, so a file counts as whole only at that length.
  // The whole version is served again here, so a test that edits the version directly needs a
  // later call to this for the server to show it.
  void PublishBytes(const std::string& name, int number, const std::string& bytes) {
    version.bundle[name] = {number, static_cast<int>(bytes.size()), {}};
    server.Put(name, bytes);
    server.Put("AssetVersion.txt", ToJson(version));
  }

  ResourceResult Prepare() {
    std::optional<ResourceResult> result;
    Resources().PrepareAssetBundleDownload([&](ResourceResult answer, int64_t size) {
      result = answer;
      plannedSize = size;
    });
    driver->Until([&] { return result.has_value(); }, "the preparation");
    // Drops the request for the version file, so that a later Fetched lists only downloads.
    server.TakeRequests();
    return *result;
  }

  ResourceResult Fetch() {
    std::optional<ResourceResult> result;
    Resources().StartDownloadAssetBundle([&](ResourceResult answer) { result = answer; });
    progress.clear();
    driver->Until(
        [&] {
          // Sampled before the result is checked, so the value at completion is included too.
          progress.insert(Resources().GetDownloadProgress());
          return result.has_value();
        },
        "the download");
    return *result;
  }

  std::vector<std::string> Fetched() {
    std::vector<std::string> names;
    for (const std::string& path : server.TakeRequests()) names.push_back(Path(path).filename());
    return names;
  }

  static std::set<std::string> SavedFiles() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SavedAssets::GetSavedAssetBundleRoot())) {
      names.insert(file.path().filename());
    }
    return names;
  }

  AssetServer server;
  AssetVersion version;
  // Negative at first, so that a planned size of 0 can only come from an answer.
  int64_t plannedSize = -1;
  std::set<float> progress;
};

TEST_F(Download, FetchesEverythingOnceAndThenOnlyWhatChanged) {
  ASSERT_EQ(Prepare(), Success);
  // The five archives differ only in a one-letter name, so they are equally long and a's size can
  // stand for each.
  EXPECT_EQ(plannedSize, 5 * version.bundle["a"].size);
  EXPECT_TRUE(SystemPopupManager::Instance()->IsLoading());
  ASSERT_EQ(Fetch(), Success);
  EXPECT_THAT(Fetched(), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_THAT(progress, ElementsAre(0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f));

  StartProgram();
  ASSERT_EQ(Prepare(), Success);
  EXPECT_EQ(plannedSize, 0);
  EXPECT_EQ(Resources().LoadAssetText("d"), "first");

  Publish("d", 2, {{"d.txt", "second"}});
  ASSERT_EQ(Prepare(), Success);
  ASSERT_EQ(Fetch(), Success);
  EXPECT_THAT(Fetched(), ElementsAre("d"));
  EXPECT_EQ(Resources().LoadAssetText("d"), "second");
}

TEST_F(Download, AFailedThirdBundleIsNotSavedAndIsWhereItResumes) {
  using enum AssetServer::Fault;
  for (const AssetServer::Fault fault : {CutOff, ErrorPage, ShortFile}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Each fault starts from an empty folder, so that a and b are fetched anew and c is again the
    // third.
    std::filesystem::remove_all(SavedAssets::GetSavedAssetBundleRoot());
    ASSERT_EQ(Prepare(), Success);
    server.FailOnce("c", fault);
    EXPECT_EQ(static_cast<int>(Fetch()), 11010);
    EXPECT_EQ(Resources().GetDownloadCurrentCount(), 2);
    // Saved names are the bundle's name and its number. Nothing of c may remain, not even the half
    // that arrived.
    EXPECT_THAT(SavedFiles(), ElementsAre("a.1", "b.1"));

    server.TakeRequests();
    EXPECT_EQ(Fetch(), Success);
    EXPECT_THAT(Fetched(), ElementsAre("c", "d", "e"));
    // The second Fetch follows without another Prepare and goes on from two of five, so its
    // progress starts at 0.4 and not at 0.
    EXPECT_EQ(*progress.begin(), 0.4f);
  }
}

TEST_F(Download, AStartAfterAKillKeepsWholeFilesAndReplacesAHalfOne) {
  ASSERT_EQ(Prepare(), Success);
  Resources().StartDownloadAssetBundle({});
  driver->Until([] { return SavedFiles().size() == 2; }, "two bundles");
  // Replaces the program in the middle of its download, as a kill would.
  StartProgram();
  // Cuts b short of its listed size, which is how the next Prepare tells it from the whole a.
  std::filesystem::resize_file(SavedAssets::GetSavedAssetBundleRoot() / "b.1", 10);

  ASSERT_EQ(Prepare(), Success);
  ASSERT_EQ(Fetch(), Success);
  EXPECT_THAT(Fetched(), ElementsAre("b", "c", "d", "e"));
}

TEST_F(Download, ABadVersionFileIsAFailureAndTouchesNoFile) {
  // The file holds 4 bytes while the entries below that point to it claim 9. If such a path were
  // accepted, the file would look outdated and could be replaced.
  const Path outside = Folders::Data() / "precious.1";
  ASSERT_TRUE(WriteFile(outside, "keep"));
  for (const std::string& text : std::vector<std::string>{
           "", "<html>", "[1]", R"({"bundle":7})", R"({"bundle":{"../precious":{"version":1,"size":9}}})",
           R"({"movieOpening":")" + outside.string() + R"(","movieOpeningSize":9})",
           R"({"movieFileList":[{"fileName":"../../precious.1","fileSize":9}]})"}) {
    server.Put("AssetVersion.txt", text);
    EXPECT_EQ(Prepare(), VersionDownFailedIsNull) << text;
    EXPECT_EQ(plannedSize, 0);
  }
  EXPECT_EQ(ReadFile(outside), "keep");

  // Three kinds of failure are told apart: text that is no usable version, an error status, and a
  // connection that breaks off.
  server.FailOnce("AssetVersion.txt", AssetServer::Fault::ErrorPage);
  EXPECT_EQ(Prepare(), VersionDownFailedResponsCode);
  server.FailOnce("AssetVersion.txt", AssetServer::Fault::CutOff);
  EXPECT_EQ(Prepare(), VersionDownFailed);
}

TEST_F(Download, TakesOneQualityAndTheMoviesFromTheirOwnAddresses) {
  driver->GetDevice().facts.platform = Platform::Android;
  GameOptions::SetGamePerformanceLevel(GameOptions::GAME_PERFORMANCE_LOW);
  // Drops the five bundles from SetUp. The movie fields set next reach the server through the
  // PublishBytes calls below.
  version = {};
  version.movieOpening = "Opening.mp4";
  version.movieOpeningSize = 4;
  version.movieFileList = {{"story.mp4", 5}, {"", 3}, {"empty.mp4", 0}};
  server.Put("Opening.mp4", "open");
  server.Put("story.mp4", "story");
  PublishBytes("art_hq", 1, "large");
  PublishBytes("art_lq", 1, "s");

  ASSERT_EQ(Prepare(), Success);
  // 1 byte for art_lq, 4 for the opening and 5 for the story make 10. Counting art_hq would make
  // it 15. The movies with an empty name or a size of 0 are left out, which leaves three files.
  EXPECT_EQ(plannedSize, 10);
  EXPECT_EQ(Resources().GetDownloadTotalCount(), 3);
  ASSERT_EQ(Fetch(), Success);
  EXPECT_THAT(server.TakeRequests(),
              ElementsAre("/assets/Android//art_lq", "/assets/Android//Opening.mp4", "/assets/Video/story.mp4"));
  EXPECT_EQ(ReadFile(SavedAssets::GetSaveMoviePath("story.mp4")), "story");
}

TEST_F(Download, AnUpdateReplacesTemplatesThatWereAlreadyLoadedFromTheNextScene) {
  for (const int number : {1, 2}) {
    // Both rounds use the same template name. The first leaves v1 loaded, so the second shows
    // whether the newer bundle takes its place.
    Publish("a", number, {{"Thing.prefab", fmt::format(R"(<node><node name="v{}"/></node>)", number)}});
    ASSERT_EQ(Prepare(), Success);
    ASSERT_EQ(Fetch(), Success);
    // What every scene change does, and the title goes to the lobby by one after its download.
    Resources().UnloadAllAssets(true);
    EXPECT_EQ(Resources().GetAssetResource("Thing")->Child(0).Name(), fmt::format("v{}", number));
  }
}

TEST_F(Download, AMalformedBundleAnswersNothingAndIsFetchedAgain) {
  PublishBytes("a", 1, "not an archive");
  Publish("b", 1, {{"data_rankupreward_client.txt", "{broken"}, {"data_text_en.txt", "[]"}});
  ASSERT_EQ(Prepare(), Success);
  // The download succeeds because only status and length are checked at this point, and both are
  // right.
  ASSERT_EQ(Fetch(), Success);

  EXPECT_EQ(Resources().LoadAssetText("a"), std::nullopt);
  EXPECT_FALSE(Resources().LoadDataTexts());
  EXPECT_THAT(Tables().GetAccountDatas(), IsEmpty());
  EXPECT_FALSE(TextDataManager::HasText("ALARM_FIRST_TITLE"));
  ASSERT_EQ(Prepare(), Success);
  // Only a is planned again, since it cannot be read as an archive. The archive of b is sound and
  // stays, although the JSON inside it is broken.
  EXPECT_EQ(plannedSize, version.bundle["a"].size);
}

TEST_F(Download, AdvertisementMoviesAreKeptOnlyWholeAndResumeAfterAFailure) {
  AssetVersion ads;
  ads.adMovieFileList = {{"AD_a.mp4", 3}, {"AD_b.mp4", 5}, {"AD_c.mp4", 4}, {"", 2}, {"AD_none.mp4", 0}};
  Resources().SetCurrentVersion(ads);
  server.Put("AD_a.mp4", "aaa");
  server.Put("AD_c.mp4", "cccc");
  // The names fetched by one opening, whose completion must come exactly once.
  const auto open = [&] {
    int completions = 0;
    MovieLibrary::Instance()->StartDownloadADMovie([&] { ++completions; });
    driver->Until([&] { return completions > 0; }, "the advertisement movies");
    // One more step gives a second completion the chance to show itself before the count is
    // checked.
    driver->Step();
    EXPECT_EQ(completions, 1);
    return Fetched();
  };
  const auto saved = [](const char* name) {
    return ReadFile(SavedAssets::GetSaveMoviePath(std::string("AD/") + name));
  };

  server.Put("AD_b.mp4", "bbbbb");
  server.FailOnce("AD_b.mp4", AssetServer::Fault::ShortFile);
  // The opening stops at the first failure, so AD_c is not asked for, but it still completes. The
  // entries with no name or a size of 0 are not requested at all.
  EXPECT_THAT(open(), ElementsAre("AD_a.mp4", "AD_b.mp4"));
  EXPECT_EQ(saved("AD_a.mp4"), "aaa");
  EXPECT_EQ(saved("AD_b.mp4"), std::nullopt);

  server.FailOnce("AD_b.mp4", AssetServer::Fault::ErrorPage);
  EXPECT_THAT(open(), ElementsAre("AD_b.mp4"));
  // 4 MiB arrive where 5 bytes are listed, so a file that is too long is refused just like one
  // that is too short.
  server.Put("AD_b.mp4", std::string(size_t{4} << 20, 'b'));
  EXPECT_THAT(open(), ElementsAre("AD_b.mp4"));
  EXPECT_EQ(saved("AD_b.mp4"), std::nullopt);

  server.Put("AD_b.mp4", "bbbbb");
  EXPECT_THAT(open(), ElementsAre("AD_b.mp4", "AD_c.mp4"));
  EXPECT_EQ(saved("AD_b.mp4"), "bbbbb");
  EXPECT_EQ(saved("AD_c.mp4"), "cccc");

  int completions = 0;
  MovieLibrary::Instance()->StartDownloadADMovie([&] { ++completions; });
  // With nothing left to fetch, the completion comes before the call returns, so no waiting is
  // needed.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tambrel
