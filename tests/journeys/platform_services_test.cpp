/*
 * Checks how the game deals with what lies outside it: ads, movies, web pages, sharing and outside
 * sign-ins. Some tests play through the screens, others call the managers directly and count their
 * callbacks, so that a missing or a doubled answer fails. Services are replaced through Install by
 * ones that record calls or keep the event handlers, and the simulated device notes opened
 * addresses and the clipboard. Several checks compare running totals, so a step added in the
 * middle of a test changes the numbers expected after it.
 */
#include <gmock/gmock.h>

#include "core/app/platform/ad_mob_manager.h"
#include "core/app/platform/native_share_manager.h"
#include "core/app/platform/web_viewer.h"
#include "core/resources/movie_library.h"
#include "core/resources/saved_assets.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/assets/picture.h"
#include "engine/audio/audio_device.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/platform/services/ad_network.h"
#include "engine/platform/services/web_view.h"
#include "engine/scene/time.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// A missing file ends the test here, since value() throws instead of passing on an empty movie.
std::string OpeningMovie() { return ReadFile(ShareFolder() / "bundles/Opening.mp4").value(); }

TEST_F(Journey, AnInHouseAdPaysOnceAndOnlyWhenWatchedToItsEnd) {
  constexpr auto kLetter = AdvertisementData::eAdType::AD;
  SignIn();
  const int gold = GameData::Get().gold;
  int failures = 0;
  // The reward is asked of the server only in the success callback, so the gold shows whether that
  // callback ran, while the other one is counted.
  const auto show = [&] {
    AdMobManager::Instance()->ShowRewardBasedVideo([&] { WebServer::Instance()->SendAdReward(kLetter, {}); },
                                                   [&] { ++failures; });
  };

  // Closed during the count: one failure and no gold.
  show();
  Play("expect lblCount 5\n tap btnCloseCount\n gone UIPopupAD");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(GameData::Get().gold, gold);

  // Waits for the count to run out before closing, which pays 500 and leaves the failures at 1.
  show();
  Play("until UIPopupAD/btnClose\n gone uiMovie/lblText 0\n tap UIPopupAD/btnClose\n wait 1");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(GameData::Get().gold, gold + 500);

  // A showing broken off after a paid one still counts as a failure, the second in all.
  show();
  Play("tap btnCloseCount\n wait 1");
  EXPECT_EQ(failures, 2);

  // The server pays it no second time that day.
  WebServer::Instance()->SendAdReward(kLetter, {});
  // The refusal comes as a popup, and the gold stays at 500 above the start, not 1,000.
  Play("until UISystemPopup 2");
  EXPECT_EQ(GameData::Get().gold, gold + 500);
}

// Reports an ad as loaded at any time and keeps the handlers it is given, so that a test can fire
// the network's events itself, in the order it chooses.
struct LoadedAds final : AdNetwork {
  void Load(std::string_view, Events newEvents) override { events = std::move(newEvents); }
  bool IsLoaded() const override { return true; }
  Events events;
};

TEST_F(EssentialsTest, EachShowingOfAnOutsideAdHasOneOutcome) {
  // Held by reference because Load fills the handlers in later; a copy taken here would stay
  // empty.
  const AdNetwork::Events& events = AdNetwork::Install<LoadedAds>().events;
  AdMobManager::Instance()->Init();
  std::vector<std::string> outcomes;
  const auto show = [&] {
    AdMobManager::Instance()->ShowRewardBasedVideo([&] { outcomes.push_back("reward"); },
                                                   [&] { outcomes.push_back("failure"); });
  };
  // Three showings: a reward followed by the close, a close alone, and a failure to show. The
  // close after the reward must add nothing, or the list would hold a second outcome for the first
  // showing.
  show();
  events.onEarnedReward();
  events.onClosed();
  show();
  events.onClosed();
  show();
  events.onFailedToShow("no window");
  EXPECT_THAT(outcomes, ElementsAre("reward", "failure"));
  // A failure to show is not reported until the close arrives, so the third outcome appears only
  // now.
  events.onClosed();
  EXPECT_THAT(outcomes, ElementsAre("reward", "failure", "failure"));
}

