/*
 * Drives the game's web client against an in-process server through a relay that can forward,
 * delay or replace answers. A test signs in, queues commands with SendEarn and advances frames by
 * hand; callbacks, popups and errors all leave a text in screen.shown, whose order the tests
 * compare. The relay records every post, which shows what was really sent and under which sequence
 * number. Commands need a sign-in first, since one sent without it blocks the client.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "core/app/deployment.h"
#include "core/web/web_server/send.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/world.h"
#include "records/sign_in_records.h"
#include "server/local_server.h"
#include "support/player_state.h"
#include "support/purse_commands.h"
#include "support/recording_front_end.h"
#include "support/scripted_web_server.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// The real client and the real server, with a relay between them that a test can make misbehave.
class GatewayTest : public testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::SetInt("SERVER_TYPE_1", 0);
    RelayFaithfully();
  }

  // Runs the post against the real server and waits for the reply. Any server address in the body
  // is swapped for the relay's, or the client would talk to the server directly from then on and
  // the relay would miss its requests.
  WebReply Forward(const WebPost& post) const {
    WebReply reply = PostAndWait(server.Address(), post);
    reply.body = ReplaceAll(reply.body, server.Address(), relay.Address());
    return reply;
  }
  void RelayFaithfully() {
    relay.AnswerWith([this](const WebPost& post) { return Forward(post); });
  }
  // Gives the same reply to every post until another behaviour is set. The server does not see
  // those posts, so nothing is credited there.
  void RelayAnswers(WebReply reply) {
    relay.AnswerWith([reply](const WebPost&) { return reply; });
  }

  // One frame: wait for running requests, hand over their results, then step the world by a
  // sixtieth of a second. Waiting first keeps results independent of the machine's speed. With a
  // patience of 0ms game time passes while a request is still out.
  void Step(std::chrono::milliseconds patience = 20s) {
    Http::Settle(patience);
    Http::Poll(kFrame);
    world.Step(kFrame);
  }
  // Two frames for each request.
  void Settle() {
    // At two frames each, twelve frames are enough for six requests.
    for (int frame = 0; frame < 12; ++frame) Step();
  }

  void QueueSignIn(WebServer::SignInKind kind = WebServer::SignInKind::Normal) {
    // The user id and password come from the previous sign-in, if there was one, so signing in
    // again returns to the same account and its balance.
    web->SendSignIn({.userId = web->UserID(), .password = password}, relay.Address(), kind,
                    [this](const ToC_AUTH& answer) {
                      KeyValueStore::SetString("USER_ID_GLOBAL", std::to_string(answer.userId));
                      password = answer.password;
                    });
  }
  void SignIn() {
    QueueSignIn();
    Settle();
  }

  // A send operation, written as the game's own are.
  void SendEarn(int64_t gold, OnCompleteRequest onComplete = {}, OnErrorRequest onError = {}) {
    web->Send(ToS_FINISH_GAME{.playGold = gold}, {onComplete, onError},
              [this](const ToC_FINISH_GAME& answer) { balance = answer.todayGainGold; });
  }
  OnCompleteRequest Note(std::string text) {
    return [this, text] { screen.shown.push_back(text); };
  }
  // Joins type and text, as in "CLIENTERROR TEXT_WEBSERVER_FAILED_TIMEOUT". A failure without an
  // error callback shows up as "popup ..." instead, which tells the two paths apart.
  OnErrorRequest NoteError() {
    return [this](const P_Popup& popup) { screen.shown.push_back(popup.type + ' ' + popup.text); };
  }

  // Lists the numbers of the commands only. Sign-ins do not open as signed bodies and are passed
  // over.
  std::vector<int> SequenceNumbersSent() const {
    std::vector<int> numbers;
    for (const WebPost& post : relay.Posts()) {
      if (const auto json = OpenSignedBody(post.body, kLocalSalt))
        numbers.push_back(FromJson<ToS_PACKETBASE>(*json)->seq);
    }
    return numbers;
  }

  // Members are destroyed in reverse order: the relay, whose handler calls the server, goes before
  // the server, and the server goes before the folder it keeps its data in.
  TemporaryFolder folder;
  server::LocalServer server{{.dataFolder = folder.GetPath()}, server::PurseCommands()};
  ScriptedWebServer relay;
  World world;
  RecordingFrontEnd& screen = WebFrontEnd::Install<RecordingFrontEnd>();
  Ref<WebServer> web = WebServer::Instance();
  std::string password;
  int balance = 0;
};

TEST_F(GatewayTest, NumbersRunFromOneAfterEachSignInAndStandStillOnARefusal) {
  SignIn();
  EXPECT_EQ(web->GetFirstUser(), 1);
  // The debit of 500 exceeds the 30 earned by then and is refused. It went out as number 3, and
  // the next command uses 3 again. The credits add up to 60.
  for (const int gold : {10, 20, -500, 30}) SendEarn(gold);
  EXPECT_EQ(screen.overlay, "indicator");
  Settle();
  EXPECT_EQ(balance, 60);
  EXPECT_EQ(screen.overlay, "");
  EXPECT_THAT(screen.TakeShown(), ElementsAre("popup TEXT_DEBT"));

  SignIn();
  SendEarn(1);
  Settle();
  EXPECT_EQ(balance, 61);
  EXPECT_THAT(SequenceNumbersSent(), ElementsAre(1, 2, 3, 3, 1));
}

TEST_F(GatewayTest, OwnFieldsThenChangesThenTheCaller) {
  SignIn();
  // The packet name ends at the first bar, so the bar inside "a|b" has to survive. The name need
  // not match the command that was sent.
  RelayAnswers({200, R"(ToC_ANY|{"mode":"a|b", "C_PopupList":[{"text":"news"}]})"});
  web->Send(ToS_FINISH_GAME{}, {.onComplete = Note("done"), .loading = WebServer::Loading::Late},
            [this](const ToC_FINISH_GAME& answer) { screen.shown.push_back(answer.mode); });
  EXPECT_EQ(screen.overlay, "clear");
  Settle();
  EXPECT_THAT(screen.shown, ElementsAre("a|b", "queued news", "done"));
}

TEST_F(GatewayTest, AnAnswerLostAfterTheCommitTimesOutAndIsPaidOnce) {
  SignIn();
  std::promise<void> committed, released;
  // The server has already booked the gold when the relay holds back its reply. A shared future
  // keeps the handler copyable. The promise can be set only once, so the relay must forward
  // normally again before anything is resent.
  relay.AnswerWith([&, release = released.get_future().share()](const WebPost& post) {
    const WebReply reply = Forward(post);
    committed.set_value();
    release.wait();
    return reply;
  });
  SendEarn(100, Note("done"), NoteError());
  // Frames of zero length let the request go out without using up any of its time limit.
  for (auto commit = committed.get_future(); commit.wait_for(1ms) != std::future_status::ready;) {
    Http::Poll(0.0f);
    world.Step(0.0f);
  }
  int frames = 0;
  for (; screen.shown.empty() && frames < 2000; ++frames) Step(0ms);
  released.set_value();
  // About 600 frames of a sixtieth of a second make the ten seconds; the tolerance is six frames.
  EXPECT_NEAR(frames * kFrame, 10.0f, 0.1f);
  EXPECT_THAT(screen.TakeShown(), ElementsAre("CLIENTERROR TEXT_WEBSERVER_FAILED_TIMEOUT"));
  EXPECT_EQ(screen.overlay, "");

  RelayFaithfully();
  SendEarn(100);
  Settle();
  EXPECT_THAT(screen.TakeShown(), ElementsAre("done")) << "the first send's callback is still waiting";
  SendEarn(1);
  Settle();
  // The repeated 100 counts once, so 1 more gives 101; paid twice it would be 201.
  EXPECT_EQ(balance, 101);
}

TEST_F(GatewayTest, FailuresOnTheWayGoToTheErrorCallbackOrElseAPopup) {
  struct Case {
    WebReply reply;
    std::string text;
    bool isLogged;
  };
  // Only status 200 gets its body read: 500 and 302 fail despite a well-formed body, and so does
  // 204. Unreadable bodies under status 200 give the data format text and are not logged.
  const Case cases[] = {
      {{408, ""}, "TEXT_WEBSERVER_FAILED_TIMEOUT", true},
      {{500, "ToC_FINISH_GAME|{}"}, "TEXT_WEBSERVER_FAILED_UNKNOWN", true},
      {{204, ""}, "TEXT_WEBSERVER_FAILED_UNKNOWN", true},
      {{302, "ToC_FINISH_GAME|{}"}, "TEXT_WEBSERVER_FAILED_UNKNOWN", true},
      {{200, "{}"}, "TEXT_WEBSERVER_FAILED_DATAFORMAT", false},
      {{200, "ToC_ERROR|null"}, "TEXT_WEBSERVER_FAILED_DATAFORMAT", false},
      {{200, "ToC_FINISH_GAME|{\"cut"}, "TEXT_WEBSERVER_FAILED_DATAFORMAT", false},
      {{200, R"(ToC_FINISH_GAME|{"todayGainGold":"many"})"}, "TEXT_WEBSERVER_FAILED_DATAFORMAT", false},
  };
  SignIn();
  for (const Case& failure : cases) {
    SCOPED_TRACE(fmt::format("{} {}", failure.reply.status, failure.reply.body));
    RelayAnswers(failure.reply);
    SendEarn(1, Note("done"), NoteError());
    SendEarn(1);
    Settle();
    EXPECT_THAT(screen.TakeShown(), ElementsAre("CLIENTERROR " + failure.text, "popup " + failure.text));
    EXPECT_EQ(screen.overlay, "");
    const std::string log = fmt::format(
        R"({{"type":"WebServerError","userid":"1","cmd":"ToS_FINISH_GAME","responseCode":"{}",)", failure.reply.status);
    EXPECT_THAT(std::exchange(screen.logs, {}), testing::Contains(HasSubstr(log)).Times(failure.isLogged ? 2 : 0));
  }
  // No failed answer moves the number on, so all of these commands went out as 1.
  EXPECT_THAT(SequenceNumbersSent(), testing::Each(1));
}

TEST_F(GatewayTest, WithoutANetworkTheErrorComesAtOnce) {
  SignIn();
  // Taken offline only now, because the sign-in still needs the network.
  Device::Install<SimulatedDevice>().online = false;
  SendEarn(1, Note("done"), NoteError());
  // Checked before any frame has run.
  EXPECT_THAT(screen.TakeShown(), ElementsAre("CLIENTERROR TEXT_WEBSERVER_FAILED_DISCONNECT"));
  EXPECT_EQ(screen.overlay, "");
  Settle();
  EXPECT_THAT(SequenceNumbersSent(), IsEmpty());
}

TEST_F(GatewayTest, ACommandBeforeSignInBlocksUntilTheTitle) {
  SendEarn(1, Note("done"), NoteError());
  Settle();
  EXPECT_THAT(screen.TakeShown(), ElementsAre("message TEXT_WEBSERVER_FAILED_SEQUENCE_ERROR"));
  EXPECT_THAT(screen.logs, ElementsAre(R"({"type":"ClientError","userid":"","cmd":"ToS_FINISH_GAME",)"
                                       R"("reason":"sequence","sequence":"0","lastSequence":"0"})"));
  // While blocked, neither this command nor the sign-in after it reaches the relay, and neither is
  // made up for later: the single post at the end is the new sign-in.
  SendEarn(1);
  EXPECT_EQ(screen.overlay, "");
  SignIn();
  EXPECT_THAT(relay.Posts(), IsEmpty());

  screen.pressOK();
  EXPECT_TRUE(screen.isInTitle);
  web->ResetLogin();
  SignIn();
  EXPECT_EQ(relay.Posts().size(), 1u);
}

TEST_F(GatewayTest, ARequestWithAnOutdatedTokenIsNotSentAndNoLogHoldsASecret) {
  std::mutex mutex;
  std::string log;
  Log::SetListener([&](Log::Level, std::string_view line) {
    // Log lines may arrive from more than one thread.
    const std::scoped_lock lock(mutex);
    log += line;
  });
  SignIn();
  const std::string oldToken = web->GetAccessToken();
  SendEarn(-1);
  QueueSignIn();
  // Queued while the old token is still valid, but its turn comes after the new sign-in has
  // replaced that token.
  SendEarn(1, Note("done"), NoteError());
  Settle();
  Log::SetListener({});

  EXPECT_THAT(screen.shown, ElementsAre("popup TEXT_DEBT", "message TEXT_WEBSERVER_FAILED_ACCESS_TOKEN_ERROR"));
  EXPECT_TRUE(web->IsWebServerError());
  EXPECT_THAT(SequenceNumbersSent(), ElementsAre(1));
  log += Join(screen.logs, "");
  // Makes sure the log has content before its lack of secrets is taken to mean anything.
  EXPECT_THAT(log, testing::AllOf(HasSubstr("### Request"), HasSubstr(R"("reason":"accessToken")")));
  for (const std::string& secret : {password, oldToken, web->GetAccessToken(), Deployment::Current().salt}) {
    EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
  }
}

TEST_F(GatewayTest, RefusalsCallNobodyBackAndBlockOnlyWhenTheyRestart) {
  SignIn();
  const auto refuse = [&](std::string_view popup) {
    RelayAnswers({200, fmt::format(R"(ToC_ERROR|{{"errorPopup":{}}})", popup)});
    SendEarn(1, Note("done"), NoteError());
    Settle();
    EXPECT_EQ(screen.overlay, "");
    return screen.TakeShown();
  };
  EXPECT_THAT(refuse("null"), IsEmpty());
  EXPECT_THAT(refuse(R"({"type":"SPC#MAINTENANCE", "text":"later"})"), ElementsAre("popup later"));
  screen.isInTitle = true;
  EXPECT_THAT(refuse(R"({"type":"SPC#MAINTENANCE", "text":"later"})"), ElementsAre("title later"));
  EXPECT_FALSE(web->IsWebServerError());

  // The RESTART button is what makes this refusal block. The first command was refused by the
  // relay and never credited, so the final balance of 2 comes from the second alone.
  RelayAnswers({200, R"(ToC_ERROR|{"errorPopup":{"text":"bye", "button":"OK,RESTART"}})"});
  SendEarn(1);
  SendEarn(2);
  Settle();
  EXPECT_THAT(screen.TakeShown(), ElementsAre("popup bye"));
  RelayFaithfully();
  web->ResetLogin();
  Settle();
  EXPECT_EQ(balance, 2) << "what was queued before the block goes out after it";
}

TEST_F(GatewayTest, ACallbackMaySendItsCommandAgain) {
  SignIn();
  // The new send uses the same command as the one just finishing, whose cleanup must not take the
  // new callback with it. The failing case below checks the same for errors.
  SendEarn(1, [this] { SendEarn(1, Note("second")); });
  Settle();
  RelayAnswers({500, ""});
  SendEarn(1, {}, [this](const P_Popup&) { SendEarn(1, {}, NoteError()); });
  Settle();
  EXPECT_THAT(screen.shown, ElementsAre("second", "CLIENTERROR TEXT_WEBSERVER_FAILED_UNKNOWN"));
}

TEST_F(GatewayTest, ClearingTheQueueDisownsTheAnswerInFlight) {
  SignIn();
  SendEarn(5, Note("done"));
  Step();
  // The answer has arrived by now but has not been handed over, the moment at which clearing is
  // hardest to get right. The server did book the 5, hence the 6 at the end.
  Http::Settle(20s);
  WebServerConnector::Instance()->ClearRequestList();
  SignIn();
  EXPECT_THAT(screen.shown, IsEmpty());
  SendEarn(1);
  Settle();
  EXPECT_EQ(balance, 6);
}

TEST_F(GatewayTest, AReviewSignInEndsWithTheLogin) {
  QueueSignIn(WebServer::SignInKind::Review);
  Settle();
  EXPECT_EQ(web->UserID(), "-1");
  GameData::SaveLocalAccountData(web->UserID(), 1, "Reviewer");
  const auto kept = GameData::LoadLocalAccountData(GameData::GetAccountFileName());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->userId, "-1");
  web->ResetLogin();
  EXPECT_EQ(web->UserID(), "-1");
}

TEST_F(GatewayTest, AsksOnlyForTheNpcFriendsThatAreNewlyEarned) {
  // At level 15 "due" is reached exactly and "later" misses by one. "had" is already owned and
  // "never" has no rank condition, so a single request goes out.
  LoadRealTables({{"dummyfriend", {"had|NPC_1|RANK:1", "due|NPC_2|RANK:15", "later|NPC_3|RANK:16", "never|NPC_4"}}});
  SignIn();
  RelayAnswers({200, R"(ToC_ADD_NPC_FRIEND|{"NPCFriends":["had","due"]})"});
  GameData& state = GameData::Get();
  state.level = 15;
  state.npcFriendList = {"had"};
  state.CheckNpcFriend();
  Settle();
  ASSERT_EQ(relay.Posts().size(), 2u);
  EXPECT_THAT(relay.Posts().back().body, HasSubstr(R"("npcFriendId":"due")"));
  EXPECT_THAT(state.npcFriendList, ElementsAre("had", "due"));
}

TEST_F(GatewayTest, TheFriendListsAnswerRanksTheNpcFriendsKnownAndKeepsItsOwnForTheNext) {
  LoadRealTables({{"dummyfriend", {"had|NPC_1|RANK:1|5|3", "new|NPC_2|RANK:1|5|3"}}});
  SignIn();
  RelayAnswers({200, R"(ToC_FRIEND_DATAS|{"NPCFriends":["had","new"]})"});
  GameData& state = GameData::Get();
  state.npcFriendList = {"had"};
  web->SendFriendDatas(0, {});
  Settle();
  // Only friends known before the answer are ranked. "new" is stored by this answer and gets its
  // place with the next one.
  EXPECT_TRUE(state.GetFriendData("NPC_1"));
  EXPECT_FALSE(state.GetFriendData("NPC_2"));
  EXPECT_THAT(state.npcFriendList, ElementsAre("had", "new"));

  RelayAnswers({200, R"(ToC_FRIEND_DATAS|{"NPCFriends":["had","new"]})"});
  web->SendFriendDatas(0, {});
  Settle();
  EXPECT_TRUE(state.GetFriendData("NPC_2"));
}

}  // namespace
}  // namespace tambrel
