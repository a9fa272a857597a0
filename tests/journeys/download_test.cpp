/*
 * Drives the title screen through bundle downloads that are cut off, refused or damaged, and
 * checks what the next attempt fetches. Each test edits the served folder through Serve, Withdraw
 * and Publish, then launches and either signs in or waits for a popup's code. The folder has to be
 * changed before the launch or the tap on OK that fetches from it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/resources/resource_manager.h"
#include "engine/assets/archive.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

class DownloadJourney : public TitleJourney {
 protected:
  // Those that a fast device fetches, in its order.
  std::vector<std::string> BundleNames() const {
    std::vector<std::string> names;
    const JsonValue version = ParseJson(ReadFile(versionFile).value()).value();
    for (const JsonMember& bundle : *version.Find("bundle")->AsObject()) {
      if (!Contains(bundle.name, "_lq")) names.push_back(bundle.name);
    }
    return names;
  }

  // The bundles, then the opening movie and the other movies: everything the first start fetches.
  size_t DownloadCount() const {
    const JsonValue version = ParseJson(ReadFile(versionFile).value()).value();
    const JsonValue* opening = version.Find("movieOpening");
    const JsonValue* movies = version.Find("movieFileList");
    // A missing or empty opening adds nothing, nor does a missing movie list: 5 bundles, an
    // opening and 2 movies make 8.
    return BundleNames().size() + (opening && opening->AsText() && !opening->AsText()->empty() ? 1 : 0) +
           (movies && movies->AsArray() ? movies->AsArray()->size() : 0);
  }

  // Serves a bundle under a version of the test's own, whether or not the version file had it.
  void Publish(const std::string& name, const std::string& bytes, int version) {
    JsonValue::Object file = *ParseJson(ReadFile(versionFile).value())->AsObject();
    // A reference into `file`, so the assignment to `list` below changes what is written back. The
    // version file must already have a "bundle" member.
    JsonValue& list = std::ranges::find(file, "bundle", &JsonMember::name)->value;
    JsonValue::Object bundles = *list.AsObject();
    std::erase_if(bundles, [&](const JsonMember& bundle) { return bundle.name == name; });
    bundles.push_back({name, *ParseJson(fmt::format(R"({{"version":{},"size":{}}})", version, bytes.size()))});
    list = JsonValue(bundles);
    Serve("AssetVersion.txt", JsonValue(file).Write());
    Serve(name, bytes);
  }

  // A failed ASSERT leaves only this function; the calling test runs on, marked as failed.
  void Serve(const std::string& name, const std::string& bytes) { ASSERT_TRUE(WriteFile(servedBundles / name, bytes)); }
  // From now on, fetching it fails.
  void Withdraw(const std::string& name) { std::filesystem::remove(servedBundles / name); }
  // Reads the share folder, not the served one, so a withdrawn or spoilt bundle can be put back.
  static std::string Original(const std::string& name) { return ReadFile(ShareFolder() / "bundles" / name).value(); }
  // The archive with one of its files in other words.
  static std::string Replaced(const std::string& archive, const std::string& name, const std::string& bytes) {
    const std::shared_ptr<Archive> original = Archive::FromBytes(name, archive);
    std::vector<ArchiveEntry> entries;
    for (const std::string& entry : original->Names()) {
      // A name that the archive lacks replaces nothing, and every entry is copied as it was.
      entries.push_back({entry, entry == name ? bytes : original->Read(entry).value()});
    }
    return Archive::Write(entries);
  }

  // Initialised right after the base class is constructed, so servedBundles must have its value by
  // then.
  const Path versionFile = servedBundles / "AssetVersion.txt";
};

TEST_F(DownloadJourney, ResumesWhereItWasCutOffAndLaterFetchesOnlyWhatChanged) {
  const std::vector<std::string> names = BundleNames();
  Serve(names[2], Original(names[2]).substr(0, 10));
  Launch();
  PressOnUntilMessage("11010");
  Play("wait 0.2");
  // Two bundles arrived before the cut one: of 8 downloads that would be 2 / 8 * 100, shown as
  // "25%".
  EXPECT_EQ(TextOf("lblDownloadState"), ToText(2.0f / static_cast<float>(DownloadCount()) * 100, "0.##") + "%");

  // With the first two gone from the server, the retry can succeed only by keeping the copies
  // already saved.
  Withdraw(names[0]);
  Withdraw(names[1]);
  Serve(names[2], Original(names[2]));
  Play("tap UISystemPopup/btnOK");
  SignIn();

  for (const std::string& name : names) Withdraw(name);
  Launch();
  SignIn();
  EXPECT_EQ(ResourceManager::Instance()->GetDownloadTotalCount(), 0);

  Publish("tables", Original("tables"), 7);
  Launch();
  SignIn();
  EXPECT_TRUE(std::filesystem::exists(Folders::Data() / "bundle/tables.7"));
}

TEST_F(DownloadJourney, AsksFromSixteenWholeMegabytesAndShowsTheGuide) {
  constexpr size_t kAsked = 16 << 20;
  // Fetches everything else first, so that the filler alone decides the size of the next download.
  SignIn();
  // 16,777,215 bytes, one short of the limit, so the script expects the new-player button with no
  // question before it.
  Publish("filler", std::string(kAsked - 1, 'x'), 1);
  Launch();
  Play("until btnNew\n tap btnNew\n until Lobby");

  Publish("filler", std::string(kAsked, 'x'), 2);
  Withdraw("filler");  // The failure holds the guide on the screen.
  Launch();
  PressOnUntilMessage("16 MB");
  Play("tap UISystemPopup/btnOK\n until UITitleCharacterGuide\n expect lblIndexLeft 01\n expect lblName Rilla");
  EXPECT_FALSE(Shows("btnLeft"));
  EXPECT_TRUE(Shows("UIPageDotLeft: 5"));

  PressOnUntilMessage("11010");
  // The failure popup is still open, so its camera is switched off before the guide is tapped.
  Scenes::FindActive("systemPopupCamera")->SetActive(false);
  for (int page = 2; page <= 6; ++page) Play(fmt::format("tap btnRight\n expect lblIndexLeft 0{}", page));
  EXPECT_FALSE(Shows("btnRight"));
}

TEST_F(DownloadJourney, MalformedFilesEndInTheFailurePopupUntilTheyAreMended) {
  Serve("AssetVersion.txt", R"({"bundle":[)");
  Launch();
  PressOnUntilMessage("11002");

  // Publish parses the served version file, so a readable one must be back before it is called.
  Serve("AssetVersion.txt", Original("AssetVersion.txt"));
  Publish("tables", "no archive", 1);
  Play("tap UISystemPopup/btnOK");
  PressOnUntilMessage("11010");

  // A sound archive, but one of its tables has a row too short for its columns.
  Publish("tables", Replaced(Original("tables"), "data_skill_client.txt", R"({"name": ["ID"], "a": ["A"]})"), 2);
  Play("tap UISystemPopup/btnOK");
  PressOnUntilMessage("11010");

  Publish("tables", Original("tables"), 3);
  Play("tap UISystemPopup/btnOK");
  SignIn();
}

TEST_F(DownloadJourney, StartAfterAnInterruptedDownloadTakesNoHalfFileForWhole) {
  const std::vector<std::string> names = BundleNames();
  Withdraw(names[2]);
  Launch();
  PressOnUntilMessage("11010");
  for (const auto& saved : std::filesystem::directory_iterator(Folders::Data() / "bundle")) {
    // The halved files keep their names, so finding them there does not prove them whole.
    std::filesystem::resize_file(saved, saved.file_size() / 2);
  }

  Serve(names[2], Original(names[2]));
  Launch();
  Play("until btnNew");
  SignIn();
  // Covers the halved bundles as well as the one that was withheld.
  for (const std::string& name : names) {
    EXPECT_EQ(ResourceManager::Instance()->GetBundleDataSize(name), std::ssize(Original(name))) << name;
  }
}

}  // namespace
}  // namespace tambrel
