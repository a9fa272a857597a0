// Answers of the game server to commands of the client, two lines for each: the command's name, such as "PLAY_GAME" (a
// second way to send it adds "_2"), and the whole answer, "ToC_PLAY_GAME|{...}". The first may be "AUTH", the sign-in;
// otherwise that goes well. Later answers meet what earlier ones left, as a session's do.

#include <chrono>

#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "core/web/web_server_connector.h"
#include "engine/base/json_record.h"
#include "engine/base/strings.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "fuzz_target.h"
#include "records/shop_records.h"
#include "records/sign_in_records.h"
#include "support/player_state.h"
#include "support/recording_front_end.h"
#include "support/scripted_web_server.h"

namespace tambrel {
namespace {

// Pairs a name that a line of the input can carry with the call that makes the client send that
// command. `send` is a plain function pointer, so an entry's lambda can capture nothing. The web
// server arrives as its argument instead, and one constexpr table serves whichever WebServer the
// case has.
struct Command {
  std::string_view name;
  void (*send)(WebServer&);
};

// The input chooses which entry is sent and what comes back, never the arguments, which are fixed
// here. Names must stay unique, since the search below stops at the first match; that is why
// GUILD_INFO_DETAIL, FRIEND_DATAS and INVITE_GAME have a second entry ending in "_2". AUTH has no
// entry: it counts only as the first line, and further down it is passed over like an unknown
// name.
constexpr Command kCommands[] = {
    {"INIT", [](WebServer& web) { web.SendInit({}, {}); }},
    {"PLAY_GAME", [](WebServer& web) { web.SendPlayGame({}, 0, "NORMAL", 3, {}, {}); }},
    {"FINISH_GAME", [](WebServer& web) { web.SendFinishGame(true, 1, 1, 1, 1, {}, {}, {}, {}, {}); }},
    {"PLAY_GUILD_GAME", [](WebServer& web) { web.SendPlayBattleGame({}, 0, "", {}); }},
    {"FINISH_GUILD_GAME", [](WebServer& web) { web.SendFinishBattleGame(0, 1, {}, {}, {}); }},
    {"PLAY_BOSSSTAGE", [](WebServer& web) { web.SendPlayBoss("A", {}, {}, {}); }},
    {"FINISH_BOSSSTAGE", [](WebServer& web) { web.SendFinishBoss("A", true, 1, 1, {}, {}, {}, {}); }},
    {"PLAY_THEME_RUN_GAME", [](WebServer& web) { web.SendPlayGameThemaRun(3, {}, {}, {}); }},
    {"FINISH_THEME_RUN_GAME", [](WebServer& web) { web.SendFinishThemaRun(1, 1, 1, 1, 1, {}, {}, {}, {}); }},
    {"THEME_RUN_HISTORY", [](WebServer& web) { web.SendRequestThemaRunHistoryData({}); }},
    {"RECEIVE_THEME_RUN_REWARD", [](WebServer& web) { web.SendReceiveThemaRuneward("1", {}); }},
    {"PLAY_PRACTICE", [](WebServer& web) { web.SendPlayPractice("PA1", {}, {}, {}); }},
    {"FINISH_PRACTICE", [](WebServer& web) { web.SendFinishPractice("PA1", true, 1, {}, {}, {}, {}); }},
    {"PRACTICE_STAGE_DATAS", [](WebServer& web) { web.SendRequestPracticeDatas({}); }},
    {"PLAY_CHALLENGE", [](WebServer& web) { web.SendPlayChallenge("1", {}, {}, {}); }},
    {"FINISH_CHALLENGE", [](WebServer& web) { web.SendFinishChallenge("1", true, 1, {}, {}, {}, {}); }},
    {"START_EPISODE_STAGE", [](WebServer& web) { web.SendPlayEpisodeGame("1_1_1", 0, {}, {}, {}); }},
    {"END_EPISODE_STAGE", [](WebServer& web) { web.SendFinishEpisodeGame("1_1_1", true, 0, 1, 1, 1, {}, {}, {}, {}); }},
    {"PLAY_EXPERIENCE", [](WebServer& web) { web.SendPlayExperienceGame({}, 1, 1, {}, {}); }},
    {"FINISH_EXPERIENCE", [](WebServer& web) { web.SendFinishExperienceGame(1, 1, 1, {}, {}, {}, {}); }},
    {"SPECIAL_MODE_DATAS", [](WebServer& web) { web.SendRequestSpecialData({}, {}); }},
    {"SPECIAL_TICK", [](WebServer& web) { web.SendSpecialTicketTick({}); }},
    {"REFRESH_TERMRECORD", [](WebServer& web) { web.SendRefreshTermRecordData({}, {}); }},
    {"REFRESH_TODAYSPECIAL", [](WebServer& web) { web.SendRefreshChampionshipTodaySpecial(0, {}); }},
    {"CHANGE_PLAY_SETTING", [](WebServer& web) { web.SendChangePlaySetting({}, 0, {}, {}, {}, {}, {}); }},
    {"UNLOCK_OBJECT", [](WebServer& web) { web.SendUnlockObject(ObjType::PET, "P005", "GOLD:1", {}); }},
    {"OBJECT_LEVEL_UP", [](WebServer& web) { web.SendObjectLevelUp("C001", "GOLD:1", {}); }},
    {"OBJECT_AWAKEN", [](WebServer& web) { web.SendObjectAwaken("C001", "GOLD:1", {}); }},
    {"OPEN_COSTUME", [](WebServer& web) { web.SendOpenCostume("C001_C2", "GOLD:1", {}); }},
    {"COSTUME_LEVEL_UP", [](WebServer& web) { web.SendCostumeLvUp("C001_C2", "GOLD:1", 1, {}); }},
    {"PURCHASE_CARD", [](WebServer& web) { web.SendPurchaseCard("C001", "GOLD:1", 1, {}); }},
    {"SALE_CARD", [](WebServer& web) { web.SendSellCard("C001", 1, {}); }},
    {"RECEIVE_COSTUME_COLLECTION_REWARD", [](WebServer& web) { web.SendReceiveCostumeCollection("1", {}); }},
    {"PURCHASE_PRODUCT", [](WebServer& web) { web.SendPurchaseProduct("GOLD", "1", "RUBY:1", {}); }},
    {"OPEN_BOX", [](WebServer& web) { web.SendOpenBox("1", {}); }},
    {"INIT_TODAY_CARD", [](WebServer& web) { web.SendInitTodayCard({}); }},
    {"OPEN_CHAMPIONSHIP_BOX", [](WebServer& web) { web.SendOpenChampionshipBox(0, {}); }},
    {"REFRESH_PRICEDATA", [](WebServer& web) { web.SendRefreshPriceData({}); }},
    {"RUBY_DATA", [](WebServer& web) { web.SendRequestRubyData({}); }},
    {"REFRESH_MISSION_DATA", [](WebServer& web) { web.SendRefreshMissionData({}); }},
    {"RECEIVE_MISSION_REWARD", [](WebServer& web) { web.SendReceiveMissionReward("1", {}); }},
    {"RECEIVE_ACHIEVEMENT_REWARD", [](WebServer& web) { web.SendReceiveAchievementReward("1", {}); }},
    {"RECEIVE_ALL_REWARD", [](WebServer& web) { web.SendReceiveAllReward(0, {}); }},
    {"EVENT", [](WebServer& web) { web.SendEvent({}, {}, false); }},
    {"COUPON_REWARD", [](WebServer& web) { web.SendRequestCouponReward("A", {}); }},
    {"RECEIVE_ADVERTISEMENT_REWARD",
     [](WebServer& web) { web.SendAdReward(AdvertisementData::eAdType::CHAMPIONSHIP, {}); }},
    {"TUTORIAL_COMPLETE", [](WebServer& web) { web.SendTutorialClear("TUTO_CAMP", {}); }},
    {"OPEN_CHAPTER", [](WebServer& web) { web.SendOpenEpisodeChapter("1_1", 0, {}); }},
    {"REWARD_CHAPTER", [](WebServer& web) { web.SendRequestEpisodeChapterReward("1_1", 1, {}); }},
    {"GUILD_DATAS", [](WebServer& web) { web.SendRequestGuildSearch("", {}); }},
    {"WEEKLY_GUILD_DATAS", [](WebServer& web) { web.SendRequestWeeklyGuildDatas("", {}); }},
    {"GUILD_INFO_DETAIL", [](WebServer& web) { web.SendRequestMyGuildInfo({}); }},
    {"GUILD_INFO_DETAIL_2", [](WebServer& web) { web.SendRequestGuildInfoDetail("7", {}); }},
    {"CREATE_GUILD", [](WebServer& web) { web.SendRequestCreateGuild("", "", "", "", 1, "", {}); }},
    {"JOIN_GUILD", [](WebServer& web) { web.SendRequestJoinGuild("7", {}); }},
    {"INVITE_GUILD", [](WebServer& web) { web.SendRequestInviteGuild("7", {}); }},
    {"KICKOUT_GUILD_MEMBER", [](WebServer& web) { web.SendRequestKickOutGuild("7", {}); }},
    {"CHANGE_GUILD_INFO", [](WebServer& web) { web.SendRequestChangeGuildInfo("7", "", "", 1, {}); }},
    {"QUIT_GUILD", [](WebServer& web) { web.SendRequestQuitGuild({}); }},
    {"CHANGE_MEMBER_GRADE", [](WebServer& web) { web.SendRequestChangeMemberGrade("7", 1, {}); }},
    {"TAKE_GUILD_MASTER", [](WebServer& web) { web.SendTakeGuildMaster({}); }},
    {"PURCHASE_GUILD_SCROLL", [](WebServer& web) { web.SendPurchaseGuildMission("", 1, {}); }},
    {"GUILD_MISSION_DETAIL", [](WebServer& web) { web.SendRequestGuildMissionDetail("1", {}); }},
    {"RECEIVE_GUILD_MISSION_REWARD", [](WebServer& web) { web.SendReceiveGuildMission("1", {}); }},
    {"GUILD_FAIRY_INFO", [](WebServer& web) { web.SendRequestGuildFairyInfo({}); }},
    {"GUILD_DONATION_CARD", [](WebServer& web) { web.SendDonationCard("C001", 1, {}); }},
    {"GUILD_FAIRY_LEVELUP", [](WebServer& web) { web.SendLevelUpFairy(1, "", {}); }},
    {"FRIEND_DATAS", [](WebServer& web) { web.SendFriendDatas(0, {}); }},
    {"FRIEND_DATAS_2", [](WebServer& web) { web.SendAddFriendDatas({}); }},
    {"ADD_FRIEND", [](WebServer& web) { web.SendAddFriend("7", {}); }},
    {"REMOVE_FRIEND", [](WebServer& web) { web.SendDeleteFriend("7", {}); }},
    {"CHANGE_ADDFRIEND", [](WebServer& web) { web.SendChangeAddFriend("7", {}); }},
    {"REFRESH_RECOMMEND_FRIEND", [](WebServer& web) { web.SendRefreshRecommendFriendList({}); }},
    {"REGISTER_RUNNING_PARTNER", [](WebServer& web) { web.SendRegisterRunningPartner("7", {}); }},
    {"RUNNINGPARTNER_RANK_REWARD", [](WebServer& web) { web.SendRunningPartnerRankReward({}); }},
    {"PRESENT_TO_FRIEND", [](WebServer& web) { web.SendPresentToFriend(0, "7", {}); }},
    {"ADD_NPC_FRIEND", [](WebServer& web) { web.SendAddNpcFriend("7", {}); }},
    {"PLATFORM_FRIEND_LIST", [](WebServer& web) { web.SendPlatformFriendList({}, {}); }},
    {"MESSAGE_LIST", [](WebServer& web) { web.SendRequestMessageList({}, {}); }},
    {"ACCEPT_MESSAGE", [](WebServer& web) { web.SendAcceptMessage("7", {}); }},
    {"USERINFO_DETAIL", [](WebServer& web) { web.SendRequestUserDetail("SELF", "7", {}); }},
    {"TOP_RANKING", [](WebServer& web) { web.SendRequestTop100({}); }},
    {"CHANGE_PROFILE", [](WebServer& web) { web.SendRequestChangeNickName("A", "", {}); }},
    {"CHANGE_OPTION", [](WebServer& web) { web.SendRequestChangeOption("N", {}); }},
    {"FIND_LOBBY_SERVER", [](WebServer& web) { web.SendFindLobbyServer("COOP", "-1", {}, {}); }},
    {"INVITE_GAME", [](WebServer& web) { web.SendChampInviteFriend("1", {"7"}, {}); }},
    {"INVITE_GAME_2", [](WebServer& web) { web.SendChampInviteGuildMember("1", {}); }},
    {"LINK_PLATFORM", [](WebServer& web) { web.SendLinkPlatform({}, {}); }},
    {"LOGOUT_PLATFORM", [](WebServer& web) { web.SendLinkPlatformLogOut(ePlatformType::Twitter, {}); }},
    {"REFRESH_TIME", [](WebServer& web) { web.SendRefreshTime({}); }},
};

// A client in a bare world, with the game's tables, and a server that gives it the answer of the case.
struct Client {
  // The members are built before this body runs, so the scripted server can already give its
  // address. What is set here is done once for the process: Restart leaves the server type, the
  // address, the tables and the answering function alone.
  Client() {
    GameOptions::SetServerType(GameOptions::eServerType::EN, false);
    // If the address is refused, the cases would not reach the server that gives the input's
    // answers, so the process ends here rather than run on without testing them.
    if (!Deployment::UseServer(server.Address())) std::abort();
    LoadRealTables();
    // The path alone decides: one that ends in ToS_AUTH gets `signIn`, and any other gets whatever
    // `answer` holds at that moment, always with status 200. A request that the client makes by
    // itself after a command is therefore given that command's answer too. The function keeps
    // `this`, so the Client must stay where it was built.
    server.AnswerWith(
        [this](const WebPost& post) { return WebReply{200, post.path.ends_with("ToS_AUTH") ? signIn : answer}; });
  }

