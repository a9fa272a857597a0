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

  void RestartAfter(TimeSpan absence) {
    options.calendar += absence;
    driver.emplace(options);
    driver->StartEssentials();
    driver->Step();
  }

  // Null after an error.
  TexturePtr Fetch(const std::string& url) {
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
  EXPECT_NE(Fetch(face + "?player=2"), first);
  EXPECT_THAT(server.TakeRequests(), SizeIs(2));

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

TEST_F(PhotoCache, APhotoThatNothingShowsLeavesMemoryAndIsReadAgainFromItsFile) {
  const std::weak_ptr<Texture> shown = Fetch(face);
  EXPECT_TRUE(shown.expired());
  EXPECT_TRUE(Fetch(face));
  EXPECT_THAT(server.TakeRequests(), SizeIs(1));
}

TEST_F(PhotoCache, WhatIsNoPhotoFailsAndIsNotKept) {
  server.Put("text.png", "no picture");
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
