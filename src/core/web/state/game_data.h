#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/advertisement_data.h"
#include "core/web/state/championship_today_special_data.h"
#include "core/web/state/costume_collection_data.h"
#include "core/web/state/game_cut_line_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/state/today_battle_data.h"
#include "engine/base/date_time.h"
#include "engine/scene/world_state.h"
#include "records/guild_payloads.h"
#include "records/mission_payloads.h"
#include "records/mode_payloads.h"
#include "records/object_payloads.h"
#include "records/offer_payloads.h"
#include "records/social_payloads.h"
#include "records/tables/price_data.h"

namespace tambrel {

struct AddFriendData;
struct BannerData;
struct BattleInfoData;
struct BattleRewardData;
struct BossData;
struct ChallengeData;
struct ChampionshipPartyPlayerData;
struct ChampionshipPartyRoomData;
struct ChatData;
struct EpisodeChapterData;
struct EpisodeStageData;
struct EventData;
struct GameUserData;
struct GuildData;
struct GuildFairyData;
struct GuildFairyDonationData;
struct GuildMemberData;
struct MessageData;
struct OpenBoxResultData;
struct PracticeData;
struct ThemaRunHistoryData;
struct ThemaRunInfoData;
struct ThemaRunLeagueUserData;
struct ToC_REFRESH_TERMRECORD;
struct ToC_TOP_RANKING;
enum class FriendType;

// Answers replace records that screens still hold, so records are shared.
template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;
template <class Record>
using SharedMap = TextMap<std::shared_ptr<Record>>;

// The fields of GameData that every sign-in starts afresh.
struct SignedInData {
  // ---- Account and currencies. The changes are those of the last answer that carried balances
  int level = 0;
  int exp = 0;
  int changed_Exp = 0;
  std::string myNickname;
  std::string myPhotoURL;
  // Until the level-up popup has been shown.
  bool isLevelUp = false;
  int changedExpWhenLevelUp = 0;
  int ruby = 0;
  int gold = 0;
  int crystal = 0;
  int bestboxticket = 0;
  int highestboxTicket = 0;
  int challengekey = 0;
  int equipmentboxticket = 0;
  int changed_Ruby = 0;
  int changed_Gold = 0;
  int changed_Crystal = 0;
  int changed_BestboxTicket = 0;
  int changed_HighestboxTicket = 0;
  int changed_Challengekey = 0;
  int changed_EquipmentboxTicket = 0;
  int changed_specialTicket = 0;
  // Whether any of the changes is a gain.
  bool isChangedCurrency = false;
  int paidRuby = 0;
  int freeRuby = 0;
  int dailyMaximumGold = 0;
  int dailyGold = 0;

  // ---- Prices
  TextMap<PriceData> rubyPriceDataDic;
  TextMap<PriceData> goldPriceDataDic;
  TextMap<PriceData> shopCardPackagePriceDataDic;
  TextMap<PriceData> shopTodayProductPriceDataDic;
  TextMap<PriceData> shopTodayEquipmentPriceDataDic;
  TextMap<PriceData> shopEquipmentPackagePriceDataDic;
  std::optional<PriceData> guildPriceData;
  std::optional<PriceData> cardPurchasePriceData;
  std::optional<PriceData> cardSellPriceData;
  int todayProductLeftSec = 0;  // A deadline; see deadline.h.

  // ---- Teams and owned objects
  int curTeamIndex = 0;
  std::vector<PlaySetting> playSettingList;
  // The costume in which each ride is met in a stage.
  TextMap<std::string> rideCostumeDic;
  SharedList<CharacterData> characterDataList;
  SharedList<RideData> rideDataList;
  SharedList<PetData> petDataList;
  SharedList<CapsuleData> capsuleDataList;
  TextMap<std::vector<CostumeCollectionData>> costumeCollectionDataDic;
  // Equipment that the player has not looked at yet.
  std::vector<std::string> newEquipmentList;