  // Long enough for a request and its answer.
  void Settle() {
    // Each round lets the HTTP side settle, hands over what has arrived and then steps the world
    // by a sixtieth of a second. Having three rounds gives a request that is sent while an answer
    // is handled a round of its own. The world moves on by only 0.05 seconds per call.
    constexpr float kFrame = 1.0f / 60.0f;
    for (int frame = 0; frame < 3; ++frame) {
      Http::Settle(std::chrono::seconds(20));
      Http::Poll(kFrame);
      world.Step(kFrame);
    }
  }

  // Each case starts signed in afresh, with nothing left of the one before.
  Ref<WebServer> Restart() {
    // The two components have no common pointer type of their own in this list, hence the casts to
    // Component. The list is complete before the loop body first runs, so both instances are
    // looked up before either node is destroyed.
    for (Component* lasting : {static_cast<Component*>(WebServer::Instance().Get()),
                               static_cast<Component*>(WebServerConnector::Instance().Get())}) {
      // Destroyed at once rather than at a later step of the world, because the Instance call that
      // ends this method follows with no step between, and the case is played on what that call
      // returns.
      lasting->GetNode().DestroyNow();
    }
    // The player's state is not part of the two nodes destroyed above, so it has to be reset by
    // itself.
    GameData::Get().InitDatas();
    // The front end is installed once and lives through all the cases, so what it recorded is
    // taken and dropped here, and its title flag is put back by hand.
    frontEnd.TakeShown();
    frontEnd.isInTitle = false;
    return WebServer::Instance();
  }

