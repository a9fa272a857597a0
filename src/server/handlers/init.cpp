#include <fmt/format.h>

#include "records/sign_in_records.h"
#include "server/asset_files.h"
#include "server/game/ad_offers.h"
#include "server/game/boss.h"
#include "server/game/calendar.h"
#include "server/game/career.h"
#include "server/game/challenge.h"
#include "server/game/collection.h"
#include "server/game/deletion.h"
#include "server/game/episode.h"
#include "server/game/events.h"
#include "server/game/experience.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/guild_battle.h"
#include "server/game/guilds.h"
#include "server/game/inbox.h"
#include "server/game/missions.h"
#include "server/game/offers.h"
#include "server/game/practice.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/game/special_tickets.h"
#include "server/game/today_specials.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

std::string PageAddress(const Call& call, std::string_view page) {
  return std::string(call.address).append(kAssetFolder).append(kAssetVersion).append("/Pages/").append(page);
}

TextMap<std::string> InitOptions(Call& call, const Profile& profile) {
  return {
      {"SERVERTIME", std::to_string(call.now)},
      {"NICKNAME", profile.nickname},
      {"USERPIC", profile.picture},
      // The day's first sign-in opens the event window.
      {"NOTICEPOPUP", "DAILY"},
      {"CSPLAY", std::to_string(call.account.Load<Career>().playCount)},

      // The guides of the thema run and of the battles' play types.
      {"GUIDEURL_THEMERUN_1", PageAddress(call, "thema.html")},
      {"GUIDEURL_GUILD_1", PageAddress(call, "battle_speedrun.html")},
      {"GUIDEURL_GUILD_2", PageAddress(call, "battle_survival.html")},
      {"GUIDEURL_GUILD_3", PageAddress(call, "battle_hunting.html")},
  };
}

// A picture's words are in the language that the client reads.
void AddBanners(Call& call, std::string_view language, ToC_INIT& answer) {
  std::vector<P_BannerIcon>& carousel = answer.rightTopBannerIcons.emplace();
  std::vector<P_BannerIcon>& strip = answer.leftBannerIcons.emplace();
  const std::vector<BannerRow>& rows = call.content.Own().banners;
  size_t order = rows.size();  // The highest is shown first.
  for (const BannerRow& row : rows) {
    P_BannerIcon banner{.order = std::to_string(order--), .text = row.text, .button = row.action, .icon = row.icon};
    const std::string& picture = language == "ja" && !row.pictureJapanese.empty() ? row.pictureJapanese : row.picture;
    if (!picture.empty()) banner.imageUrl = std::string(call.address).append(kPictureFolder).append(picture);
    (row.picture.empty() ? strip : carousel).push_back(std::move(banner));
  }
}

ToC_INIT Init(Call& call, const ToS_INIT& request) {
  const TextMap<std::string>& params = OrEmpty(request.initParams);
  AdmitOrRestore(call.account, params.ValueOr("RESTORE_KEY"));

  Profile profile = call.account.Load<Profile>();
  profile.allowsPush = params.ValueOr("ALLOW_PUSH") != "N";
  profile.language = request.lang.substr(0, 8);
  call.account.Save(profile);

  const Collection collection = Collection::Of(call);
  Purse purse(call);
  const SpecialTickets tickets(call, purse);
  ToC_INIT answer{
      .playSetting = collection.teams,
      .selectPlaySetting = collection.selectedTeam,
      .todayCardLeftSec = SecondsLeftOfDay(call.now),
      .specialTicket = tickets.Count(),
      .specialTicketLeftSec = tickets.SecondsToNext(),
      .completedTutorials = profile.completedTutorials,
      .initOptions = InitOptions(call, profile),
      .todaySpecials = TodaySpecials::Of(call).sides,
      .todaySpecialRefreshCost = TodaySpecials::kRedrawGold,
      .todayGainGold = purse.GoldEarnedToday(),
      .todayMaxLimitGold = Purse::kDailyGoldLimit,
      .lobbyArea = "G_LOBBY_A",
  };
  answer.linkPlatforms = call.account.LinkedPlatforms();
  AddBanners(call, request.lang, answer);
  collection.Report(call, answer);

  // Practice, challenges and the boss of the day.
  answer.practiceStageInfo = call.account.Load<Practice>().Lists(call);
  answer.challengeInfo = call.account.Load<Challenges>().Info(call);
  answer.bossStageInfo = call.account.Load<BossStages>().Record(call);
  if (const auto battle = BattleSlot::Announced(call)) answer.battleInfo = battle->Info(call.now);

  // The shop.
  AddPriceSections(call, purse, answer);

  // The camp's trial runs.
  answer.experienceCount = Trials::Of(call).left;

  // The attendance calendar, the mission events and the notices of the event window.
  Events::Of(call).ReportSignIn(call, answer);

  // The shop's offers.
  Offers offers = Offers::Of(call);
  offers.language = request.lang;
  offers.Report(call, purse, answer);

  // Friends: two of the server's own players ask a newcomer.
  GreetNewcomer(call);
  const Friends friends = Friends::Of(call.account, call.now);
  answer.NPCFriends = friends.npcFriends;
  answer.runningPartner = PartnerCard(call, friends);
  answer.runningPartnerRankStep = friends.partnerStep;

  // The guild: the grade, the invitations left today, and whether the master's role is free to take.
  answer.memberGrade = MemberGradeWord(call);
  answer.guildInviteCount = GuildInvitationsLeft(call);
  answer.takeGuildMaster = MayTakeGuildMaster(call);

  // The story: every chapter and stage opened.
  const Episodes episodes = call.account.Load<Episodes>();
  answer.epChapters = episodes.ChapterRecords();
  answer.epStages = episodes.StageRecords(call);

  // Missions and achievements.
  ReportMissions(call, answer);

  purse.Settle(answer);

  // The inbox's count stands in for its badge until the inbox is loaded.
  DeliverDueLetters(call);
  const int messages = Inbox::Of(call.account, call.now).BadgeCount() + AdOffers::Of(call).LettersListed();
  answer.C_PlayerDatas->Add("MSG", fmt::format("MSG:{},COUNT:{}", messages, messages));
  return answer;
}

}  // namespace

void AddInitCommands(CommandTable& commands) { commands.Add(Init); }

}  // namespace tambrel::server
