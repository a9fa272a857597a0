/*
 * Signs in and initialises through WebServer against a scripted server, then checks the requests
 * sent, the credentials kept and the lines logged. Building the fixture already signs in once as
 * user 1 with password "pw", so the tests start from stored credentials. A test sets the server's
 * answer or the local state first and then calls SignInAgain, which returns the last request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/platform/pelvane_manager.h"
#include "engine/platform/device.h"
#include "web/scripted_session.h"

namespace tambrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class SignInTest : public testing::Test {
 protected:
  // Settling for two requests leaves time for a redirect, which makes one sign-in post twice; the
  // result is then the second post.
  ToS_AUTH SignInAgain() {
    web.SendAuth([this] { ++completions; }, {});
    session.Settle(2);
    return session.LastRequest<ToS_AUTH>();
  }

  // The order of these members matters: the session takes the server's address and signs in while
  // it is built, and web refers into the session.
  ScriptedWebServer server;
  ScriptedSession session{server};
  WebServer& web = *session.web;
  int completions = 0;
};

TEST_F(SignInTest, EachRegionKeepsItsOwnCredentials) {
  const ToS_AUTH request = SignInAgain();
  EXPECT_EQ(request.userId, "1");
  EXPECT_EQ(request.password, "pw");
  EXPECT_EQ(request.deviceLang, "English");

  GameOptions::SetServerType(GameOptions::eServerType::JA, false);
  // Joining both texts checks them at once: the result is empty just when id and password both
  // are.
  EXPECT_EQ(web.UserID() + web.UserPW(), "");
}

TEST_F(SignInTest, AnAnswerWithoutAnIdKeepsTheCredentialsAndLogsNoSecret) {
  session.AnswerWith(ToJson(ToC_AUTH{.accessToken = "secret", .password = "secret"}));
  SignInAgain();
  // The callback still runs when the answer brings no id.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(web.UserID() + web.UserPW(), "1pw");
  EXPECT_THAT(session.screen.logs,
              ElementsAre(AllOf(HasSubstr("ClientIdPwError"), Not(HasSubstr("secret")), Not(HasSubstr("pw")))));
}

TEST_F(SignInTest, ARedirectSignsInForReviewAndLeavesTheRealAccountAlone) {
  server.AnswerWith([this](const WebPost& post) {
    // The password tells the two requests apart: one with "pw" is answered as user 1, one without
    // it as the review user 99.
    const bool isReview = post.body.find("\"password\":\"pw\"") == std::string::npos;
    const ToC_AUTH answer{
        .userId = isReview ? 99 : 1, .redirectAuthUrl = server.Address(), .password = isReview ? "review" : "pw"};
    return WebReply{200, "ToC_AUTH|" + ToJson(answer)};
  });
  SignInAgain();
  // Both answers carry a redirect address, yet the sign-in completes once.
  EXPECT_EQ(completions, 1);
  // The id is now the review one, while the stored password is still that of the real account.
  EXPECT_EQ(web.UserID() + web.UserPW(), "99pw");

  // The title's reset keeps the review kind, so the next sign-in starts from the review id.
  web.ResetLogin();
  EXPECT_EQ(web.UserID(), "99");
  const ToS_AUTH review = SignInAgain();
  EXPECT_EQ(review.userId + review.password, "99review");
  const std::vector<WebPost> posts = server.Posts();
  // The sign-in posted twice, so the last but one post is its first request.
  EXPECT_EQ(FromJson<ToS_AUTH>(posts[posts.size() - 2].body)->userId, "99");
}

TEST_F(SignInTest, ALongOsVersionIsLoggedInsteadOfSent) {
  Device::Current().facts.osVersion = "1234567890";
  // Ten characters still go out as they are; the eleventh makes the difference. The single log
  // line expected below shows that the shorter version logged nothing.
  EXPECT_EQ(SignInAgain().osVer, "1234567890");
  Device::Current().facts.osVersion = "12345678901";
  EXPECT_EQ(SignInAgain().osVer, "UNKNOWN");
  EXPECT_THAT(session.screen.logs, ElementsAre(HasSubstr("12345678901")));
}

TEST_F(SignInTest, ANewGameHidesTheSocialAccountAndLoadingHidesTheGamesService) {
  PelvaneManager::Instance()->FriendAdd({.platformtype = ePlatformType::Twitter, .me = true, .id = "social"});
  PelvaneManager::Instance()->FriendAdd({.platformtype = ePlatformType::Gpgs, .me = true, .id = "games"});
  // This entry is not marked as the player's own, so its id must not turn up in either field.
  PelvaneManager::Instance()->FriendAdd({.platformtype = ePlatformType::FaceBook, .id = "friend"});
  for (const bool isNew : {true, false}) {
    // The answer to a sign-in stores user 1 again, so the id has to be cleared before each pass.
    web.SetUserID("-1", "");
    session.state.isNewAccount = isNew;
    const ToS_AUTH request = SignInAgain();
    EXPECT_EQ(request.platformUserId, isNew ? "" : "social");
    EXPECT_EQ(request.platformUserId02, isNew ? "games" : "");
  }
}

TEST_F(SignInTest, InitialisationKeepsTheFirstCountryAndEndsWithTheLogin) {
  session.AnswerWith(R"({"C_PlayerDatas": {"EXP": "EXP:0"}})");
  for (const char* country : {"JP", "US"}) {
    session.state.countryCode = country;
    web.SendInit({}, {}, "key");
    session.Settle();
  }
  const auto request = session.LastRequest<ToS_INIT>();
  // After two passes jCountry still holds the first country, JP, while cCountry follows the
  // current one, US.
  EXPECT_EQ(request.jCountry + request.cCountry, "JPUS");
  EXPECT_THAT(*request.initParams, ElementsAre(testing::Key("DEVICETOKEN"), Pair("ALLOW_PUSH", "Y"),
                                               Pair("RESTORE", "Y"), Pair("RESTORE_KEY", "key")));
  EXPECT_TRUE(GameOptions::HasVideoGuidePopupSetting());
  EXPECT_TRUE(web.IsLogin());
  web.ResetLogin();
  EXPECT_FALSE(web.IsLogin());
}

}  // namespace
}  // namespace tambrel