  // Members are built in the order they are declared. `server` has to stay above `normalSignIn`,
  // whose initializer asks for the server's address.
  World world;
  RecordingFrontEnd& frontEnd = WebFrontEnd::Install<RecordingFrontEnd>();
  ScriptedWebServer server;
  // The sign-in reply for cases that bring none. Its gameUrl is the scripted server's own address,
  // so that the commands sent after signing in come back to the same server.
  const std::string normalSignIn =
      "ToC_AUTH|" +
      ToJson(ToC_AUTH{.userId = 1, .gameUrl = server.Address(), .accessToken = "token", .password = "pw"});
  // Read on the server's thread while the client waits.
  std::string signIn;
  // The fuzz function writes this before it sends the command that the answer is meant for, and
  // writes `signIn` before SendAuth in the same way.
  std::string answer;
};

}  // namespace
}  // namespace tambrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this once, before the first input, so the log is already quiet when the client
  // is built.
  tambrel::QuietLog();
  return 0;
}

// Plays one case: restart, sign in, then for each pair of lines set the answer, send the command
// and let it settle. For "INIT", "A", "RUBY_DATA", "B" on four lines, the normal sign-in comes
// first, INIT is then answered with "A" and RUBY_DATA with "B".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  // More than a screen sends in a row.
  constexpr size_t kMaxAnswers = 8;
  // Built on the first input and kept for the rest, so the tables load only once. Because it is
  // kept, Restart has to clear away what a case leaves.
  static Client client;
  std::vector<std::string> lines = Split(InputText(data, size), '\n');
  // Rounds up to whole pairs, so that a name always has an answer after it. Three lines give (3 +
  // 1) / 2 = 2 pairs, and the fourth line is added as an empty answer. Seventeen lines would give
  // 9 pairs and are cut to 8, or 16 lines. No lines stay no lines. An AUTH pair counts toward the
  // 8.
  lines.resize(std::min((lines.size() + 1) / 2, kMaxAnswers) * 2);
  const bool isSignIn = !lines.empty() && lines[0] == "AUTH";

  const Ref<WebServer> web = client.Restart();
  // The line count is even, so when there is a first line there is also a lines[1].
  client.signIn = isSignIn ? lines[1] : client.normalSignIn;
  web->SendAuth({}, {});
  // The sign-in has to be answered before the first command goes out, even when the input's own
  // reply makes it fail.
  client.Settle();
  for (size_t i = isSignIn ? 2 : 0; i < lines.size(); i += 2) {
    const auto command = std::ranges::find(kCommands, lines[i], &Command::name);
    // An unknown name is skipped together with its answer, and the pairs after it are still
    // played.
    if (command == std::end(kCommands)) continue;
    // Set before the send, since the server's thread may read it as soon as the request arrives.
    // The Settle after the send gives the request time to be answered before the next pair
    // replaces the string.
    client.answer = lines[i + 1];
    command->send(*web);
    client.Settle();
  }
  // Looked at once, after the last answer, so a fault may come from any of the case's commands or
  // from the sign-in.
  AbortOnFaults();
  return 0;
}
