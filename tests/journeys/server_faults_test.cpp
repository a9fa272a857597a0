// The main journey, from a stranger's first start to a coupon after the first run, with one command at a time meeting
// each of the ways in which a server fails: the player is told, finds a way on, and the account ends as it would have.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "records/run_records.h"
#include "records/shop_records.h"
#include "records/sign_in_records.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "server/plain_client.h"
#include "support/faulty_wire.h"
#include "support/scripted_services.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

using server::PlainClient;

constexpr char kCoupon[] = "WELCOME";
constexpr int kRunGold = 123;

constexpr WireFault kFaults[] = {WireFault::Stopped, WireFault::Slow,    WireFault::BadStatus, WireFault::Dropped,
                                 WireFault::Cut,     WireFault::Garbage, WireFault::WrongShape};

std::string_view NameOf(WireFault fault) {
  switch (fault) {
    case WireFault::Stopped: return "stopped";
    case WireFault::Slow: return "slow";
    case WireFault::BadStatus: return "status 500";
    case WireFault::Dropped: return "cut off";
    case WireFault::Cut: return "half an answer";
    case WireFault::Garbage: return "garbage";
    case WireFault::WrongShape: return "wrong shape";
    default: return "none";
  }
}

// What the player is told of each, by the way the client sees it. The title says the same of every failed sign-in.
std::string MessageFor(std::string_view command, WireFault fault) {
  if (command == "ToS_AUTH") return TextDataManager::GetSystemText("SYSTEM_NETWORK_DISCONNECTED");
  switch (fault) {
    case WireFault::Stopped:
    case WireFault::Slow: return TextDataManager::GetSystemText("TEXT_WEBSERVER_FAILED_TIMEOUT");
    case WireFault::BadStatus:
    case WireFault::Dropped: return TextDataManager::GetSystemText("TEXT_WEBSERVER_FAILED_UNKNOWN");
    default: return TextDataManager::GetSystemText("TEXT_WEBSERVER_FAILED_DATAFORMAT");
  }
}

// Balances without what the last answer changed, and the records.
using Ledger = std::map<std::string, std::string>;

Ledger LedgerOf(const PlainClient& client, int seq) {
  const auto init = client.Ask(seq, ToS_INIT{});
  const auto term = client.Ask(seq + 1, ToS_REFRESH_TERMRECORD{});
  if (!init || !init->C_PlayerDatas || !term) return {{"error", "the account cannot be read"}};
  Ledger ledger;
  for (const auto& [currency, text] : *init->C_PlayerDatas) ledger[currency] = text.substr(0, text.find(','));
  ledger["term score"] = std::to_string(term->termScore);
  return ledger;
}

class ServerFaults : public TitleJourney, public testing::WithParamInterface<std::string_view> {
 protected:
  ServerFaults() : wire(server->Address()) { options.launch.serverAddress = wire.Address(); }

  // ---- The journey

  void Travel() {
    Arm();
    LaunchToButtons();
    // A games account, which the title links to the new one.
    if (GetParam() == "ToS_LINK_PLATFORM") {
      outsideAccounts.Give(ePlatformType::Gpgs, "g1");
      GamesService::Install<ScriptedGamesService>().account = {.id = "g1", .name = "Ada"};
    }
    Reach([] { return SceneManager::GetSceneName() == SceneManager::LOBBY && !SceneManager::Instance()->IsLoading(); },
          "the lobby");
    // What the lobby asks for on arrival.
    Play("wait 3");
    Reach([] { return Shows("UILobby"); }, "the lobby's home screen", [] { return std::nullopt; });
    StartRun();
    EndRun();
    LeaveResult();
    RedeemCoupon();
  }

