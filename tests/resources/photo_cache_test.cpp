/*
 * Runs the photo downloader against a small asset server and counts the requests that reach it, so
 * a picture that arrives without a request must have come from memory or from a file. The fixture
 * serves one valid picture, fetches through a helper that waits for the answer, and can start the
 * essentials again on a later date. Taking the requests also empties the server's list, so a later
 * count covers just what came after the one before it.
 */
#include <gmock/gmock.h>

#include "core/resources/photo_download_manager.h"
#include "engine/render/texture.h"
#include "resources/asset_server.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

class PhotoCache : public EssentialsTest {
 protected:
  PhotoCache() { server.Put("face.png", Picture(4, 4).EncodePng()); }

  // The calendar moves before the driver is rebuilt, so start-up already sees the later date.
  // Absences add up over several calls.
  void RestartAfter(TimeSpan absence) {
    options.calendar += absence;
    driver.emplace(options);
    driver->StartEssentials();
    driver->Step();
  }

  // Null after an error.
  TexturePtr Fetch(const std::string& url) {
    // Empty means no answer yet, while a null picture is the answer after an error. With a bare
    // pointer the wait could not tell the two apart.
    std::optional<TexturePtr> answer;
    PhotoDownloadManager::Instance()->Download(
        url, true, [&](TexturePtr picture) { answer = picture; }, [&] { answer = nullptr; });
    driver->Until([&] { return answer.has_value(); }, "the photo");
    return *answer;
  }

  AssetServer server;
  const std::string face = server.address + "/face.png";
};

TEST_F(PhotoCache, APhotoIsFetchedOnceAndKeptUntilAWeekUnused) {
  const TexturePtr first = Fetch(face);
  ASSERT_TRUE(first);
  EXPECT_EQ(Fetch(face), first);
  // A photo is known by the last two parts of its path: the query and the host do not count.
  EXPECT_EQ(Fetch(face + "?size=80"), first);
  // Another parent folder makes another photo, hence the second request.
  EXPECT_NE(Fetch(server.address + "/2/face.png"), first);
  EXPECT_THAT(server.TakeRequests(), SizeIs(2));

  // By the second visit the file is twelve days old, yet it is still there, because the visit six
  // days earlier renewed it. The eight days that follow have no visit between them.
  for (int visit = 0; visit < 2; ++visit) {
    RestartAfter(6 * 24h);
    EXPECT_TRUE(Fetch(face));
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
  }
  RestartAfter(8 * 24h);
  EXPECT_TRUE(std::filesystem::is_empty(PhotoDownloadManager::GetPath()));

  // A damaged file is fetched anew.
  ASSERT_TRUE(WriteFile(PhotoDownloadManager::GetPath() / PhotoDownloadManager::GetFileName(face), "damaged"));
  PhotoDownloadManager::Instance()->CheckLocalFiles();
  EXPECT_TRUE(Fetch(face));
  EXPECT_THAT(server.TakeRequests(), SizeIs(1));
}

TEST_F(PhotoCache, ACacheNameIsTheLastTwoPartsOfThePath) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://host/faces/12345/photo.jpg?size=80", "12345_photo.jpg"},
      {"http://host/12345/photo.jpg", "12345_photo.jpg"},
      {"photo.jpg?size=80", "photo.jpg"},
      {"photo.jpg", "photo.jpg"},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(PhotoDownloadManager::GetFileName(url), name) << url;
}

TEST_F(PhotoCache, AFolderNoteOfTheSystemIsNeverTakenForAPhoto) {
  // Both fetches succeed and both reach the server: the file of that name is not read back after
  // the restart.
  const std::string note = server.address + "/.DS_Store";
  server.Put(".DS_Store", Picture(4, 4).EncodePng());
  ASSERT_TRUE(Fetch(note));
  RestartAfter(24h);
  EXPECT_TRUE(Fetch(note));
  EXPECT_THAT(server.TakeRequests(), SizeIs(2));
}

TEST_F(PhotoCache, APhotoThatNothingShowsLeavesMemoryAndIsReadAgainFromItsFile) {
  // The temporary strong pointer dies at the end of this statement, so an expired result shows
  // that the downloader holds no strong reference of its own.
  const std::weak_ptr<Texture> shown = Fetch(face);
  EXPECT_TRUE(shown.expired());
  EXPECT_TRUE(Fetch(face));
  EXPECT_THAT(server.TakeRequests(), SizeIs(1));
}

TEST_F(PhotoCache, WhatIsNoPhotoFailsAndIsNotKept) {
  server.Put("text.png", "no picture");
  // A valid picture followed by 9 MiB of spaces, so its size is what sets it apart from the one
  // that is accepted.
  server.Put("enormous.png", Picture(4, 4).EncodePng() + std::string(9 << 20, ' '));
  for (const std::string& url : {server.address + "/text.png", server.address + "/enormous.png",
                                 server.address + "/missing.png", std::string("file:///etc/hosts"), std::string()}) {
    EXPECT_FALSE(Fetch(url)) << url;
  }
  EXPECT_FALSE(std::filesystem::exists(PhotoDownloadManager::GetPath()));
}

TEST_F(PhotoCache, AFaceTakesTheMasksShape) {
  const Picture masked = PhotoDownloadManager::Instance()->GetFaceByMasking(Picture(40, 40));
  EXPECT_EQ(masked.At(0, 0).a, 0);
  EXPECT_EQ(masked.At(20, 20).a, 255);
}

}  // namespace
}  // namespace tambrel