  // ---- Lobby, notices and tutorials
  // The menu that the lobby opens on entry, such as "SHOP".
  std::string targetMenu;
  SharedList<BannerData> bannerDatas;
  SharedList<BannerData> leftBannerDatas;
  std::vector<P_NoticeData> eventNotices;
  bool isShowNoticeAtLogin = false;
  bool isShowChampionshipBoxAtLogin = true;
  bool isShowCouponButton = true;
  std::string prizeWinnerURL;
  TextMap<std::string> guideUrlDic;
  std::vector<bool> localPushFlag;
  std::string lobbyGameGmap;
  std::vector<std::string> completedTutorials;
  int tutorialRewardCardCount = 0;
  // A withdrawn event leaves its slot empty.
  SharedMap<EventData> eventDataDic;

  // ---- Runs and single-player progress
  // The mission counters of the current run.
  TextMap<int64_t> missionDatas;
  SharedMap<EpisodeChapterData> episodeChapterDataDic;
  SharedMap<EpisodeStageData> episodeStageDataDic;
  std::shared_ptr<BossData> bossData;  // Never null.
  std::string practiceMissionString;
  SharedList<PracticeData> hurdlePracticeDatas;
  SharedList<PracticeData> characterPracticeDatas;
  SharedList<PracticeData> patternPracticeDatas;
  int experienceCount = 0;
  int battleMonsterCount = 0;

  // ---- Championship. Leagues are ChampionShipGrade values; places count from 1, and are 0 when unranked
  int64_t championshipScore = 0;
  int championshipLeague = 0;
  int championshipExpectedLeague = 0;
  int championshipResetLeftsec = 0;  // A deadline.
  SharedMap<GameUserData> championshipUserDataDic;
  int64_t myChampionshipBestScore = 0;
  int64_t myChampionshipSeaseonBestScore = 0;
  int myChampionshipLeagueRanking = 0;
  int myChampionshipLeagueFriendRanking = 0;
  int myChampionshipLeagueRankingBeforeGame = 0;
  std::string championshipMode;
  std::string championshipInviteMsg;
  int championshipPlayCount = 0;
  std::vector<ChampionshipTodaySpecialData> championshipTodaySpecialDatas;
  int championshipTodaySpecialPrice = 0;
  // When the box began to fill.
  DateTime championshipBoxTime;
  // How a term that has just ended went; empty otherwise.
  std::string championshipLastLeagueType;
  int64_t championshipLastLeagueScore = 0;
  int championshipLastLeague = 0;
  SharedMap<GameUserData> championshipLastLeagueUserDataDic;
  SharedMap<GameUserData> championshipLastLeagueFriendDic;
  int myChampionshipLastLeagueRanking = 0;
  int myChampionshipLastLeagueFriendRanking = 0;
  SharedList<GameUserData> top100ChampionshipUserDatas;
  SharedList<GameUserData> top100ChampionshipSeasonUserDatas;
  SharedList<GuildData> top100GuildDatas;

  // ---- The multiplayer room
  std::shared_ptr<ChampionshipPartyRoomData> championshipPartyRoomData;
  SharedMap<ChampionshipPartyPlayerData> championshipPartyPlayerDatas;
  std::string championshipPartyBonusByRankName;
  float championshipPartyBonusByRankBouns = 0;  // 1 to 5.
  float championshipPartyBonusByRankGauge = 0;  // Towards the next rank.

  // ---- Friends
  // Everyone in the friend ranking: friends of both kinds, NPC friends and the player.
  SharedMap<GameUserData> myFriendsDic;
  SharedMap<GameUserData> recommendFriendsDic;
  SharedMap<GameUserData> addRunningPartnersDic;
  SharedList<AddFriendData> addFriendList;
  std::vector<std::string> npcFriendList;
  int runningPartnerRankStep = 0;
  // Presents left today, and who has had one.
  int presentToFriendCount = 0;
  std::vector<std::string> sendFriendList;

