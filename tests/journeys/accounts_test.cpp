#include <gmock/gmock.h>

#include "app/game_options.h"
#include "app/platform/pelvane_manager.h"
#include "support/scripted_services.h"
#include "support/title_journey.h"
#include "web/state/game_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

class AccountJourney : public TitleJourney {
 protected:
  static ScriptedSocialNetwork& JoinSocialNetwork(const std::string& id, const std::string& friends = "[]") {
    auto& network = SocialNetwork::Install<ScriptedSocialNetwork>();
    network.answers["/me"] = R"({"name":"Ada","id":")" + id + "\"}";
    network.answers["/me/friends"] = R"({"data":)" + friends + "}";
    return network;
  }

  static std::string UserId() { return WebServer::Instance()->UserID(); }
};

TEST_F(AccountJourney, LinkedSocialAccountBringsThePlayerToAnotherDevice) {
  Launch();
  JoinSocialNetwork("555").signedIn = true;
  SignIn();
  const std::string id = UserId();
  const std::string nickname = GameData::Get().myNickname;

  ChangeDevice("second");
  LaunchToButtons();
  JoinSocialNetwork("555");
  Play("tap btnLoad\n tap btnFacebook");
  SignIn();
  EXPECT_EQ(UserId(), id);
  EXPECT_EQ(GameData::Get().myNickname, nickname);
  EXPECT_EQ(GameOptions::GetPlatformConnectType(ePlatformType::FaceBook), -1) << "a link was sent again";

  // Both devices keep a password that works.
  for (const std::string device : {"second", ""}) {
    ChangeDevice(device);
    Launch();
    SignIn();
    EXPECT_EQ(UserId(), id);
  }
}

TEST_F(AccountJourney, OutsideAccountOfAnotherPlayerIsSignedOutAndFriendsAreRecognised) {
  const auto joinMicroblog = [] {
    auto& microblog = Microblog::Install<ScriptedMicroblog>();
    microblog.account = {.id = "77", .name = "ada"};
    microblog.signedIn = true;
  };
  Launch();
  JoinSocialNetwork("555").signedIn = true;
  joinMicroblog();
  SignIn();
  const std::string firstId = UserId();

  ChangeDevice("second");
  Launch();
  SignIn();
  Launch();
  JoinSocialNetwork("556", R"([{"id":"555","name":"Ada"},{"id":"557","name":"Bo"}])").signedIn = true;
  joinMicroblog();
  SignIn();
  EXPECT_NE(UserId(), firstId);
  EXPECT_TRUE(PelvaneManager::Instance()->IsFaceBookLogin());
  EXPECT_FALSE(PelvaneManager::Instance()->IsTwitterLogIn());
  EXPECT_FALSE(Microblog::Current().KeptAccount());
  EXPECT_EQ(PelvaneManager::FaceBookIdToUserId("555"), firstId);
  EXPECT_EQ(PelvaneManager::FaceBookIdToUserId("557"), "557");
}

TEST_F(AccountJourney, SocialSignInThatIsNotAvailableLeavesTheStoredAccountAlone) {
  SignIn();
  const std::string id = UserId();
  LaunchToButtons();
  Play("tap btnLoad\n tap btnTwitter\n tap UISystemPopup/btnOK\n wait 0.5");
  EXPECT_THAT(TextOf("UISystemPopup/lblText"), testing::HasSubstr("not available on this device"));
  Play("tap UISystemPopup/btnOK\n tap btnNew\n until Lobby");
  EXPECT_EQ(UserId(), id);
}

TEST_F(AccountJourney, RestoreSignsInAsTheBackup) {
  SignIn();
  const std::string backedUpId = UserId();
  WebServer::Instance()->SetUserID("1001", "other");
  LaunchToButtons();
  Play("tap btnRestore");
  EXPECT_THAT(TextOf("lblText1"), testing::EndsWith("ERROR1001" + backedUpId));
  Play("tap UIAccountErrorPopup/btnClose");
  EXPECT_EQ(UserId(), "1001");
  Play("tap btnRestore\n tap UIAccountErrorPopup/btnOK\n until Lobby");
  EXPECT_EQ(UserId(), backedUpId);

  LaunchToButtons();
  EXPECT_FALSE(Shows("btnRestore"));
}

TEST_F(AccountJourney, PlayerWhomTheServerDoesNotKnowMayStartAnew) {
  LaunchToButtons();
  WebServer::Instance()->SetUserID("1001", "from another server");
  PressOnUntilMessage("does not know your account");
  Play("tap UISystemPopup/btnCancel");
  PressOnUntilMessage("does not know your account");
  EXPECT_EQ(UserId(), "1001");
  Play("tap UISystemPopup/btnOK");
  SignIn();
  EXPECT_EQ(WebServer::Instance()->GetFirstUser(), 1);
}

TEST_F(AccountJourney, DeletedAccountCanBeRestored) {
  SignIn();
  const std::string nickname = GameData::Get().myNickname;
  Play("wait 1");
  WebServer::Instance()->SendDeleteAccount();
  Play("wait 1");
  Launch();
  PressOnUntil("UISystemPopup");
  Play("expect UISystemPopup/btnOK Restore\n tap UISystemPopup/btnOK\n until Lobby");
  EXPECT_EQ(GameData::Get().myNickname, nickname);
}

}  // namespace
}  // namespace tambrel