  void StartRun() {
    Reach([] { return Shows("UIChampPanel") && !Shows("UIPopupLeagueLoading"); }, "the championship",
          [] { return FindTouchPlace("uiChampionshipButton/btnBase"); });
    Play("tap btnTeam2");
    Reach(
        [] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
        },
        "the run to start", [] { return FindTouchPlace("btnSinglePlay"); });
  }

  // With a score that reaches the first league, so that the newcomer is placed and rises a rank.
  void EndRun() {
    GamePlay& run = *GamePlay::Instance();
    run.scoreData.AddBaseScore(static_cast<float>(Tables().GetChampionshipCutLineScore(1)), false);
    run.scoreData.AddBaseGold(kRunGold);
    run.StartGameEnd(false, 0.1f);
    Reach([] { return Shows("UIResultChampionship/btnClose"); }, "the result");
  }

  // Through the rank, the placement and its league.
  void LeaveResult() {
    Reach([] { return Shows("UILobby") && !Shows("UIPopupLastLeague") && !Shows("UIGlobalLevelUp"); },
          "the lobby again",
          [] {
            for (const char* button : {"UIGlobalLevelUp/btnCollect", "uiLastRanking/btnNext", "uiLeague/btnClose",
                                       "UIResultChampionship/btnClose"}) {
              if (const auto place = FindTouchPlace(button)) return place;
            }
            return std::optional<Vec2>();
          });
  }

  void RedeemCoupon() {
    Play("tap btnMenu\n tap btnOption\n tap tgAccount\n tap btnCoupon\n until UIPopupCoupon\n tap inputCoupon");
    Play(fmt::format("type {}", kCoupon));
    const int gold = GameData::Get().gold;
    Reach([gold] { return GameData::Get().gold > gold; }, "the coupon's gold",
          [] { return FindTouchPlace("UIPopupCoupon/btnSubmit"); });
  }

  // ---- Faults and the ways on

  void Arm() {
    if (next < std::size(kFaults)) wire.Break(GetParam(), kFaults[next]);
  }

  // Taps the way on that `wayOn` offers, or through the title, answering the fault's message, until `isThere`.
  void Reach(const std::function<bool()>& isThere, std::string_view what,
             const std::function<std::optional<Vec2>()>& wayOn = {}) {
    const auto isMessage = [this] { return wire.HasStruck() && Shows("UISystemPopup/btnOK"); };
    for (int taps = 0; taps < 60; ++taps) {
      if (wire.HasStruck() && !Shows("UISystemPopup/btnOK")) driver->Wait(1);
      if (isMessage()) {
        TakeMessage();
        continue;
      }
      if (isThere()) {
        if (wire.HasStruck()) Note("no message");
        return;
      }
      if (!wayOn) {
        PressOnThroughTitle(*driver, [&] { return isThere() || isMessage(); });
        continue;
      }
      driver->Until([&] { return isThere() || isMessage() || wayOn(); }, what);
      if (const std::optional<Vec2> place = wayOn(); place && !isThere() && !isMessage()) driver->Tap(*place);
    }
    FAIL() << "the journey keeps asking on its way to " << what;
  }

  void TakeMessage() {
    Note(TextOf("UISystemPopup/lblText"));
    driver->Tap("UISystemPopup/btnOK");
  }

  // The fault has met its request, and the player was told this.
  void Note(const std::string& message) {
    const WireFault fault = kFaults[next];
    seen.push_back({fault, message});
    wire.Heal();
    ++next;
    Arm();
  }

  // ---- The account

  // The same commands as the journey's, each once and without a fault, from another newcomer.
  Ledger LedgerUntroubled() {
    PlainClient client{.address = server->Address()};
    if (!client.SignIn()) return {{"error", "a newcomer cannot sign in"}};
    int seq = 1;
    client.Ask(seq++, ToS_INIT{});
    client.Ask(seq++, ToS_REFRESH_TERMRECORD{});
    client.Ask(seq++, FirstServed<ToS_PLAY_GAME>());
    client.Ask(seq++, FirstServed<ToS_FINISH_GAME>());
    client.Ask(seq++, ToS_REFRESH_TERMRECORD{});
    client.Ask(seq++, ToS_COUPON_REWARD{.couponCode = kCoupon});
    return LedgerOf(client, seq);
  }

  Ledger LedgerOfPlayer() {
    PlainClient client{.address = server->Address()};
    const Ref<WebServer> web = WebServer::Instance();
    if (!client.SignIn(web->UserID(), web->UserPW())) return {{"error", "the player cannot sign in again"}};
    return LedgerOf(client, 1);
  }

  // A retry under the same number is answered as the first was, whatever it says.
  template <class Request>
  Request FirstServed() {
    const std::optional<std::string> body = wire.FirstBody(WebCommand<Request>::kRequestName);
    return body ? FromJson<Request>(body->substr(0, body->size() - 40)).value_or(Request{}) : Request{};
  }

  struct Seen {
    WireFault fault;
    std::string message;
  };

  FaultyWire wire;
  size_t next = 0;
  std::vector<Seen> seen;
};

TEST_P(ServerFaults, EachFaultIsToldAndTheAccountEndsAsWithout) {
  Travel();
  for (size_t index = 0; index < std::size(kFaults); ++index) {
    const WireFault fault = kFaults[index];
    SCOPED_TRACE(NameOf(fault));
    ASSERT_LT(index, seen.size()) << "the command was not sent again after " << NameOf(kFaults[index - 1]);
    EXPECT_EQ(seen[index].message, MessageFor(GetParam(), fault));
  }

  const GameData& player = GameData::Get();
  const Ledger ledger = LedgerOfPlayer();
  EXPECT_EQ(ledger, LedgerUntroubled());
  EXPECT_EQ(ledger.at("GOLD"), fmt::format("GOLD:{}", player.gold));
  EXPECT_EQ(ledger.at("RUBY"), fmt::format("RUBY:{}", player.ruby));
  EXPECT_EQ(ledger.at("EXP"), fmt::format("EXP:{}", player.exp));
}

INSTANTIATE_TEST_SUITE_P(Journey, ServerFaults,
                         testing::Values("ToS_AUTH", "ToS_INIT", "ToS_CHANGE_PROFILE", "ToS_LINK_PLATFORM",
                                         "ToS_PLATFORM_FRIEND_LIST", "ToS_REFRESH_TERMRECORD", "ToS_MESSAGE_LIST",
                                         "ToS_FRIEND_DATAS", "ToS_PLAY_GAME", "ToS_FINISH_GAME", "ToS_COUPON_REWARD"),
                         [](const auto& info) { return std::string(info.param.substr(4)); });

}  // namespace
}  // namespace tambrel