  // ---- Guild
  std::shared_ptr<GuildData> guildData;  // Null without a guild.
  bool isTakeGuildMaster = false;
  bool isSuccesTakeGuildMaster = false;
  SharedList<GuildFairyData> guildFairyDatas;
  SharedList<GuildFairyDonationData> guildFairyDonationDatas;
  DateTime guildJoinTime;
  int guildInviteCount = 0;
  // The players whom the own guild has invited.
  std::vector<std::string> guildInviteList;
  SharedList<GuildData> guildSearchList;
  std::shared_ptr<GuildData> searchGuildData;
  int guildMissionPurchaseCount = 0;
  std::string purchasedGuildMissionId;
  SharedList<GuildMemberData> guildMissionMemberDatas;
  std::vector<std::string> guildChatDeletedRoomNumberList;

  // ---- Inbox, the profile on view, and the last rewards
  int messageCount = 0;
  SharedList<MessageData> messageList;
  std::string userDetailType;
  std::shared_ptr<GameUserData> userDetailData;
  SharedList<OpenBoxResultData> openBoxResultDatas;

  // ---- The server's clock as last told, and ours at that moment
  int64_t serverTimeSecond = 0;
  float addServerTimeSecond = 0;
  DateTime serverTime;
  DateTime parseTime;
};

// The signed-in player's state, as the server's answers have filled it. No lookup fails: what is not there is null, 0
// or empty. Each group of operations has its source file in game_data/.
class GameData : public SignedInData {
 public:
  // Account levels that open a mode.
  static constexpr int BOSS_UNLOCK_LEVEL = 15;
  static constexpr int CHALLENGE_UNLOCK_LEVEL = 25;
  static constexpr int BATTLE_UNLOCK_LEVEL = 5;
  static constexpr int MAXIMUM_SPECIAL_TICKET = 5;
  static constexpr int NOW_CHAMPIONSHIP_SEASON = 1;

  static GameData& Get() { return WorldState<GameData>(); }
  GameData();

  // ---- Starting a sign-in (initialisation.cpp)

  // Resets all of SignedInData, and makes an empty record for each episode chapter and stage of the tables.
  void InitDatas();
  void ParseInitOptions(const WireMap<std::string>& initOptions);
  // The community page, for a key that the server has not named.
  std::string GetGuideUrl(std::string_view key) const;
  bool GetLocalPushFlag(int index) const;
  void ParseBannerDatas(const WireList<P_BannerIcon>& icons);
  void ParseLeftBannerDatas(const WireList<P_BannerIcon>& icons);
  bool IsCompletedTutorial(std::string_view step) const;
  static int GetTutorialRewardCardCount(const WireList<std::string>& rewards);
  bool IsTestPlay() const { return isTestPlay; }
  void SetTestPlay(bool isOn) { isTestPlay = isOn; }

  // ---- The server's clock (clock.cpp)

  void ParseServerTime(std::string_view unixSeconds);
  int64_t GetServerTimeMS() const;
  DateTime GetNowDateTime() const;

  // ---- Balances and levels (currencies.cpp)

  void ParsePlayerDatas(const TextMap<std::string>& playerDatas);
  void ClearChangedDatas();
  // Unless `isOnlyCheck`, a shortfall opens a popup, which may lead to the shop.
  bool IsEnoughPrice(const PriceData& price, bool isOnlyCheck = false);
  bool IsEnoughSpecialTicket(int useSpecialTicket) const;
  // Opens the shop's page for `shopType`.
  void GoToShop();
  // A warning once three quarters of the day's gold are earned; empty before.
  std::string GetDailyGoldText() const;
  static int GetUserMaxLevel();
  float GetScoreBonusByAccountLevel() const;

  // ---- Prices (prices.cpp)

  void ParsePriceDatas(const TextMap<TextMap<P_Price>>& priceDatas);
  std::vector<PriceData> GetRubyPriceDatas() const;
  std::vector<PriceData> GetGoldPriceDatas() const;
  std::vector<PriceData> GetShopCardPackagePriceDatas() const;
  // With today's advertisement offer first, when there is one.
  std::vector<PriceData> GetShopTodayProductPriceDatas() const;
  std::vector<PriceData> GetShopTodayEquipmentProductPriceDatas() const;
  std::vector<PriceData> GetShopEquipmentPackagePriceDatas() const;
  std::vector<PriceData> GetChallengeShopPriceDatas() const;
  const std::optional<PriceData>& GetGuildPriceData() const { return guildPriceData; }
  const std::optional<PriceData>& GetCardPurchasePriceData() const { return cardPurchasePriceData; }
  const std::optional<PriceData>& GetCardSellPriceData() const { return cardSellPriceData; }
  bool IsRubyEvent() const;
  bool IsRubyBonusEvent() const;