TEST_F(EssentialsTest, TheOpeningMovieIsSeenAndHeardToItsEnd) {
  // With its output in memory the sound can be drawn by the test through Mix, without real
  // speakers.
  AudioDevice speakers(AudioDevice::Output::Memory);
  // The movie is played by its bare name, so it has to be written first where the saved assets are
  // looked up.
  ASSERT_TRUE(WriteFile(SavedAssets::GetSaveStreamingAssetPath("Opening.mp4"), OpeningMovie()));
  bool ended = false;
  const float start = Time::RealNow();
  MovieLibrary::PlayStreamingAssetMovie("Opening.mp4", false, [&] { ended = true; });
  // The tap in the middle of the screen must not cut the movie short; the length checked at the
  // end would show it.
  Play("wait 1\n tap 640 360");

  // A point near the top edge, where the picture shows sky. Blue must be strong and clearly above
  // red, so a black frame fails the first check and a white one the second.
  const Pixel sky = driver->Capture().At(640, 20);
  EXPECT_GT(sky.b, 200);
  EXPECT_GT(sky.b, sky.r + 20);
  std::vector<int16_t> heard(AudioDevice::kMixRate);
  speakers.Mix(heard);
  // Samples are 16-bit, with a peak of 32767 at most; silence or faint noise stays below 1000.
  EXPECT_GT(std::ranges::max(heard), 1000);

  driver->Until([&] { return ended; }, "the movie's end");
  // Measured in real time from before the call: the movie has to run for its nine seconds, give or
  // take 0.2.
  EXPECT_NEAR(Time::RealNow() - start, 9, 0.2);
}

TEST_F(EssentialsTest, ABrokenMovieEndsCleanly) {
  const std::string whole = OpeningMovie();
  std::string scrambled = whole;
  // Overwrites the second quarter: of 4,000 bytes, those from 1,000 to 1,999. The beginning stays
  // whole, so the damage is met further on in the file.
  std::fill_n(scrambled.begin() + whole.size() / 4, whole.size() / 4, '\xFF');
  // In turn an empty file, a playlist that points to a local file, a movie cut off half-way and
  // the scrambled one. Each has to end within ten seconds.
  for (const std::string& bytes :
       {std::string(), std::string("#EXTM3U\nfile:///etc/hosts"), whole.substr(0, whole.size() / 2), scrambled}) {
    ASSERT_TRUE(WriteFile(SavedAssets::GetSaveStreamingAssetPath("Broken.mp4"), bytes));
    int ends = 0;
    MovieLibrary::PlayStreamingAssetMovie("Broken.mp4", false, [&] { ++ends; });
    driver->Until([&] { return ends > 0; }, "the movie's end", 10);
    // One more step gives a second call of the callback the chance to show before the count is
    // checked.
    driver->Step();
    EXPECT_EQ(ends, 1);
  }
  EXPECT_EQ(MovieLibrary::PlayMovie({}, "../../AD_outside", ".mp4"), "");
}

// Notes each page and then loads it as usual, so the callbacks that depend on the loading still
// come.
struct RecordedPages final : WebView {
  void LoadFile(const Path& page) override {
    files.push_back(page.string());
    WebView::LoadFile(page);
  }
  std::vector<std::string> files;
};

TEST_F(EssentialsTest, TheWebViewOpensWebAddressesAndShippedPagesOnly) {
  const auto& files = WebView::Install<RecordedPages>().files;
  int loads = 0;
  // Only the first two may open: the web address goes to the browser with its space encoded, and
  // the shipped page to the web view. A path that climbs, an absolute path, a file address and a
  // missing page are turned away without the callback, which leaves two loads.
  for (const char* url : {"http://example.com/a b", "terms_en.html", "../Pages/terms_en.html", "/etc/hosts",
                          "file:///etc/hosts", "missing.html"}) {
    WebViewer::Instance()->OpenURL(url, 0, 0, 0, 0, [&](bool) { ++loads; });
  }
  EXPECT_THAT(driver->GetDevice().openedAddresses, ElementsAre("http://example.com/a%20b"));
  EXPECT_THAT(files, ElementsAre(EndsWith("/terms_en.html")));
  EXPECT_EQ(loads, 2);
  EXPECT_THAT(ReadFile(Folders::Data() / "terms_en.html").value_or(""), testing::HasSubstr("terms of play"));
}

TEST_F(Journey, TheAgreementOpensItsShippedPage) {
  Launch();
  const auto& files = WebView::Install<RecordedPages>().files;
  Play("until btnShowMore1\n tap btnShowMore1\n until UIGlobalWebView 1");
  EXPECT_THAT(files, ElementsAre(EndsWith("_en.html")));
}

// Joins all the texts found under the first match. at(0) throws when nothing is visible, so call
// it only once the node is on the screen.
std::string TextOf(std::string_view query) { return Join(TextsIn(*FindVisible(query).at(0)), ""); }

