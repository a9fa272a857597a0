/*
 * Runs a table of send operations against a scripted web server and checks what each answer does
 * to the game state. A row pairs a send with a full sample answer and, where there is something to
 * see, a condition on the state. Exchange makes one round trip and reduces it to an Ending, which
 * the table tests compare. Two of those tests also feed damaged copies of the samples through it
 * and accept any Ending but Stuck. The fixture tests at the end script single answers by hand to
 * pin down order and special cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/web/state/boss_data.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/state/server_clock.h"
#include "engine/platform/key_value_store.h"
#include "records/guild_records.h"
#include "records/run_records.h"
#include "records/shop_records.h"
#include "records/social_records.h"
#include "support/sample_records.h"
#include "web/scripted_session.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

// One send operation, a full answer to it, and what the state shows once that is applied.
struct Command {
  std::string_view requestName;
  JsonValue sample;
  // A plain function pointer, so a row cannot capture anything; the server and the callback arrive
  // as arguments.
  void (*send)(WebServer&, OnCompleteRequest);
  // Stays null for commands whose answer leaves nothing to check here, and the test then looks
  // only at the callback and the request path.
  bool (*isApplied)(const GameData&) = nullptr;
};

// Without the changed data, which is the same for every command.
template <class Answer>
JsonValue SampleAnswer() {
  // Generated values are 7 or "7", which is why the conditions in the table compare with those.
  Answer answer = SampleOf<Answer>();
  // Assigning to the base part alone resets the shared changed data and keeps the answer's own
  // fields. That shared part gets a row of its own in the damage test.
  static_cast<ToC_PACKETBASE&>(answer) = {};
  // Each requires clause asks whether this answer type has the member at all, so one template
  // serves every answer. The entries are added under particular keys because a condition may look
  // for them there: clear = 1 on stage "7", for example, is what HasClearedStage finds once the
  // answer is applied.
  if constexpr (requires { answer.playResult; }) (*answer.playResult)["TBTERMSCORE"] = "7";
  if constexpr (requires { answer.stageInfo; }) (*answer.stageInfo)["OBJECT"] = SampleOf<P_PracticeStages>();
  if constexpr (requires { answer.epStages; }) (*answer.epStages)["7"].clear = 1;

  JsonValue::Object members = *JsonWriter::Write(answer).AsObject();
  // Only null members at the top level go; nulls further down stay in the sample.
  std::erase_if(members, [](const JsonMember& member) { return member.value.IsNull(); });
  return JsonValue(std::move(members));
}

bool HasCards(const GameData& s) { return s.openBoxResultDatas.size() == 1; }
bool HasTickets(const GameData& s) { return s.specialTicket == 7 && s.nextSpecialTicketTime == 7; }
bool HasGuild(const GameData& s) { return s.guildData && s.guildData->guildName == "7"; }
// Dereferences the stage without a check, so stage "7" has to exist before the condition is first
// evaluated, which is before the send. Furnish puts it there.
bool HasClearedStage(const GameData& s) { return s.GetEpisodeStageData("7")->isClear; }
// Reads the MissionManager singleton and not the GameData a condition is given, so its value
// outlives a session and has to be set again before each use.
int64_t ScrollPet() { return MissionManager::Instance()->scrollMissionPetNumber; }

// Yields the first three members of a Command in their declared order. CALL is pasted into a
// lambda whose parameters are named web and done, so those are the names a row uses. Without
// captures the lambda converts to the function pointer that Command holds.
#define SENDING(NAME, CALL)                                         \
  WebCommand<ToS_##NAME>::kRequestName, SampleAnswer<ToC_##NAME>(), \
      [](WebServer& web, OnCompleteRequest done) { web.CALL; }
#define PLAIN(NAME, CALL) \
  Command { SENDING(NAME, CALL) }
// IS_APPLIED refers to the state as s. Some conditions look only at a singleton or a stored key
// and leave s untouched, hence the maybe_unused.
#define COMMAND(NAME, CALL, IS_APPLIED)                                                        \
  Command {                                                                                    \
    SENDING(NAME, CALL), []([[maybe_unused]] const GameData& s) -> bool { return IS_APPLIED; } \
  }

// A condition has to be false on the furnished state and true after the answer, or the row proves
// nothing. The scroll pet shows how: Furnish sets it to 5, so ScrollPet() == 0 can hold only after
// the answer has reset it. A request name may occur twice, as GUILD_INFO_DETAIL does, when two
// send operations share one request but treat the answer differently: one fills the player's own
// guild, the other the searched guild and leaves the own one alone. A new send operation needs a
// row here to be covered by both table tests.
std::vector<Command> EveryCommand() {
  return {
      COMMAND(INIT, SendInit(done, {}),
              s.lobbyGameGmap == "7" && s.dailyGold == 7 && s.nextSpecialTicketTime >= 7 && s.challengeData &&
                  s.battleInfoData && s.myRunningPartner && s.leftBannerDatas.size() == 1 && !s.guildData),
      COMMAND(PLAY_GAME, SendPlayGame({}, 0, "NORMAL", 3, done, {}),
              s.championshipPlayCount == 1 && s.championshipSeletedStage == 2),
      COMMAND(FINISH_GAME, SendFinishGame(true, 1, 1, 1, 1, {}, {}, {}, done, {}),
              s.dailyGold == 7 && s.GetChampionshipUserData("7")),
      COMMAND(PLAY_GUILD_GAME, SendPlayBattleGame({}, 0, "", done), HasTickets(s)),
      COMMAND(FINISH_GUILD_GAME, SendFinishBattleGame(0, 1, {}, done, {}), s.myChampionshipBestScore == 7),
      COMMAND(PLAY_BOSSSTAGE, SendPlayBoss("A", {}, done, {}), s.bossData->level == 7 && HasTickets(s)),
      COMMAND(FINISH_BOSSSTAGE, SendFinishBoss("A", true, 1, 1, {}, {}, done, {}),
              s.bossData->level == 7 && HasCards(s)),
      COMMAND(PLAY_THEME_RUN_GAME, SendPlayGameThemaRun(3, {}, done, {}),
              s.themaRunSeletedStage == 2 && ScrollPet() == 0),
      COMMAND(FINISH_THEME_RUN_GAME, SendFinishThemaRun(1, 1, 1, 1, 1, {}, {}, done, {}),
              s.themaRunInfoData && s.themaRunLeagueUserDatas.size() == 1 && s.myChampionshipBestScore == 7),
      COMMAND(THEME_RUN_HISTORY, SendRequestThemaRunHistoryData(done), s.themaRunHistoryDatas.size() == 1),
      COMMAND(RECEIVE_THEME_RUN_REWARD, SendReceiveThemaRuneward("1", done), HasGuild(s)),
      PLAIN(PLAY_PRACTICE, SendPlayPractice("PA1", {}, done, {})),
      COMMAND(FINISH_PRACTICE, SendFinishPractice("PA1", true, 1, {}, {}, done, {}),
              s.dailyGold == 7 && s.GetPracticeData("7")),
      COMMAND(PRACTICE_STAGE_DATAS, SendRequestPracticeDatas(done), s.GetPracticeData("7") != nullptr),
      COMMAND(PLAY_CHALLENGE, SendPlayChallenge("1", {}, done, {}), HasTickets(s)),
      COMMAND(FINISH_CHALLENGE, SendFinishChallenge("1", true, 1, {}, {}, done, {}),
              s.challengeData && s.myChampionshipBestScore == 7),
      COMMAND(START_EPISODE_STAGE, SendPlayEpisodeGame("1_1_1", 0, {}, done, {}),
              ScrollPet() == 0 && HasClearedStage(s)),
      COMMAND(END_EPISODE_STAGE, SendFinishEpisodeGame("1_1_1", true, 0, 1, 1, 1, {}, {}, done, {}),
              HasCards(s) && HasClearedStage(s) && s.dailyGold == 7),
      COMMAND(PLAY_EXPERIENCE, SendPlayExperienceGame({}, 1, 1, done, {}), s.experienceCount == 7 && ScrollPet() == 0),
      PLAIN(FINISH_EXPERIENCE, SendFinishExperienceGame(1, 1, 1, {}, {}, done, {})),
      COMMAND(SPECIAL_MODE_DATAS, SendRequestSpecialData(done, {}),
              s.specialTicket == 7 && s.nextSpecialTicketTime == 0 && s.battleInfoData && s.challengeData &&
                  s.todayBattleDatas.size() == 1 && s.bossData->level == 7),
      COMMAND(SPECIAL_TICK, SendSpecialTicketTick(done), HasTickets(s)),
      COMMAND(REFRESH_TERMRECORD, SendRefreshTermRecordData(done, {}), s.championshipScore == 7),
      COMMAND(REFRESH_TODAYSPECIAL, SendRefreshChampionshipTodaySpecial(0, done),
              s.GetChampionshipTodaySpecialBonusLevel("7") == 7),
      COMMAND(CHANGE_PLAY_SETTING, SendChangePlaySetting({}, 0, {}, {}, {}, {}, done), s.playSettingList.size() == 1),
      PLAIN(UNLOCK_OBJECT, SendUnlockObject(ObjType::PET, "P005", "GOLD:1", done)),
      PLAIN(OBJECT_LEVEL_UP, SendObjectLevelUp("C001", "GOLD:1", done)),
      COMMAND(OBJECT_AWAKEN, SendObjectAwaken("C001", "GOLD:1", done), HasCards(s)),
      PLAIN(OPEN_COSTUME, SendOpenCostume("C001_C2", "GOLD:1", done)),
      PLAIN(COSTUME_LEVEL_UP, SendCostumeLvUp("C001_C2", "GOLD:1", 1, done)),
      PLAIN(PURCHASE_CARD, SendPurchaseCard("C001", "GOLD:1", 1, done)),
      PLAIN(SALE_CARD, SendSellCard("C001", 1, done)),
      COMMAND(RECEIVE_COSTUME_COLLECTION_REWARD, SendReceiveCostumeCollection("1", done), HasCards(s)),
      COMMAND(PURCHASE_PRODUCT, SendPurchaseProduct("GOLD", "1", "RUBY:1", done), HasCards(s)),
      COMMAND(OPEN_BOX, SendOpenBox("1", done), HasCards(s)),
      COMMAND(INIT_TODAY_CARD, SendInitTodayCard(done), s.todayProductLeftSec == 7),
      COMMAND(OPEN_CHAMPIONSHIP_BOX, SendOpenChampionshipBox(0, done),
              HasCards(s) && s.championshipBoxTime == ServerDateTime(7)),
      PLAIN(REFRESH_PRICEDATA, SendRefreshPriceData(done)),
      COMMAND(RUBY_DATA, SendRequestRubyData(done), s.paidRuby == 7 && s.freeRuby == 7),
      COMMAND(REFRESH_MISSION_DATA, SendRefreshMissionData(done), MissionManager::Instance()->dailyMissionLeftSec == 7),
      COMMAND(RECEIVE_MISSION_REWARD, SendReceiveMissionReward("1", done), HasCards(s)),
      COMMAND(RECEIVE_ACHIEVEMENT_REWARD, SendReceiveAchievementReward("1", done), HasCards(s)),
      COMMAND(RECEIVE_ALL_REWARD, SendReceiveAllReward(0, done), HasCards(s)),
      COMMAND(EVENT, SendEvent({}, done, false), HasCards(s)),
      COMMAND(COUPON_REWARD, SendRequestCouponReward("A", done), HasCards(s)),
      COMMAND(RECEIVE_ADVERTISEMENT_REWARD, SendAdReward(AdvertisementData::eAdType::CHAMPIONSHIP, done),
              HasCards(s) && s.advertisementDatas.empty()),
      COMMAND(TUTORIAL_COMPLETE, SendTutorialClear("TUTO_CAMP", done), s.IsCompletedTutorial("7")),
      COMMAND(OPEN_CHAPTER, SendOpenEpisodeChapter("1_1", 0, done), HasClearedStage(s)),
      COMMAND(REWARD_CHAPTER, SendRequestEpisodeChapterReward("1_1", 1, done), HasCards(s)),
      COMMAND(GUILD_DATAS, SendRequestGuildSearch("", done), s.guildSearchList.size() == 1),
      COMMAND(WEEKLY_GUILD_DATAS, SendRequestWeeklyGuildDatas("", done), s.guildSearchList.size() == 1),
      COMMAND(GUILD_INFO_DETAIL, SendRequestMyGuildInfo(done),
              HasGuild(s) && s.guildInviteCount == 7 && s.guildMissionPurchaseCount == 7),
      COMMAND(GUILD_INFO_DETAIL, SendRequestGuildInfoDetail("7", done), s.searchGuildData && !HasGuild(s)),
      COMMAND(CREATE_GUILD, SendRequestCreateGuild("", "", "", "", 1, "", done),
              HasGuild(s) && s.guildJoinTime == ServerDateTime(7)),
      COMMAND(JOIN_GUILD, SendRequestJoinGuild("7", done),
              HasGuild(s) && s.guildInviteCount == 7 && s.guildFairyDatas.size() == 1),
      PLAIN(INVITE_GUILD, SendRequestInviteGuild("7", done)),
      PLAIN(KICKOUT_GUILD_MEMBER, SendRequestKickOutGuild("7", done)),
      COMMAND(CHANGE_GUILD_INFO, SendRequestChangeGuildInfo("7", "", "", 1, done), HasGuild(s)),
      COMMAND(QUIT_GUILD, SendRequestQuitGuild(done), !s.guildData),
      COMMAND(CHANGE_MEMBER_GRADE, SendRequestChangeMemberGrade("7", 1, done),
              s.guildData->GetGuildMemberData("7")->level == 7),
      COMMAND(TAKE_GUILD_MASTER, SendTakeGuildMaster(done), s.isSuccesTakeGuildMaster),
      COMMAND(PURCHASE_GUILD_SCROLL, SendPurchaseGuildMission("", 1, done),
              HasGuild(s) && s.purchasedGuildMissionId == "7"),
      COMMAND(GUILD_MISSION_DETAIL, SendRequestGuildMissionDetail("1", done), s.guildMissionMemberDatas.size() == 1),
      COMMAND(RECEIVE_GUILD_MISSION_REWARD, SendReceiveGuildMission("1", done), HasGuild(s)),
      COMMAND(GUILD_FAIRY_INFO, SendRequestGuildFairyInfo(done),
              s.GetGuildFairyData(0) && s.GetGuildFairyDonationData("7")),
      COMMAND(GUILD_DONATION_CARD, SendDonationCard("C001", 1, done), HasGuild(s) && s.GetGuildFairyDonationData("7")),
      COMMAND(GUILD_FAIRY_LEVELUP, SendLevelUpFairy(1, "", done), HasGuild(s)),
      COMMAND(
          FRIEND_DATAS, SendFriendDatas(0, done),
          s.GetFriendData("7") && s.myRunningPartner && s.GetRecommendFriendCount() == 1 && s.sendNpcList.size() == 1),
      COMMAND(FRIEND_DATAS, SendAddFriendDatas(done), s.IsConnectedFriend("7") && !s.myRunningPartner),
      PLAIN(ADD_FRIEND, SendAddFriend("7", done)),
      PLAIN(REMOVE_FRIEND, SendDeleteFriend("7", done)),
      PLAIN(CHANGE_ADDFRIEND, SendChangeAddFriend("7", done)),
      COMMAND(REFRESH_RECOMMEND_FRIEND, SendRefreshRecommendFriendList(done), s.GetRecommendFriendCount() == 1),
      COMMAND(REGISTER_RUNNING_PARTNER, SendRegisterRunningPartner("7", done), s.myRunningPartner != nullptr),
      COMMAND(RUNNINGPARTNER_RANK_REWARD, SendRunningPartnerRankReward(done), s.runningPartnerRankStep == 7),
      COMMAND(PRESENT_TO_FRIEND, SendPresentToFriend(0, "7", done),
              s.presentToFriendCount == 7 && s.sendFriendList.size() == 1),
      COMMAND(ADD_NPC_FRIEND, SendAddNpcFriend("7", done), s.npcFriendList.size() == 1),
      COMMAND(PLATFORM_FRIEND_LIST, SendPlatformFriendList({}, done), KeyValueStore::GetString("7") == "7"),
      COMMAND(MESSAGE_LIST, SendRequestMessageList(done, {}), s.messageList.size() == 1),
      COMMAND(ACCEPT_MESSAGE, SendAcceptMessage("7", done), HasCards(s)),
      COMMAND(USERINFO_DETAIL, SendRequestUserDetail("SELF", "7", done), s.userDetailData && s.userDetailType == "7"),
      COMMAND(TOP_RANKING, SendRequestTop100(done), s.IsTop100User("7")),
      COMMAND(CHANGE_PROFILE, SendRequestChangeNickName("A", "", done),
              s.myNickname == "7" && GameData::LoadLocalAccountData("ELog.txt")),
      PLAIN(CHANGE_OPTION, SendRequestChangeOption("N", done)),
      COMMAND(FIND_LOBBY_SERVER, SendFindLobbyServer("COOP", "-1", done, {}),
              s.battleID == "7" && WebServer::Instance()->GetLobbyLoginServerKey() == "7"),
      PLAIN(INVITE_GAME, SendChampInviteFriend("1", {"7"}, done)),
      PLAIN(INVITE_GAME, SendChampInviteGuildMember("1", done)),
      COMMAND(LINK_PLATFORM, SendLinkPlatform({}, done),
              GameOptions::GetPlatformConnectType(ePlatformType::Twitter) == 7 && s.linkPlatformStatusData.size() == 1),
      PLAIN(LOGOUT_PLATFORM, SendLinkPlatformLogOut(ePlatformType::Twitter, done)),
      COMMAND(REFRESH_TIME, SendRefreshTime(done), s.serverTimeSecond == 7),
  };
}

// Something for each answer to change: a guild with user 7 in it, that user as a friend, a stage and an offer.
void Furnish(GameData& state) {
  // The guild has id "1" and no name, so HasGuild, which wants the name "7", starts out false.
  // Member "7" must be present because the CHANGE_MEMBER_GRADE condition dereferences it before
  // the send, and member "1" is the master whom the handover test expects to be demoted.
  const P_GuildInfoData guild{
      .guildId = "1",
      .guildMembers = TextMap<P_GuildMemberData>{{"7", {.grade = "REGULAR"}}, {"1", {.grade = "MASTER"}}}};
  state.guildData = std::make_shared<GuildData>(guild);
  state.AddFriendData(std::make_shared<GameUserData>("7", "", ""));
  state.episodeStageDataDic["7"] = std::make_shared<EpisodeStageData>("7");
  // The advertisement reward row expects this list to be empty afterwards, so it must start with
  // an offer in it.
  state.advertisementDatas = {std::make_shared<AdvertisementData>(P_AdvertisementData{.adType = 3})};
  // Any value but 0 would do for the rows that expect a reset to 0.
  MissionManager::Instance()->scrollMissionPetNumber = 5;
}

// CalledBack means the caller's callback ran. ToldUnreadable means it did not, but the player saw
// the data format popup and nothing else. Stuck is everything else, including an overlay that was
// left on the screen.
enum class Ending { CalledBack, ToldUnreadable, Stuck };

// An answer with a field of the wrong kind is no answer: the player is told so, and the caller waits for the retry.
Ending Exchange(ScriptedSession& session, const Command& command, const JsonValue& answer) {
  bool isCalledBack = false;
  // Drops what earlier exchanges showed, since the comparison below wants exactly one popup from
  // this one.
  session.screen.TakeShown();
  // The answer has to be scripted before the send.
  session.AnswerWith(answer.Write());
  command.send(*session.web, [&isCalledBack] { isCalledBack = true; });
  session.Settle();
  // Checked ahead of the callback, so an exchange that called back but left its overlay up still
  // counts as Stuck.
  if (!session.screen.overlay.empty()) return Ending::Stuck;
  if (isCalledBack) return Ending::CalledBack;
  // Compares the whole list, so a second message next to the expected popup turns the result into
  // Stuck.
  const bool isTold = session.screen.TakeShown() == std::vector<std::string>{"popup TEXT_WEBSERVER_FAILED_DATAFORMAT"};
  return isTold ? Ending::ToldUnreadable : Ending::Stuck;
}

TEST(WebCommands, EachAppliesItsAnswerAndCallsBack) {
  ScriptedWebServer server;
  for (const Command& command : EveryCommand()) {
    SCOPED_TRACE(command.requestName);
    // A new session for each command keeps the effects of one answer from satisfying the condition
    // of the next.
    ScriptedSession session(server);
    Furnish(session.state);
    // Without this check a condition that already held before the send would pass below whatever
    // the answer did.
    if (command.isApplied) EXPECT_FALSE(command.isApplied(session.state));
    EXPECT_EQ(Exchange(session, command, command.sample), Ending::CalledBack);
    // The scripted server outlives the sessions and collects their posts, so the last one belongs
    // to this command.
    EXPECT_THAT(server.Posts().back().path, testing::EndsWith(std::string(command.requestName)));
    if (command.isApplied) EXPECT_TRUE(command.isApplied(session.state));
  }
}

// Answers a value's replacement, or nothing to leave it out.
using Damage = std::function<std::optional<JsonValue>(const JsonValue&, int depth)>;

// Works from the leaves up: a value's children are damaged first, then the value itself is handed
// to damage with its own depth. Members of the outermost object have depth 1 and each nested
// object or array adds one; the outermost value is never replaced. Removing at depth 2 turns
// {"a":{"b":1},"c":2} into {"a":{},"c":2}. Member names are kept as they are.
JsonValue Damaged(const JsonValue& json, const Damage& damage, int depth = 1) {
  if (const JsonValue::Object* members = json.AsObject()) {
    JsonValue::Object kept;
    for (const auto& [name, value] : *members) {
      if (auto damaged = damage(Damaged(value, damage, depth + 1), depth)) kept.push_back({name, std::move(*damaged)});
    }
    return JsonValue(std::move(kept));
  }
  if (const JsonValue::Array* elements = json.AsArray()) {
    JsonValue::Array kept;
    for (const JsonValue& value : *elements) {
      // A left-out element shortens the array, so the ones behind it move up.
      if (auto damaged = damage(Damaged(value, damage, depth + 1), depth)) kept.push_back(std::move(*damaged));
    }
    return JsonValue(std::move(kept));
  }
  // A plain value comes back unchanged here; its replacement happens in the caller's loop, where
  // its depth is known.
  return json;
}

// Builds 19 kinds of damage: for each of five depths one that removes, one that nulls and one that
// mistypes every value at that depth, which makes 15, and then four that put extreme values in at
// all depths at once.
std::vector<Damage> EveryDamage() {
  std::vector<Damage> damages;
  for (int level = 1; level <= 5; ++level) {
    // Wraps a replacement so that it touches one depth and passes other values through. Capturing
    // by value matters, because the result is stored and outlives both the loop variable and this
    // lambda.
    const auto replace = [level](auto make) {
      return [=](const JsonValue& value, int depth) -> std::optional<JsonValue> {
        return depth == level ? make(value) : value;
      };
    };
    // An empty optional means the value is left out, unlike the null JsonValue on the next line,
    // which stays in the answer under its name.
    damages.push_back(replace([](const JsonValue&) { return std::optional<JsonValue>(); }));
    damages.push_back(replace([](const JsonValue&) { return JsonValue(); }));
    // The replacement must differ in kind from the original. Text becomes an array of two
    // elements, and anything else, numbers and containers included, becomes the text "wrong".
    damages.push_back(replace([](const JsonValue& value) {
      return value.AsText() ? JsonValue(JsonValue::Array(2)) : JsonValue(std::string("wrong"));
    }));
  }

  using Limits = std::numeric_limits<int64_t>;
  // Each pair holds what integers become and what texts become. The 64-bit limits do not fit an
  // int field, while the int maximum does fit and overflows only when something is added to it.
  // The first two texts spell out the same limits for fields that carry numbers as text. The third
  // is very long, and the last strings together separators of the kind found in packed values such
  // as "EXP:60,CHANGED:25" or "RANK;2".
  const std::pair<int64_t, std::string> extremes[] = {
      {Limits::max(), std::to_string(Limits::max())},
      {Limits::min(), std::to_string(Limits::min())},
      {std::numeric_limits<int>::max(), std::string(20'000, 'x')},
      {-1, ",:;|@*=#_{0}[/../"},
  };
  for (const auto& extreme : extremes) {
    damages.push_back([extreme](const JsonValue& value, int) {
      // Values that are neither integer nor text, containers among them, pass through, so the
      // shape of the answer survives and only its contents change.
      return value.AsInteger() ? JsonValue(extreme.first) : value.AsText() ? JsonValue(extreme.second) : value;
    });
  }
  return damages;
}

// A fault, or undefined behaviour, fails it too.
TEST(WebCommands, AbsentNullMistypedAndHugeFieldsHarmNothing) {
  std::vector<Command> commands = EveryCommand();
  // SampleAnswer clears the shared changed data, so this row carries nothing but that data. It
  // borrows the price request only as a vehicle.
  Command changedData = PLAIN(REFRESH_PRICEDATA, SendRefreshPriceData(done));
  changedData.sample = JsonWriter::Write(SampleOf<ToC_PACKETBASE>());
  commands.push_back(changedData);

  ScriptedWebServer server;
  // One session serves all commands and damages here, so each answer meets whatever state the
  // earlier ones left behind.
  ScriptedSession session(server);
  for (const Command& command : commands) {
    // Damage at a depth the sample does not reach leaves it unchanged, and different damages can
    // give equal results, so each distinct answer is sent once. The size also picks the state: it
    // already counts the current answer, so the first one meets the emptied state, the second the
    // furnished one, and so on in turn.
    std::set<std::string> tried;
    for (const Damage& damage : EveryDamage()) {
      const JsonValue answer = Damaged(command.sample, damage);
      if (!tried.insert(answer.Write()).second) continue;
      // With and without a guild, friends and so on.
      tried.size() % 2 == 0 ? Furnish(session.state) : session.state.InitDatas();
      // Either being called back or being told is fine, since some damage still leaves a readable
      // answer. The printed text is cut because one of the damages writes 20,000 characters into
      // every text field.
      ASSERT_NE(Exchange(session, command, answer), Ending::Stuck)
          << command.requestName << answer.Write().substr(0, 500);
    }
  }
}

// The sign-in's own answer is read by the same rules, and a damaged one still ends with the caller.
TEST(WebCommands, ASignInSurvivesTheSameDamage) {
  JsonValue::Object sample = *JsonWriter::Write(SampleOf<ToC_AUTH>()).AsObject();
  // A review sign-in is a second exchange of its own.
  std::erase_if(sample, [](const JsonMember& member) { return member.name == "redirectAuthUrl"; });
  // Written out by hand because the sample loses a member first, which the macros have no room
  // for.
  const Command signIn{WebCommand<ToS_AUTH>::kRequestName, JsonValue(std::move(sample)),
                       [](WebServer& web, OnCompleteRequest done) { web.SendAuth(done, {}); }};

  ScriptedWebServer server;
  ScriptedSession session(server);
  // The undamaged answer has to succeed first, or the loop below could pass with a sign-in that
  // never works.
  ASSERT_EQ(Exchange(session, signIn, signIn.sample), Ending::CalledBack);
  // Both values are "7" in the sample, so the joined text checks the two at once.
  EXPECT_EQ(session.web->UserID() + session.web->UserPW(), "77");
  std::set<std::string> tried;
  for (const Damage& damage : EveryDamage()) {
    const JsonValue answer = Damaged(signIn.sample, damage);
    if (!tried.insert(answer.Write()).second) continue;
    ASSERT_NE(Exchange(session, signIn, answer), Ending::Stuck) << answer.Write().substr(0, 500);
  }
}

class WebCommandTest : public testing::Test {
 protected:
  ScriptedWebServer server;
  ScriptedSession session{server};
  // These two refer into the session, which is why they are declared after it: members are
  // initialised in the order of declaration.
  GameData& state = session.state;
  WebServer& web = *session.web;
};

// Each part of the answer is chosen so that its result is right only if the parts before it were
// already applied. The order under test is own fields, balances, objects, prices, popups, updates
// and then the callback.
TEST_F(WebCommandTest, OwnFieldsComeFirstThenBalancesObjectsPricesPopupsAndUpdates) {
  // The own field says 1 and the balance below says 4. The final 4 shows that the balance came
  // second.
  ToC_SPECIAL_TICK answer{.specialTicket = 1};
  answer.C_PlayerDatas = TextMap<std::string>{{"SPECIALTICKET", "SPECIALTICKET:4"}, {"EXP", "EXP:60,CHANGED:25"}};
  answer.C_CharacterDatas =
      TextMap<P_Character>{{"C001", {{.equipment = std::vector<P_Equipment>{{"C001_ACC1", "OPEN", 10}}}}}};
  // The price offers the equipment that the character data in the same answer hands out. The offer
  // can count as not purchasable only if the character was applied before it.
  answer.C_PriceDatas.emplace()["TODAYEQUIPMENT"]["TODAYEQUIPMENT"] = {"GOLD:1", "EQUIPMENT:C001_ACC1*1"};
  answer.C_PopupList = std::vector<P_Popup>{{.text = "news"}};
  // This update brings the level-up, which must pick up the 25 that the EXP balance above reported
  // as changed.
  answer.C_UpdateDataList = std::vector<std::string>{"RANK;2"};
  session.AnswerWith(ToJson(answer));
  // The text depends on the level-up having been applied by the time the callback runs, so a
  // callback that came too soon would name itself.
  web.SendSpecialTicketTick(
      [this] { session.screen.shown.push_back(state.isLevelUp ? "called last" : "called early"); });
  // Holds right after the send, before anything has been exchanged.
  EXPECT_EQ(session.screen.overlay, "clear");
  session.Settle();

  EXPECT_EQ(state.specialTicket, 4);
  EXPECT_FALSE(state.GetShopTodayEquipmentProductPriceDatas().at(0).isPurchase) << "the price saw the new equipment";
  EXPECT_EQ(state.changedExpWhenLevelUp, 25) << "the level-up saw the new experience";
  EXPECT_THAT(session.screen.shown, ElementsAre("queued news", "called last"));
}

TEST_F(WebCommandTest, AFinishRepeatsTheModeAndAScrollPetStaysUnlessOptionsCome) {
  // The order of the cases matters. The first sets the pet to 12, the second has no playOptions
  // and must leave that 12 alone, and the third has playOptions without a SCROLL entry and must
  // reset it to 0.
  const std::pair<const char*, int64_t> cases[] = {
      {R"({"playOptions": {"SCROLL": "12"}})", 12}, {"{}", 12}, {R"({"playOptions": {}})", 0}};
  for (const auto& [answer, pet] : cases) {
    session.AnswerWith(answer);
    web.SendPlayGame({}, 0, "COOP", 1, {}, {});
    session.Settle();
    EXPECT_EQ(ScrollPet(), pet) << answer;
  }
  // The finish takes no mode argument, so the "COOP" expected below can only have been remembered
  // from the play. The numbers 1 to 4 differ so that two swapped arguments would show.
  web.SendFinishGame(true, 1, 2, 3, 4, {}, {}, {}, {}, {});
  session.Settle();
  const auto sent = session.LastRequest<ToS_FINISH_GAME>();
  EXPECT_EQ(sent.mode, "COOP");
  EXPECT_THAT((std::array{sent.playScore, sent.playGold, sent.bonusGold, sent.playTime}), ElementsAre(1, 2, 3, 4));
}

TEST_F(WebCommandTest, HandingOverTheGuildDemotesTheMaster) {
  Furnish(state);
  // The answer mentions only member "7". Member "1", the master set up by Furnish, has to be
  // demoted by the client on its own.
  session.AnswerWith(R"({"memberId": "7", "memberInfo": {"ext": {"GDGRADE": "MASTER"}}})");
  web.SendRequestChangeMemberGrade("7", GuildMemberData::GUILD_GRADE_MASTER, {});
  session.Settle();
  EXPECT_EQ(session.LastRequest<ToS_CHANGE_MEMBER_GRADE>().memberGrade, "MASTER");
  EXPECT_TRUE(state.guildData->IsGuildMaster("7"));
  EXPECT_EQ(state.guildData->GetGuildMemberData("1")->grade, GuildMemberData::GUILD_GRADE_REGULAR);
}

TEST_F(WebCommandTest, APlatformFriendCannotOverwriteASetting) {
  // Friends are stored in KeyValueStore under their platform id, the same store that holds
  // settings. The first id is spelled like a setting's key and must not be written, while the
  // ordinary second one is.
  session.AnswerWith(R"({"friendList": [{"platformUserId": "USER_ID_GLOBAL_EN", "userId": "666"},
                                        {"platformUserId": "1234", "userId": "8"}]})");
  web.SendPlatformFriendList({}, {});
  session.Settle();
  EXPECT_EQ(web.UserID(), "1");
  EXPECT_EQ(KeyValueStore::GetString("1234"), "8");
}

TEST_F(WebCommandTest, AFriendWithThirtyPresentsIsMarkedAndCostsNone) {
  state.presentToFriendCount = 5;
  // The answer carries a count of 4, but with 30 presents already received by the friend it must
  // not be taken over: the count stays at 5 and the friend is marked instead.
  session.AnswerWith(R"({"friendId": "7", "friendRecvCount": 30, "presentToFriendCount": 4})");
  web.SendPresentToFriend(0, "7", {});
  session.Settle();
  EXPECT_TRUE(GameOptions::IsInvalidFriend("7"));
  EXPECT_EQ(state.presentToFriendCount, 5);
}

}  // namespace
}  // namespace tambrel