  // ---- Rewards for watching an advertisement (advertisements.cpp)

  void ParseAdData(const ToC_REFRESH_TERMRECORD& answer);
  std::shared_ptr<AdvertisementData> GetAdData(AdvertisementData::eAdType type) const;
  // Takes away an offer that has been used. Today's offer stays.
  void RemoveData(AdvertisementData::eAdType type);

  // ---- Teams and owned objects (objects.cpp). An object is found by its own id, or a costume's or equipment's

  void ParsePlaySettingDatas(const WireList<P_PlaySetting>& settings, int selectedIndex);
  // The selected team; an empty one when the server has selected a team that it did not send.
  PlaySetting& CurPlaySetting();
  void ParseCharacterDatas(const TextMap<P_Character>& characters);
  void ParseRideDatas(const TextMap<P_Ride>& rides);
  void ParsePetDatas(const TextMap<P_Pet>& pets);
  void ParseCapsuleDatas(const TextMap<P_Capsule>& capsules);
  // "C001_C2" gives "C001".
  static std::string GetCode(std::string_view id);
  std::shared_ptr<ObjectBaseData> GetObjectData(std::string_view id) const;
  std::shared_ptr<CharacterData> GetCharacterData(std::string_view id) const;
  std::shared_ptr<RideData> GetRideData(std::string_view id) const;
  std::shared_ptr<PetData> GetPetData(std::string_view id) const;
  std::shared_ptr<CapsuleData> GetCapsuleData(std::string_view id) const;
  std::optional<EquipmentData> GetEquipmentData(std::string_view id) const;
  bool IsPossibleUnlockObject() const;
  bool IsExistOpenableCharacter() const;
  bool IsExistOpenableRide() const;
  bool IsExistOpenablePet() const;
  bool IsExistOpenableCapsule() const;

  // ---- Costumes (costumes.cpp)

  std::optional<CostumeData> GetCostumeData(std::string_view id) const;
  // Every ride in its selected costume, except that the given costume, if any, holds for its ride.
  void SetRideCostumes(std::string_view rideCostumeCode);
  std::string GetRideCostumeCode(std::string_view rideCode) const;
  // The open costumes of open objects.
  std::vector<CostumeData> GetAllObjectsCostumeDatas() const;
  std::vector<CostumeData> GetCharactersCostumeDatas() const;
  std::vector<CostumeData> GetRidesCostumeDatas() const;
  std::vector<CostumeData> GetPetsCostumeDatas() const;
  std::vector<CostumeData> GetCapsulesCostumeDatas() const;
  // Two or more collections are the whole state; a single one is an update.
  void ParseCostumeCollectionDatas(const TextMap<P_CostumeCollection>& collections);
  std::vector<CostumeCollectionData> GetCostumeCollectionDatas(std::string_view objectCode) const;
  // Announces the object's first collection whose reward waits.
  void CheckReceptibleCostumeCollection(std::string_view objectId) const;

  // ---- Events (events.cpp) and badges (badges.cpp)

  void ParseEventData(const TextMap<std::optional<P_Event>>& events);
  void AddEventData(const std::string& id, std::shared_ptr<EventData> event);
  // Null unless the id holds an event of that kind.
  template <class Kind = EventData>
  std::shared_ptr<Kind> GetEventData(std::string_view id) const {
    return std::dynamic_pointer_cast<Kind>(eventDataDic.ValueOr(id));
  }
  int GetAttendanceEventReceptibleCount() const;
  int GetEventBadgeCount() const;
  bool IsShowShopBadge() const;
  int GetTodayCardFreeCount() const;
  int GetTodayEquipmentCount() const;
  int GetCardPackageFreeCount() const;
  int GetRankUpBonusEventReceptibleCount() const;
  int GetTotalCostumePackageEventReceptibleCount() const;
  int GetCostumePackageEventReceptibleCount(std::string_view eventId) const;
  int GetReceptibleWeeklyRewardCount() const;

