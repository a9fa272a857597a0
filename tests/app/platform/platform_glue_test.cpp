/*
 * Checks sign-in through outside services, invitation links and the publisher's log. The fixture's
 * tests put prepared answers into a scripted service, call PelvaneManager, and compare the
 * outcomes that record collects in order. The invitation test raises the deep link event itself,
 * and the last test sends its log from a launched game and reads the file in the server's folder.
 */
#include <gmock/gmock.h>

#include "core/app/game_options.h"
#include "core/app/pelvane_public_log.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/web/state/game_data.h"
#include "engine/assets/picture.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/world.h"
#include "records/social_payloads.h"
#include "support/scripted_services.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

class SignInServices : public testing::Test {
 protected:
  // Members are built in this order: the scripted network is installed before the manager is
  // fetched, and the world outlives both.
  World world;
  ScriptedSocialNetwork& network = SocialNetwork::Install<ScriptedSocialNetwork>();
  PelvaneManager& manager = *PelvaneManager::Instance();
  std::vector<bool> results;
  const Callback<bool> record = [this](bool result) { results.push_back(result); };
};

TEST_F(SignInServices, SocialSignInKeepsWhatItLearnedBeforeAFailure) {
  // The friends request has no answer yet, so the first login reports false, but the name, cut to
  // 12 letters, and the token are kept.
  network.answers["/me"] = R"({"id":"5","name":"Abcdefghijklmnopqrst"})";
  manager.FacebookLogin(record);
  EXPECT_EQ(manager.GetMyPlatformData()->name, "Abcdefghijkl");
  EXPECT_EQ(manager.GetMyPlatformDataToLinkPlatformData(ePlatformType::FaceBook).at(0).platformAccessToken,
            "social-token");

  // The bare 7 and the null id are no usable friends, yet they must not make the login fail.
  network.answers["/me/friends"] = R"({"data":[{"id":"6"},7,{"id":null}]})";
  manager.FacebookLogin(record);
  EXPECT_THAT(results, testing::ElementsAre(false, true));
  manager.FacebookLogout();
  EXPECT_FALSE(manager.IsFaceBookLogin());
  EXPECT_EQ(manager.platformFriendDic.size(), 1u);
}

TEST_F(SignInServices, GamesServiceRemembersOnlyARefusal) {
  auto& service = GamesService::Install<ScriptedGamesService>();
  service.account = {.id = "g1", .name = "Ada"};
  manager.LoginGpgsOrGameCenter(record);
  EXPECT_EQ(manager.GetMyPlatformDataToLinkPlatformData(ePlatformType::Gpgs).at(0).platformAccessToken, "NA");
  // Success leaves the connect type at -1; only the refusal below is written down.
  EXPECT_EQ(GameOptions::GetPlatformConnectType(ePlatformType::Gpgs), -1);

  service.account.reset();
  manager.LoginGpgsOrGameCenter(record);
  EXPECT_EQ(GameOptions::GetPlatformConnectType(ePlatformType::Gpgs), kPlatformRefused);
  EXPECT_THAT(results, testing::ElementsAre(true, false));
}

TEST_F(SignInServices, SocialPictureIsFetchedOnce) {
  const auto load = [&](uint64_t id) {
    manager.LoadPicture(id, [&](TexturePtr) { record(true); }, [&] { record(false); });
  };
  network.answers["https://graph.invalid/5/picture?type=large"] = Picture(4, 4).EncodePng();
  network.answers["https://graph.invalid/6/picture?type=large"] = "no picture";
  load(5);
  load(6);
  // Without answers the third load can succeed only from the picture kept by the first.
  network.answers.clear();
  load(5);
  EXPECT_THAT(results, testing::ElementsAre(true, false, true));
}

TEST_F(SignInServices, FriendsGameUserIdIsNeverOneOfTheSettings) {
  // Friend ids share the key-value store with the settings, so a lookup by the name of a setting
  // must not return its value. An id that is not stored, such as 13, comes back unchanged.
  KeyValueStore::SetString("12", "u-12");
  KeyValueStore::SetString("GAME_LANGUAGE", "ja");
  EXPECT_EQ(PelvaneManager::FaceBookIdToUserId("12"), "u-12");
  EXPECT_EQ(PelvaneManager::FaceBookIdToUserId("13"), "13");
  EXPECT_EQ(PelvaneManager::ExistsFaceBookId("GAME_LANGUAGE"), "");
}

TEST_F(SignInServices, GamesServiceSignOutDropsItsLastEntry) {
  manager.FriendAdd({.platformtype = ePlatformType::Gpgs, .me = true, .id = "g1"});
  manager.FriendAdd({.platformtype = ePlatformType::Gpgs, .id = "g2"});
  // Signing out takes g2 away, while g1 stays although it is marked as the player's own.
  manager.GpgsAndGameCenterLogout();
  EXPECT_TRUE(manager.platformFriendDic.contains("g1"));
  EXPECT_FALSE(manager.platformFriendDic.contains("g2"));
}

TEST_F(SignInServices, OsVersionIsCutOutOfALongDescription) {
  // The long form gives only the 9; the short one is returned whole, slash included.
  for (const auto& [description, version] :
       {std::pair{"Android OS 9 / API-28 (PPR1)", "9"}, {"6.1 / 2", "6.1 / 2"}, {"", ""}}) {
    Device::Current().facts.osVersion = description;
    EXPECT_EQ(manager.GetOsVersion(), version);
  }
}

TEST(Invitations, OnlyALinkOfThisRegionIsKept) {
  const struct {
    GameOptions::eServerType region;
    const char* sender;
    const char* kept;
  } kCases[] = {
      {GameOptions::eServerType::EN, "US_0012345", "0012345"}, {GameOptions::eServerType::EN, "12345", ""},
      {GameOptions::eServerType::JA, "12345", "12345"},        {GameOptions::eServerType::JA, "US_12345", ""},
      {GameOptions::eServerType::JA, "12 345", "12 345"},      {GameOptions::eServerType::NONE, "12345", ""},
  };
  for (const auto& [region, sender, kept] : kCases) {
    World world;
    if (region != GameOptions::eServerType::NONE) GameOptions::SetServerType(region, false);
    AppsFlyerManager::Instance();
    world.Step();
    // The link is raised only once the manager exists and the world has made a step, so that its
    // handler can be in place.
    Attribution::Current().onDeepLink({{"senderid", sender}});
    EXPECT_EQ(GameData::Get().inviteFriendId, kept) << sender;
  }
}

TEST_F(TitleJourney, PublisherLogReachesTheServerUnderItsRegion) {
  LaunchToButtons();
  PelvanePublicLog::Instance()->SendPublicLog("ClientError", "{\n\"type\":\"ClientError\"}");
  // Text that is not a JSON record must leave no line in the log, and the line break inside the
  // first record is dropped, so one record fills one line.
  PelvanePublicLog::Instance()->SendPublicLog("ClientError", "no record");
  Play("wait 0.2");
  EXPECT_EQ(ReadFile(serverFolder.GetPath() / "publisher.log"), "p033/REAL_ClientError {\"type\":\"ClientError\"}\n");
}

}  // namespace
}  // namespace tambrel
