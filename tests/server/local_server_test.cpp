#include "server/local_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <set>
#include <thread>

#include "engine/platform/temporary_folder.h"
#include "records/social_records.h"
#include "server/handlers/handlers.h"
#include "server/plain_client.h"
#include "server/publisher_log.h"
#include "server/raw_connection.h"
#include "server/store/account_store.h"
#include "server/store/secrets.h"
#include "support/purse_commands.h"
#include "support/scripted_outside_accounts.h"

namespace tambrel::server {
namespace {

using testing::HasSubstr;

class LocalServerTest : public testing::Test {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(client.SignIn());
  }

  void Start() {
    server.reset();
    CommandTable commands = PurseCommands();
    AddPlatformCommands(commands);
    server.emplace(settings, std::move(commands));
    client.address = server->Address();
  }

  WebReply Earn(int seq, int64_t gold) const { return client.Post(seq, ToS_FINISH_GAME{.playGold = gold}); }
  int64_t Balance(int seq) const { return client.Ask(seq, ToS_RUBY_DATA{}).value().freeRuby; }

  // The status of the answer to raw bytes. Sending may break off once the server has heard enough.
  int StatusOf(std::string_view request) const {
    const RawConnection connection(server->Port());
    (void)connection.Send(request);
    return StatusIn(connection.ReceiveAll(std::chrono::seconds(5)));
  }