  // ---- Inbox and profiles (inbox.cpp)

  void ParseMessageData(const WireMap<P_Message>& messages);
  // The ids stand between commas.
  void RemoveMessageData(std::string_view ids);
  int GetMessageBadgeCount() const;
  std::string GetUserPhotoUrl(const std::string& userId) const;
  void ParseUserDetailData(const std::string& infoType, const std::string& userId,
                           const std::optional<P_LeagueData>& user, const WireList<P_BeforeSeasnoData>& seasons);

  // ---- Rewards (rewards.cpp)

  // A character's card, or else a ride's, is brought to the front.
  void ParseOpenBoxResultDatas(const WireList<std::string>& results, bool shuffle);
  // Draws one of the types, each with its chance in per cent; NONE when the draw falls beyond their sum.
  template <std::ranges::random_access_range Types>
  static auto GetRandomItemType(std::span<const int> percents, const Types& types) {
    const std::optional<size_t> drawn = DrawByPercent(percents);
    return drawn && *drawn < std::size(types) ? types[*drawn] : std::ranges::range_value_t<Types>::NONE;
  }

  // ---- The championship's term (championship.cpp)

  void ParseChampionshipDatas(const ToC_REFRESH_TERMRECORD& answer);
  void ParseChampionshipUserDatas(const WireMap<P_LeagueData>& users);
  // Leaves the league as it was when none is sent.
  void ParseThemaRunDatas(const std::optional<P_ThemeRunInfoData>& info, const WireMap<P_TRLeagueData>& league);
  void ParseGameResultDatas(const TextMap<std::string>& playResult);
  // 0 in the last minute, and negative once the reset is overdue.
  int GetChampionshResetLeftMinute() const;

  // ---- Rankings, best first, and cut lines, lowest first (rankings.cpp)

  std::shared_ptr<GameUserData> GetChampionshipUserData(std::string_view userId) const;
  void RefreshChampionshipRankingList(const std::shared_ptr<GameUserData>& user);
  SharedList<GameUserData> GetChampionshipRankingList() const;
  SharedList<GameUserData> GetChampionshipLastLeagueRankingList() const;
  SharedList<GameUserData> GetChampionshipLastLeagueFriendRankingList() const;
  int GetChampionshipLastLeagueFriendCount() const;
  // Also leaves the guild's own member list in this order.
  SharedList<GuildMemberData> GetChampionshipGuildMemberRankingList();
  std::vector<GameCutLineData> GetChampionshipCutLineDataList();
  std::vector<GameCutLineData> GetThemarunCutLineDataList() const;
  void ParseTop100Datas(const ToC_TOP_RANKING& answer);
  void ParseTop100Datas(const ToC_REFRESH_TERMRECORD& answer);
  SharedList<GameUserData> GetTop100ChampionshipDatas() const;
  SharedList<GameUserData> GetTop100ChampionshipSeasonDatas(int season) const;
  SharedList<GuildData> GetTop100GuildDatas() const;
  bool IsTop100User(std::string_view userId) const;

  // ---- Today's specials and the party bonus (bonuses.cpp)

  void ParseChampionshipTodaySpecialDatas(const WireList<P_TodaySpecial>& specials);
  int GetChampionshipTodaySpecialBonusLevel(std::string_view objectCode) const;
  // Whether the team that is ready to run holds every one of today's specials.
  bool IsTodaySpecialBonus() const;
  void ParseChampionshipPartyBonusRank(int totalObjectCount, int totalUserLevel, int totalGuildPoints);
  static int GetChampionshipRankByOwnObject(int totalObjectCount);
  static int GetChampionshipRankByUserLevel(int totalUserLevel);

  // ---- Friends (friends.cpp)