TEST_F(EssentialsTest, AWebPageThatNoBrowserTakesIsReportedAsNotShown) {
  driver->GetDevice().hasBrowser = false;
  int shown = 0;
  int failed = 0;
  // Both ways of failing, a web address without a browser and a page that does not exist, must
  // call the failure callback once each and the other never.
  for (const char* url : {"https://example.com/help", "missing.html"}) {
    WebViewer::Instance()->OpenURL(url, 0, 0, 0, 0, [&](bool) { ++shown; }, [&] { ++failed; });
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(failed, 2);
}

TEST_F(Journey, AnAddressThatNoBrowserTakesIsShownToBeCopied) {
  constexpr char kPage[] = "https://example.com/news";
  SignIn();
  SimulatedDevice& device = driver->GetDevice();
  device.hasBrowser = false;
  Lobby::Instance()->ExecuteSystemAction("LINK", kPage);
  Play("until UIGlobalWebView/inputAddress");
  EXPECT_THAT(TextOf("UIGlobalWebView/lblInBrowser"), testing::HasSubstr("could not open the page"));
  const Ref<TextInput> address = FindVisible("UIGlobalWebView/inputAddress").at(0)->GetComponent<TextInput>();
  EXPECT_EQ(address->Value(), kPage);

  // It can be selected and copied, but not changed.
  Play("tap UIGlobalWebView/inputAddress\n key backspace");
  // A posted key takes effect in the next step, so the clipboard can be read only after Step(). It
  // then holds the whole address, although nothing but a tap selected it.
  Input::Post(KeyEvent{.key = Key::C, .control = true});
  driver->Step();
  EXPECT_EQ(address->Value(), kPage);
  EXPECT_EQ(device.clipboard, kPage);

  // Where a browser takes it, nothing is laid over the game.
  Play("tap UIGlobalWebView/btnClose\n gone UIGlobalWebView");
  device.hasBrowser = true;
  Lobby::Instance()->ExecuteSystemAction("LINK", kPage);
  Play("wait 1");
  EXPECT_TRUE(FindVisible("UIGlobalWebView").empty());
  // The device notes an address even when no browser takes it, hence two entries: the failed
  // attempt and this one.
  EXPECT_THAT(device.openedAddresses, ElementsAre(kPage, kPage));
}

// This build has no community page and no store: the community button says that its page is not available, and a
// server's call for a review says that reviews are not; no address is opened.
TEST_F(Journey, PagesThatThisBuildLacksSayTheyAreNotAvailable) {
  SignIn();
  Play("tap btnMenu\n tap btnOption\n tap tgAccount\n tap btnCommunity");
  Play("expect UISystemPopup/lblText " + TextDataManager::GetSystemText("GLOBAL_PAGE_NOT_AVAILABLE"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  Lobby::Instance()->ExecuteSystemAction("REVIEW", "");
  Play("expect UISystemPopup/lblText " + TextDataManager::GetSystemText("GLOBAL_REVIEW_NOT_AVAILABLE"));
  EXPECT_TRUE(FindVisible("UIGlobalReview").empty());
  EXPECT_THAT(driver->GetDevice().openedAddresses, testing::IsEmpty());
}

TEST_F(Journey, AnOutsideSignInThatTheDeviceLacksSaysSo) {
  Launch();
  Play("until btnAgreement\n tap btnAgreement\n tap btnLoad\n tap btnFacebook\n until UISystemPopup/lblText");
  EXPECT_THAT(TextOf("UISystemPopup/lblText"), testing::HasSubstr("not available on this device"));
}

TEST_F(Journey, SharingKeepsAScreenshotAndSaysWhere) {
  SignIn();
  driver->Wait(2);
  bool completed = false;
  NativeShareManager::Instance()->TakeSSAndShare("", "", [&] { completed = true; });
  Play("until UISystemPopup 1");
  // The callback has to come even though the device cannot share and the picture is only saved.
  EXPECT_TRUE(completed);
  // Takes the first entry of the folder, which relies on this being the only screenshot there.
  const Path file = std::filesystem::directory_iterator(Folders::Data() / "screenshots")->path();
  EXPECT_EQ(TextOf("UISystemPopup/lblText"),
            TextDataManager::GetSystemText("SHARE_NOT_AVAILABLE_SAVED", file.string()));
  // The day is the one on the driver's calendar and therefore fixed; of the time only its six
  // digits are checked.
  EXPECT_THAT(file.filename().string(), testing::MatchesRegex("Tambrel_20250115_[0-9]{6}.png"));
  // Decoding proves that the file is a whole picture, and the width that it was taken at the
  // window's full 1280.
  EXPECT_EQ(Picture::Decode(ReadFile(file).value()).value().Width(), 1280);
}

}  // namespace
}  // namespace tambrel