  int PutLog(std::string_view record) const {
    return StatusOf(fmt::format("PUT /p001/Diagnostics HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                                record.size(), record));
  }

  static std::string RefusalIn(const WebReply& reply) {
    const auto error = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    return error ? error->errorPopup->text + ' ' + error->errorPopup->button : "no refusal: " + reply.body;
  }

  // Rows of the answers table that are kept for the client's account.
  int64_t StoredAnswers() {
    Database database(settings.dataFolder / "accounts.sqlite");
    return database.Run("SELECT COUNT(*) FROM answers WHERE account = ?", {client.session.userId}).at(0).Integer(0);
  }

  ScriptedOutsideAccounts outside;
  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath() / "data",
                          .bundleFolder = folder.GetPath() / "bundles",
                          .outsideVerifiers = outside.Verifiers()};
  std::optional<LocalServer> server;
  PlainClient client;
};

TEST_F(LocalServerTest, AccountsAndSessionsOutliveTheServer) {
  const ToC_AUTH first = client.session;
  EXPECT_GT(first.userId, 0);
  EXPECT_EQ(first.newUser, 1);
  EXPECT_EQ(first.gameUrl, server->Address());
  const std::string answer = Earn(1, 50).body;

  Start();
  EXPECT_EQ(Earn(1, 50).body, answer);
  EXPECT_EQ(Balance(2), 50);

  ASSERT_TRUE(client.SignInAgain());
  EXPECT_EQ(client.session.userId, first.userId);
  EXPECT_EQ(client.session.password, first.password);
  EXPECT_EQ(client.session.newUser, 0);
  EXPECT_EQ(Balance(1), 50);

  ASSERT_TRUE(client.SignIn(""));
  EXPECT_NE(client.session.userId, first.userId);
  EXPECT_EQ(Balance(1), 0);
}

TEST_F(LocalServerTest, NoSecretIsKeptInTheClear) {
  Earn(1, 50);
  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(settings.dataFolder)) stored += *ReadFile(file);
  ASSERT_THAT(stored, HasSubstr(R"({"gold":50})"));
  for (const std::string& secret : {client.session.password, client.session.accessToken, settings.salt}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
}

TEST_F(LocalServerTest, OnlyTheOwnerGetsIn) {
  PlainClient stranger{server->Address()};
  const std::string id = std::to_string(client.session.userId);
  EXPECT_FALSE(stranger.SignIn(id, ""));
  EXPECT_FALSE(stranger.SignIn(id, "guess"));
  EXPECT_FALSE(stranger.SignIn("999", client.session.password));
  EXPECT_FALSE(stranger.SignIn("1 OR 1=1", client.session.password));

  ASSERT_TRUE(stranger.SignIn());
  stranger.session.userId = client.session.userId;
  EXPECT_EQ(RefusalIn(stranger.Post(1, ToS_RUBY_DATA{})), "TEXT_SERVER_SIGNED_OUT TEXT_COMMON_OK,RESTART");

  const PlainClient earlier = client;
  ASSERT_TRUE(client.SignInAgain());
  EXPECT_THAT(RefusalIn(earlier.Post(1, ToS_RUBY_DATA{})), HasSubstr("TEXT_SERVER_SIGNED_OUT"));
}

TEST_F(LocalServerTest, BadRequestsChangeNothing) {
  EXPECT_THAT(RefusalIn(Earn(0, 5)), HasSubstr("TEXT_SERVER_OUT_OF_STEP"));
  Earn(1, 10);
  Earn(2, 10);
  for (const int seq : {-1, 1, 4}) EXPECT_THAT(RefusalIn(Earn(seq, 10)), HasSubstr("TEXT_SERVER_OUT_OF_STEP")) << seq;
  EXPECT_EQ(RefusalIn(Earn(3, -500)), "TEXT_DEBT TEXT_COMMON_OK");

  PlainClient forger = client;
  forger.salt = "0123456789abcdef";
  EXPECT_THAT(RefusalIn(forger.Post(3, ToS_FINISH_GAME{.playGold = 5})), HasSubstr("TEXT_SERVER_BAD_SIGNATURE"));

  const std::string sender =
      fmt::format(R"("seq":3,"userId":"{}","accessToken":"{}")", client.session.userId, client.session.accessToken);
  const std::pair<WebPost, int> cases[] = {
      {{"/ToS_FINISH_GAME", SignBody("{" + sender + R"(,"playGold":5,"isClear":"yes"})", kLocalSalt)}, 400},
      {{"/ToS_FINISH_GAME", SignBody("{" + sender, kLocalSalt)}, 400},
      {{"/ToS_FINISH_GAME", SignBody(std::string(50'000, '['), kLocalSalt)}, 400},
      {{"/ToS_NO_SUCH_COMMAND", SignBody("{" + sender + "}", kLocalSalt)}, 404},
      {{"/ToS_" + std::string(8'000, 'A'), "{}"}, 404},
      {{"/ToS_AUTH", "null"}, 400},
  };
  for (const auto& [post, status] : cases)
    EXPECT_EQ(PostAndWait(client.address, post).status, status) << post.body.substr(0, 99);
  EXPECT_NE(client.Post(3, ToS_FINISH_GAME{.mode = std::string(2 << 20, 'x'), .playGold = 5}).status, 200);

  EXPECT_EQ(Balance(3), 20);
}

TEST_F(LocalServerTest, ARepeatedNumberReplaysTheSameRequestAndRunsAnother) {
  const std::string answer = Earn(1, 50).body;
  EXPECT_EQ(Earn(1, 50).body, answer);
  EXPECT_EQ(Balance(1), 50);
  const auto price = client.Ask(1, ToS_REFRESH_PRICEDATA{});
  ASSERT_TRUE(price) << "its body equals that of the request before";
  EXPECT_EQ(client.Ask(1, ToS_REFRESH_PRICEDATA{})->freeRuby, 50);
  EXPECT_EQ(Balance(2), 50);
}

// A command that changed nothing is answered afresh when it comes again, and leaves no answer behind to replay; one
// that changed something is replayed as before.
TEST_F(LocalServerTest, OnlyAnswersOfCommandsThatChangedSomethingAreKept) {
  const std::string paid = Earn(1, 30).body;
  EXPECT_EQ(StoredAnswers(), 1);
  EXPECT_EQ(Earn(1, 30).body, paid);
  EXPECT_EQ(Balance(2), 30);
  EXPECT_EQ(StoredAnswers(), 0) << "the balance changed nothing, and the answer before it is gone";
  EXPECT_EQ(Balance(2), 30) << "asked again, it is answered afresh";
  EXPECT_EQ(Earn(3, 5).body, Earn(3, 5).body);
  EXPECT_EQ(Balance(4), 35);
}

// Each of them a request of its own, as far as the text goes.
TEST_F(LocalServerTest, OnlyTheLastAnswerUnderANumberIsKept) {
  const std::string sender =
      fmt::format(R"("seq":1,"userId":"{}","accessToken":"{}")", client.session.userId, client.session.accessToken);
  for (int spaces = 0; spaces < 40; ++spaces) {
    const std::string json = '{' + std::string(spaces, ' ') + sender + R"(,"playGold":1})";
    ASSERT_EQ(PostAndWait(client.address, {"/ToS_FINISH_GAME", SignBody(json, kLocalSalt)}).status, 200);
  }
  EXPECT_EQ(StoredAnswers(), 1);
  const std::string last = Earn(1, 1).body;
  EXPECT_EQ(Earn(1, 1).body, last) << "the last one is still replayed";
  EXPECT_EQ(StoredAnswers(), 1);
}

TEST_F(LocalServerTest, CopiesOfARequestThatRaceArePaidOnce) {
  {
    std::vector<std::jthread> copies;
    for (int i = 0; i < 8; ++i)
      copies.emplace_back([this] { EXPECT_THAT(Earn(1, 7).body, HasSubstr("ToC_FINISH_GAME|")); });
  }
  EXPECT_EQ(Balance(2), 7);
}

TEST_F(LocalServerTest, ServesTheBundleFolderAndNothingElse) {
  const std::string bytes("zip\0\xFF", 5);
  ASSERT_TRUE(WriteFile(settings.bundleFolder / "map", bytes));
  ASSERT_TRUE(WriteFile(settings.bundleFolder / "Video/AD/a.mp4", bytes));
  const std::string base = client.session.assetUrl.substr(client.address.size() - 1) + client.session.assetVer;

  for (const char* path : {"///map", "/Android//map", "/iOS//map", "/Video/AD/a.mp4"}) {
    EXPECT_EQ(GetAndWait(client.address, base + path).body, bytes) << path;
  }
  for (const char* path : {"///absent", "/", "/Video", "/../data/accounts.sqlite", "/%2e%2e/data/accounts.sqlite",
                           "/map%00.txt", "//etc/passwd", "0/map"}) {
    EXPECT_EQ(GetAndWait(client.address, base + path).status, 404) << path;
  }
}

TEST_F(LocalServerTest, ServesNoLinkAndNoDraft) {
  ASSERT_TRUE(WriteFile(settings.bundleFolder / "map", "bundle"));
  ASSERT_TRUE(WriteFile(settings.bundleFolder / "Video/a.mp4", "video"));
  ASSERT_TRUE(WriteFile(settings.bundleFolder / "Video/a.mp4.partial-Ab12Cd", "half a vid"));
  ASSERT_TRUE(WriteFile(folder.GetPath() / "secret", "secret"));
  std::filesystem::create_symlink(settings.bundleFolder / "map", settings.bundleFolder / "linked");
  std::filesystem::create_symlink(folder.GetPath() / "secret", settings.bundleFolder / "outside");
  std::filesystem::create_directory_symlink(settings.bundleFolder / "Video", settings.bundleFolder / "Films");
  std::filesystem::create_directory_symlink(folder.GetPath(), settings.bundleFolder / "Above");
  Start();
  const std::string base = client.session.assetUrl.substr(client.address.size() - 1) + client.session.assetVer;

  EXPECT_FALSE(std::filesystem::exists(settings.bundleFolder / "Video/a.mp4.partial-Ab12Cd"));
  EXPECT_EQ(GetAndWait(client.address, base + "/map").body, "bundle");
  EXPECT_EQ(GetAndWait(client.address, base + "/Video/a.mp4").body, "video");
  for (const char* path : {"/linked", "/outside", "/Films/a.mp4", "/Above/secret", "/Video/a.mp4.partial-Ab12Cd"}) {
    EXPECT_EQ(GetAndWait(client.address, base + path).status, 404) << path;
  }
}

TEST_F(LocalServerTest, EveryRequestIsBoundedWhateverItsMethodAndPath) {
  const auto withHeaders = [](std::string_view method, std::string_view path, std::string_view headers) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", method, path, headers);
  };
  std::string manyHeaders;
  for (int i = 0; i < 300; ++i) manyHeaders += fmt::format("X-{}: {}\r\n", i, i);
  std::string twoMegabytesChunked;
  for (int i = 0; i < 32; ++i) twoMegabytesChunked += fmt::format("10000\r\n{}\r\n", std::string(0x10000, 'x'));

  const std::pair<std::string, int> cases[] = {
      {withHeaders("POST", "/nowhere", "Content-Length: 419430400\r\n"), 413},
      {withHeaders("PUT", "/nowhere", "Content-Length: 419430400\r\n"), 413},
      {withHeaders("DELETE", "/ToS_AUTH", "Content-Length: 419430400\r\n"), 413},
      {withHeaders("PUT", "/p001/Diagnostics", "Content-Length: 2097152\r\n"), 413},
      {withHeaders("POST", "/ToS_AUTH", "Transfer-Encoding: chunked\r\n") + twoMegabytesChunked, 413},
      {withHeaders("GET", "/nowhere", manyHeaders), 431},
      {withHeaders("GET", "/nowhere", "X-Long: " + std::string(20'000, 'x') + "\r\n"), 431},
      {"NONSENSE\r\n\r\n", 400},
      {withHeaders("DELETE", "/nowhere", "Content-Length: 2\r\n") + "{}", 404},
  };
  for (const auto& [request, status] : cases) EXPECT_EQ(StatusOf(request), status) << request.substr(0, 60);
  EXPECT_EQ(Balance(1), 0) << "and the server still answers";
}

TEST_F(LocalServerTest, TheLogKeepsWithinItsCapAndRunsGoOn) {
  const std::string record = fmt::format(R"({{"text":"{}"}})", std::string(60'000, 'a'));
  for (size_t i = 0; i < 2 * PublisherLog::kFileCap / record.size() + 20; ++i) ASSERT_EQ(PutLog(record), 204) << i;
  for (const char* name : {"publisher.log", "publisher.log.1"}) {
    EXPECT_LE(std::filesystem::file_size(settings.dataFolder / name), PublisherLog::kFileCap) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(settings.dataFolder / "publisher.log.2"));
  EXPECT_EQ(ReadFile(settings.dataFolder / "publisher.log")->substr(0, 26), R"(p001/Diagnostics {"text":")");

  EXPECT_EQ(PutLog(fmt::format(R"({{"text":"{}"}})", std::string(PublisherLog::kLargestRecord, 'a'))), 413);
  EXPECT_EQ(PutLog("not json"), 400);
  EXPECT_THAT(Earn(1, 50).body, HasSubstr("ToC_FINISH_GAME|"));
}

TEST_F(LocalServerTest, RefusesAPortThatIsTaken) {
  settings.port = server->Port();
  EXPECT_THROW(LocalServer{settings}, std::runtime_error);
}

TEST_F(LocalServerTest, AnOutsideAccountIsTakenOnlyOnItsServicesWord) {
  const auto link = [](const PlainClient& player, int seq, ePlatformType platform, const std::string& id) {
    const auto answer = player.Ask(
        seq, ToS_LINK_PLATFORM{.linkPlatforms = std::vector<P_LinkPlatform>{
                                   {.platformType = platform, .platformUserId = id, .platformAccessToken = "AB"}}});
    return answer ? OrEmpty(answer->linkStates).at(0).linkState : -1;
  };
  const auto signInWith = [](PlainClient& player, ePlatformType platform, const std::string& id) {
    return player.SignIn(platform == ePlatformType::FaceBook
                             ? ToS_AUTH{.userId = "-1", .platformType = platform, .platformUserId = id}
                             : ToS_AUTH{.userId = "-1", .platformType02 = platform, .platformUserId02 = id});
  };
  const auto friendOf = [](const PlainClient& player, int seq, const std::string& id) {
    const auto answer = player.Ask(
        seq, ToS_PLATFORM_FRIEND_LIST{.friendList = std::vector<P_PlatformFriendList>{{.platformUserId = id}}});
    const auto& found = OrEmpty(answer.value().friendList);
    return found.empty() ? std::string() : found.front().userId;
  };
  const std::string owner = std::to_string(client.session.userId);

  // Nobody may claim an outside account before its owner, nor take it over afterwards.
  PlainClient stranger{server->Address()};
  ASSERT_TRUE(stranger.SignIn());
  EXPECT_EQ(link(stranger, 1, ePlatformType::FaceBook, "555"), 1);
  outside.Give(ePlatformType::FaceBook, "555");
  EXPECT_EQ(link(client, 1, ePlatformType::FaceBook, "555"), 0);
  outside.TakeAll();
  for (const ePlatformType platform : {ePlatformType::FaceBook, ePlatformType::Gpgs}) {
    PlainClient thief{server->Address()};
    EXPECT_FALSE(signInWith(thief, platform, "555"));
    EXPECT_EQ(RefusalIn(thief.lastReply), "TEXT_SERVER_OUTSIDE_UNCONFIRMED TEXT_COMMON_OK,RESTART");
  }
  EXPECT_EQ(Balance(2), 0) << "the owner's session lives on";
  EXPECT_EQ(friendOf(stranger, 2, "555"), owner) << "friends are still found by their id";
  EXPECT_EQ(friendOf(stranger, 3, "556"), "");

  // A server with no verifier for a service takes none of its accounts.
  settings.outsideVerifiers.clear();
  Start();
  stranger.address = server->Address();
  EXPECT_EQ(link(stranger, 4, ePlatformType::Twitter, "77"), 1);
  PlainClient thief{server->Address()};
  outside.Give(ePlatformType::FaceBook, "555");
  EXPECT_FALSE(signInWith(thief, ePlatformType::FaceBook, "555"));
  EXPECT_EQ(Balance(3), 0);

  // With the service's word, the owner comes back on a new device.
  settings.outsideVerifiers = outside.Verifiers();
  Start();
  thief.address = server->Address();
  ASSERT_TRUE(signInWith(thief, ePlatformType::FaceBook, "555"));
  EXPECT_EQ(std::to_string(thief.session.userId), owner);
  EXPECT_EQ(thief.session.newUser, 0);
}

// Every new device adds a password; a wrong one is matched against those that the account keeps, outside the turn
// of the other players' commands.
TEST_F(LocalServerTest, AWrongPasswordCostsLittleAndHoldsNobodyUpHoweverManyDevicesSignedIn) {
  using std::chrono::steady_clock;
  constexpr int kDevices = 4'000;
  outside.Give(ePlatformType::FaceBook, "555");
  ASSERT_EQ(client.Ask(1, ToS_LINK_PLATFORM{.linkPlatforms = std::vector<P_LinkPlatform>{{.platformUserId = "555"}}})
                ->linkStates->at(0)
                .linkState,
            0);
  const ToS_AUTH newDevice{.userId = "-1", .platformUserId = "555"};

  // Four devices at a time: each hashes its password outside the others' turns.
  {
    std::vector<std::jthread> devices;
    for (int thread = 0; thread < 4; ++thread) {
      devices.emplace_back([&] {
        for (int device = 0; device < kDevices / 4; ++device) {
          PlainClient another{server->Address()};
          EXPECT_TRUE(another.SignIn(newDevice));
        }
      });
    }
  }
  std::vector<std::string> passwords;
  for (int device = 0; device < 12; ++device) {
    PlainClient another{server->Address()};
    ASSERT_TRUE(another.SignIn(newDevice));
    ASSERT_EQ(another.session.userId, client.session.userId);
    passwords.push_back(another.session.password);
  }
  for (size_t device = 0; device < passwords.size(); ++device) {
    PlainClient another{server->Address()};
    EXPECT_EQ(another.SignIn(std::to_string(client.session.userId), passwords[device]),
              device + AccountStore::kPasswords >= passwords.size())
        << "only the newest are kept; device " << device;
  }

  // A wrong password is hashed once under each salt that the account's hashes are under, and every new device's hash
  // is under the account's first salt: however many devices signed in, a guess costs one hash.
  const int64_t account = client.session.userId;
  const std::string slow = fmt::format("{}:slow:{}", 300'000, std::string(64, '0'));
  {
    Database database(settings.dataFolder / "accounts.sqlite");
    std::set<std::string> salts;
    for (const char* sql : {"SELECT password_hash FROM accounts WHERE id = ?",
                            "SELECT password_hash FROM further_passwords WHERE account = ?"}) {
      for (const Database::Row& row : database.Run(sql, {account})) {
        salts.insert(row.Text(0).substr(0, row.Text(0).rfind(':')));
      }
    }
    EXPECT_EQ(salts.size(), 1u);
    // The newest hashes put under one slow salt: a guess takes about as long as one of them, however many there are,
    // and while it is being hashed another player's commands go on.
    for (int hash = 1; hash < AccountStore::kPasswords; ++hash) {
      database.Run("INSERT INTO further_passwords (account, password_hash) VALUES (?, ?)", {account, slow});
    }
  }
  const auto oneSlowHash = [&] {
    const auto start = steady_clock::now();
    (void)HashPassword("guess", slow);
    return steady_clock::now() - start;
  };
  const steady_clock::duration before = oneSlowHash();
  PlainClient player{server->Address()};
  ASSERT_TRUE(player.SignIn());
  std::atomic<bool> guessing = true;
  const steady_clock::time_point guessStart = steady_clock::now();
  std::jthread guesser([&] {
    PlainClient thief{server->Address()};
    EXPECT_FALSE(thief.SignIn(std::to_string(account), "guess"));
    guessing = false;
  });
  // When each of the other player's commands began and ended.
  std::vector<std::pair<steady_clock::time_point, steady_clock::time_point>> commands;
  for (int seq = 0; guessing;) {
    const steady_clock::time_point start = steady_clock::now();
    EXPECT_TRUE(player.Ask(++seq, ToS_RUBY_DATA{}));
    commands.emplace_back(start, steady_clock::now());
  }
  guesser.join();
  const steady_clock::duration guess = steady_clock::now() - guessStart;
  const steady_clock::duration slowest = std::max(before, oneSlowHash());
  const auto ms = [](steady_clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
  std::cout << fmt::format("one slow hash {:.0f} ms, a guess {:.0f} ms, {} commands meanwhile\n", ms(slowest),
                           ms(guess), commands.size());
  // Once per salt would be twice as long at most; once per hash, seven times.
  EXPECT_LT(guess, 4 * slowest);
  // A command that waited for the guess's hash would end only with it. Between a quarter and three quarters of the
  // guess is a span of hundreds of milliseconds, all of it spent hashing.
  EXPECT_TRUE(std::ranges::any_of(commands, [&](const auto& command) {
    return command.first >= guessStart + guess / 4 && command.second <= guessStart + guess * 3 / 4;
  })) << "the other player waits for the guess";
}

}  // namespace
}  // namespace tambrel::server