  void ParseFriendData(const ToC_REFRESH_TERMRECORD& answer);
  void ParseFriendDatas(const WireMap<P_LeagueData>& inGameFriends, const WireMap<P_LeagueData>& socialFriends);
  void ParseMyRunningPartnerData(const WireMap<P_LeagueData>& partner);
  void ParseAddFriendData(const WireList<P_AddFriendData>& requests);
  void ParseAddRunningPartnersData(const WireMap<P_LeagueData>& candidates);
  void ParseRecommendFriendData(const WireMap<P_LeagueData>& players);
  SharedList<GameUserData> GetChampionshipFriendRankingList() const;
  int GetChampionshipFriendCount() const;
  // Other players only, best first.
  SharedList<GameUserData> GetFriendDatas(bool withoutSocialFriends) const;
  // In-game friends only.
  int GetFriendCount() const;
  std::shared_ptr<GameUserData> GetFriendData(std::string_view userId) const;
  void AddFriendData(const std::shared_ptr<GameUserData>& user);
  void RemoveFriendData(std::string_view userId);
  void RefreshFriendData(const std::shared_ptr<GameUserData>& user);
  FriendType GetFriendType(std::string_view userId) const;
  SharedList<GameUserData> GetRecommendFriendList() const;
  int GetRecommendFriendCount() const;
  void RemoveRecommendFriend(std::string_view userId);
  // The requests that are not handled yet.
  SharedList<tambrel::AddFriendData> GetAddFriendList() const;
  // Whether that player has sent a request, handled or not.
  bool IsConnectedFriend(std::string_view userId) const;
  SharedList<GameUserData> GetAddRunningPartnerList() const;
  bool IsPossibleSendMessageFriend(const std::string& friendId, bool isNpc) const;

  // ---- Friends played by the game (npc_friends.cpp)

  // Asks the server for every NPC friend whose condition is now met.
  void CheckNpcFriend() const;

  // ---- The player's guild (guild.cpp)

  void QuitGuild();
  void ParseGuildFairyData(const WireList<P_GuildFairy>& fairies);
  void ParseGuildDonationData(const WireList<P_DonationCard>& donations);
  std::shared_ptr<GuildFairyData> GetGuildFairyData(int index) const;
  std::shared_ptr<GuildFairyDonationData> GetGuildFairyDonationData(std::string_view cardID) const;
  // A new member waits a day before donating.
  int GetDonationLimitLeftSec() const;
  void ParseGuildGoodsData(const WireList<std::string>& goods);
  float GetScoreBonusByGuildLevel() const;

  // ---- Practice, boss, challenge and episodes (progress.cpp)

  void ParsePracticeDatas(const WireMap<P_PracticeStages>& groups);
  std::shared_ptr<PracticeData> GetPracticeData(std::string_view id) const;
  // "HURDLE", "CHAR", "PATTERN", or empty.
  std::string GetPracticeDataType(std::string_view id) const;
  void ParseBossData(const std::optional<P_BossStage>& stage);
  void ParseChallengeData(const std::optional<P_ChallengeInfoData>& challenge);
  void InitAssetDatas();
  void ParseEpisodeChapterDatas(const WireMap<P_EpisodeChapter>& chapters);
  void ParseEpisodeStageDatas(const WireMap<P_EpisodeStage>& stages);
  SharedList<EpisodeChapterData> GetTotalEpisodeChapterDatas() const;
  // Episodes count from 0.
  SharedList<EpisodeChapterData> GetEpisodeChapterDatas(int episodeIndex) const;
  SharedList<EpisodeStageData> GetTotalEpisodeStageDatas() const;
  SharedList<EpisodeStageData> GetEpisodeStageDatas(const std::string& chapterId) const;
  std::shared_ptr<EpisodeStageData> GetEpisodeStageData(std::string_view stageId) const;
  bool IsAllClearEpisode() const;
  // From 0 to 1: half for the stages cleared, half for the missions completed.
  float GetEpisodeProgressValue(int episodeIndex) const;

  // ---- Updates and toasts (notices.cpp)

  void ParseUpdateDatas(const std::vector<std::string>& updates);
  void ParseNoticeDatas(std::string text);
  // Shows the waiting toasts, each when the one before has closed.
  void ShowNoticeProcess();
  bool IsExistNoticeData() const { return !noticeDatas.empty(); }

  // ---- Linked sign-in platforms (platforms.cpp)

  void ParseLinkPlatformData(const std::vector<int>& linkedPlatforms);
  // The link state; -1 for a platform that is not listed.
  int GetPlatformStatusData(ePlatformType type) const;

  // ---- The device's backup of the account (account_backup.cpp)

  // The account last used on this device in one server region.
  struct LocalAccount {
    std::string userId;
    std::string password;
    std::string level;
    std::string nickname;
  };
  static constexpr std::string_view kAccountFileJa = "JLog.txt";
  static constexpr std::string_view kAccountFileEn = "ELog.txt";

  // That of the current server region.
  static std::string_view GetAccountFileName();
  // The signed-in password goes with it, to the credential store. A review sign-in is never backed up.
  static void SaveLocalAccountData(const std::string& userId, int level, const std::string& nickname);
  static std::optional<LocalAccount> LoadLocalAccountData(std::string_view fileName);

  // ---- The fields that outlast a sign-in

  // Account
  std::string savedNickname;
  std::string savedPhotoURL;
  std::string countryCode;
  bool isNewAccount = false;
  std::vector<P_LinkPlatformStatus> linkPlatformStatusData;
  std::vector<ePlatformType> linkPlatformDatas;

  // Shop and lobby
  int specialTicket = 0;
  int nextSpecialTicketTime = 0;  // A deadline.
  TextMap<PriceData> challengeShopPriceDataDic;
  SharedList<AdvertisementData> advertisementDatas;
  // The currency whose shortfall sent the player to the shop.
  std::string shopType;
  int continuousAttendance = 0;
  std::vector<std::string> noticeDatas;
  bool isShowSpecialPanelAnimation = false;
  // Counts every tutorial step as complete.
  bool isTestTutorial = false;

  // Runs
  PlaySetting challengePlaySetting;
  PlaySetting battlePlaySetting;
  PlaySetting themaRunPlaySetting;
  PlaySetting practicePlaySetting;
  TextMap<std::string> logDatas;
  std::string lastPlayedEpisodeDataStartScriptID;
  std::string lastPlayedEpisodeDataEndScriptID;
  std::vector<bool> episodeMissionCompleteBeforePlayGame;
  std::shared_ptr<ChallengeData> challengeData;
  // The challenge's missions as they stood when the run began.
  std::array<bool, 5> lastMissionComplete{};
  std::string experienceID;
  int championshipID = 0;
  int championshipSeletedStage = 0;

  // Thema run and battles
  std::string themeRunType;
  std::shared_ptr<ThemaRunInfoData> themaRunInfoData;
  SharedList<ThemaRunLeagueUserData> themaRunLeagueUserDatas;
  SharedList<ThemaRunHistoryData> themaRunHistoryDatas;
  int themaRunSeletedStage = 0;
  std::shared_ptr<BattleInfoData> battleInfoData;
  std::vector<TodayBattleData> todayBattleDatas;
  std::string battleID;
  std::string testBattleID;
  SharedList<BattleRewardData> battleRewardDatas;  // By place.

  // Friends and guild
  std::shared_ptr<GameUserData> myRunningPartner;
  int maxFriendCount = 30;
  // The digits of the NPC friends that have had today's present.
  std::vector<std::string> sendNpcList;
  // Who sent an invitation link that is still to be answered.
  std::string inviteFriendId;
  std::string GoogleUid;
  int changed_GuildExp = 0;
  int changed_GuildCoin = 0;
  SharedList<ChatData> guildChatList;
  int guildMemberCount = 0;
  int guildConnectedMemberCount = 0;

 private:
  static std::optional<size_t> DrawByPercent(std::span<const int> percents);

  bool isTestPlay = false;
  PlaySetting missingTeam;
};

}  // namespace tambrel
