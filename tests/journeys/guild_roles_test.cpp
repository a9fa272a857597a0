// The guild's grades and its rewards against the local server, through real taps: two players hand the master's role
// over, close the guild and invite each other back; a member of one of the server's guilds donates cards to a fairy
// and receives a reached mission, each paid as the server pays it; and a founder raises a fairy once the guild has
// risen past it, paying in guild coin.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/state/mission_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "screens/social/ui_popup_guild_donation.h"
#include "support/journey.h"
#include "support/second_client.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// With TAMBREL_GUILD_SHOTS naming a folder, the donation's effect is kept there at both widths.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

class GuildRolesJourney : public Journey {
 protected:
  GuildRolesJourney() {
    options.relay = [this](const std::string& address) { return webAddress = address; };
  }

  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string Text(std::string_view key) { return TextDataManager::GetText(key); }
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static int GradeOf(const std::string& userId) {
    const auto member = Data().guildData ? Data().guildData->GetGuildMemberData(userId) : nullptr;
    return member ? member->grade : GuildMemberData::GUILD_GRADE_QUIT;
  }

  // Searches the guild by its name and opens the profile of the one that the search lists.
  void OpenGuildByName(const std::string& name) {
    Play("tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap inputSearch\n type " + name +
         "\n tap btnSearch\n wait 0.5");
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
      if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 1u);
    driver->Tap(rows.front()->FullName());
    Play("until UIPopupGuildProfile\n wait 0.5");
    ASSERT_EQ(TextOf("UIPopupGuildProfile/lblGuildName"), name);
  }

  void JoinFromProfile() {
    Play("tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIPopupGuildProfile");
    Play("until UIGuildInfo\n wait 0.5");
  }

  // Finds a player by id on the friends' add tab, as a player types it, and opens their profile.
  void OpenProfileById(const std::string& userId) {
    std::string steps =
        "tap btnMenu\n tap btnFriend\n until UIPopupFriend\n tap tgFriendAdd\n wait 0.3\n tap inputUserId";
    for (int i = 0; i < 40; ++i) steps += "\n key backspace";
    Play(steps + "\n type " + userId + "\n tap btnSearch\n until UIPopupUserProfile\n wait 0.6");
  }

  // The other player's steps, while this game keeps going in real time, so that the community server's word arrives.
  std::string Other(SecondClient& other, const std::string& steps) {
    return other.Play(steps, [this] {
      driver->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    });
  }
  // A request of the game's own client, outside the screens, answered before the next step.
  void Request(const std::function<void(Callback<>)>& send) {
    const auto isAnswered = std::make_shared<bool>(false);
    send([isAnswered] { *isAnswered = true; });
    driver->Until([&] { return *isAnswered; }, "the server's answer");
  }

  void KeepGoing(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 300 && !condition(); ++frame) {
      driver->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }

  std::string webAddress;
};

// A founds a guild and B joins it. A hands the master's role to B and, a regular member now, may leave, and A's chat
// button goes. B closes the guild and invites A from A's profile; A's invitation in the inbox opens the closed guild
// as invited, and A is back in it.
TEST_F(GuildRolesJourney, TheMastersRolePassesOnAndAClosedGuildTakesBackTheOneItInvites) {
  Play("account level=30");
  SignIn();
  Play("until UILobby\n gone cover");
  const std::string b = WebServer::Instance()->UserID();

  Play("account level=30 gold=20000");
  SecondClient a(webAddress);
  const std::string regular = Text("TEXT_GUILD_GRADE_NAME_1");
  const std::string master = Text("TEXT_GUILD_GRADE_NAME_3");
  Other(a,
        "signin\n until UILobby\n gone cover\n tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap btnFoundation\n"
        " until UIPopupGuildSetting\n wait 0.5\n tap inputGuildName\n type Handover\n tap inputGuildDesc\n"
        " type Pass it on\n tap UIPopupGuildSetting/btnFoundation\n until UISystemPopup\n tap UISystemPopup/btnOK\n"
        " until UIGuildInfo\n expect UIGuildInfo/lblGuildMemberCount 1 / 30\n expect uiGuildMember_Me/lblGuildGrade " +
            master);

  OpenGuildByName("Handover");
  JoinFromProfile();
  ASSERT_TRUE(Data().guildData);
  EXPECT_EQ(TextOf("UIGuildInfo/lblGuildMemberCount"), "2 / 30");
  const auto masterData = Data().guildData->GetGuildMasterData();
  ASSERT_TRUE(masterData);
  const std::string aId = masterData->userID;
  EXPECT_EQ(GradeOf(b), GuildMemberData::GUILD_GRADE_ASSOCIATE);

  // A gives B the master's role from B's profile: the master's row first, confirmed twice. A is then regular, and
  // leaving only asks; the chat button goes with the guild.
  Other(a,
        "tap tabGuildWeekly\n until UIGuildWeekly\n tap tabGuildInfo\n until UIGuildInfo\n wait 0.5\n"
        " expect UIGuildInfo/lblGuildMemberCount 2 / 30\n until btnOpenGuildChat\n tap uiRecycleScroll/btnFace[2]\n"
        " until UIPopupUserProfile\n wait 0.6\n tap btnGuildChangeGrade\n until UIPopupGuildGrade\n wait 0.3\n"
        " tap btnSelect[1]\n tap UIPopupGuildGrade/btnConfirm\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone "
        "UIPopupGuildGrade\n wait 0.5\n key back\n gone UIPopupUserProfile\n"
        " wait 0.5\n expect uiGuildMember_Me/lblGuildGrade " +
            regular +
            "\n tap btnGuildLeave\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIGuildInfo\n until UILobby\n"
            " wait 0.5\n gone btnOpenGuildChat");

  // B, back on the page, is the master and A is gone.
  Play("tap tabGuildWeekly\n until UIGuildWeekly\n tap tabGuildInfo\n until UIGuildInfo\n wait 0.5");
  EXPECT_EQ(GradeOf(b), GuildMemberData::GUILD_GRADE_MASTER);
  EXPECT_EQ(TextOf("UIGuildInfo/lblGuildMemberCount"), "1 / 30");
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblGuildGrade"), master);

  // B closes the guild in its settings.
  Play(
      "tap btnGuildSetting\n until UIPopupGuildSetting\n wait 0.5\n tap btnJoinTypeNext\n"
      " tap UIPopupGuildSetting/btnSave\n gone UIPopupGuildSetting\n wait 0.5");
  EXPECT_EQ(Data().guildData->joinType, GuildData::kJoinClosed);

  // B invites A from A's profile; opened again, it offers no second invitation.
  Play("key back\n gone UIGuildInfo\n until UILobby\n wait 0.5");
  OpenProfileById(aId);
  Play("tap btnGuildInvite\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
  EXPECT_FALSE(Shows("btnGuildInvite"));
  Play("key back\n gone UIPopupUserProfile\n key back\n gone UIPopupFriend\n key back\n gone UIPopupMenu");
  OpenProfileById(aId);
  EXPECT_FALSE(Shows("btnGuildInvite"));
  EXPECT_TRUE(Shows("UIPopupUserProfile/lblName"));
  Play("key back\n gone UIPopupUserProfile\n key back\n gone UIPopupFriend\n key back\n gone UIPopupMenu");

  // A's invitation opens the closed guild's profile with its join button; joining uses the invitation up, closes the
  // inbox and brings A to the guild's page, its chat button back.
  Other(
      a,
      "tap btnInbox\n until UIPopupInbox\n wait 0.5\n tap tgInvite\n wait 0.5\n tap btnJoin\n until "
      "UIPopupGuildProfile\n wait 0.5\n"
      " expect UIPopupGuildProfile/lblGuildName Handover\n tap btnJoinGuild\n until UISystemPopup\n"
      " tap UISystemPopup/btnOK\n gone UIPopupGuildProfile\n gone UIPopupInbox\n gone UIPopupMenu\n"
      " until UIGuildInfo\n wait 0.5\n expect UIGuildInfo/lblGuildMemberCount 2 / 30\n"
      " expect uiGuildMember_Me/lblGuildGrade " +
          Text("TEXT_GUILD_GRADE_NAME_0") +
          "\n key back\n until UILobby\n until btnOpenGuildChat\n"
          " tap btnInbox\n until UIPopupInbox\n tap tgInvite\n wait 0.5\n gone btnJoin\n key back\n gone UIPopupInbox");

  // The master sees A back, an associate again.
  Play("tap btnGuild\n until UIGuildInfo\n wait 0.5");
  EXPECT_EQ(TextOf("UIGuildInfo/lblGuildMemberCount"), "2 / 30");
  EXPECT_EQ(GradeOf(aId), GuildMemberData::GUILD_GRADE_ASSOCIATE);
}

// A member of one of the server's guilds, a day after joining, donates three cards to the front fairy and sees the
// EXP and then the GXP and guild coin that the server reports; then receives the guild's reached mission, which rolls
// shut before the list shows it received, paid as the server pays it.
TEST_F(GuildRolesJourney, AMemberDonatesToAFairyAndReceivesAReachedMission) {
  // Late in the server's mission period, so that its members have passed the goal a day later.
  options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 16) + std::chrono::hours(20);
  Play("account level=30");
  SignIn();
  kGuildShots.UseLanguage();
  Play("until UILobby\n gone cover");
  OpenGuildByName("LeafRunner");
  JoinFromProfile();
  ASSERT_TRUE(Data().guildData);

  // Right after joining, donations wait out a day; the fairy page tells which cards each fairy takes.
  Play("tap tabGuildFairy\n until UIGuildFairy\n wait 0.5");
  ASSERT_FALSE(Data().guildFairyDatas.empty());
  const std::string card = Data().GetGuildFairyData(0)->cardID;
  EXPECT_GT(Data().GetDonationLimitLeftSec(), 0);

  // A day later, holding three of its cards.
  Launch(std::chrono::hours(25));
  Play("account cards=" + card + ":3");
  SignIn();
  Play(
      "until UILobby\n gone cover\n tap btnGuild\n until UIGuildInfo\n wait 0.5\n tap tabGuildFairy\n"
      " until UIGuildFairy\n wait 0.5");
  EXPECT_EQ(Data().GetDonationLimitLeftSec(), 0);
  Play("tap btnDonation\n until UIPopupGuildDonation\n wait 0.5");
  ASSERT_EQ(UIPopupGuildDonation::Instance()->NowDonateCount(), 3);

  const int exp = Data().exp;
  const int gxp = Data().guildData->gxp;
  const int coin = Data().guildData->guildGold;
  Play("tap btnDonate\n wait 0.6");
  EXPECT_TRUE(Shows("objEffect"));
  // What the server says the guild gained, which the reward then shows.
  const int gainedGxp = Data().changed_GuildExp;
  const int gainedCoin = Data().changed_GuildCoin;
  EXPECT_GT(gainedGxp, 0);
  EXPECT_GT(gainedCoin, 0);
  EXPECT_EQ(Data().guildData->gxp - gxp, gainedGxp);
  EXPECT_EQ(Data().guildData->guildGold - coin, gainedCoin);
  // The card has landed and its trails fly to the cards and to the guild's GXP.
  Play("wait 0.7");
  kGuildShots.Take(*driver, "guild_donation_effect");
  Play("gone UIPopupGuildDonation 5\n until UIGlobalCurrency 3");
  // EXP 10 a card.
  EXPECT_EQ(Data().exp - exp, 30);
  EXPECT_EQ(Data().GetGuildFairyDonationData(card)->donationCardCount, 3);
  Play("wait 3");

  // The mission: reached by the server's members, received once, plainly, since this member brought nothing.
  Play("tap tabGuildMission\n until UIGuildMission\n wait 0.5");
  const auto& missions = Data().guildData->guildMissionDatas;
  const auto reached = std::ranges::find_if(missions, [](const auto& mission) { return mission->IsReceptible(); });
  ASSERT_NE(reached, missions.end());
  const std::shared_ptr<MissionData> mission = *reached;
  ASSERT_EQ(missions.size(), 1u);
  Play("tap btnDetail\n until UIPopupGuildMission\n wait 0.5");
  const int gold = Data().gold;
  int rewardGold = 0;
  for (const std::string& reward : mission->rewardDatas) {
    if (reward.starts_with("GOLD:")) rewardGold = std::stoi(reward.substr(5));
  }
  ASSERT_GT(rewardGold, 0);
  Play("tap btnReceive\n gone UIPopupGuildMission\n wait 0.3");
  EXPECT_TRUE(Shows("objScrollEvent"));
  EXPECT_TRUE(FindVisible("objComplete").empty());
  Play("wait 1.2");
  EXPECT_FALSE(Shows("objScrollEvent"));
  EXPECT_EQ(FindVisible("objComplete").size(), 1u);
  EXPECT_TRUE(Data().guildData->guildMissionDatas.front()->isCompleted);
  EXPECT_EQ(Data().gold - gold, rewardGold);
}

// A founder raises the front fairy: the cards alone are not enough while the guild is no higher than the fairy, nor
// the guild's level without its coin; with both, the level-up takes the step's coin and the page shows the new level.
TEST_F(GuildRolesJourney, AMasterRaisesAFairyOnceTheGuildHasRisenPastItAndPaysInGuildCoin) {
  Play("account level=30 gold=20000");
  SignIn();
  kGuildShots.UseLanguage();
  Play("until UILobby\n gone cover");
  Play(
      "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap btnFoundation\n until UIPopupGuildSetting\n wait 0.5\n"
      " tap inputGuildName\n type Fairyfolk\n tap inputGuildDesc\n type Cards for all\n"
      " tap UIPopupGuildSetting/btnFoundation\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGuildInfo\n"
      " wait 0.5\n tap tabGuildFairy\n until UIGuildFairy\n wait 0.5");
  ASSERT_TRUE(Data().guildData);
  ASSERT_EQ(Data().guildData->guildLevel, 1);
  ASSERT_EQ(Data().guildFairyDatas.size(), 5u);
  std::vector<std::string> cards;
  std::string owned;
  for (const auto& fairy : Data().guildFairyDatas) {
    cards.push_back(fairy->cardID);
    owned += (owned.empty() ? "" : ",") + fairy->cardID + ":10";
  }
  const auto front = Data().GetGuildFairyData(0);
  ASSERT_TRUE(front);
  ASSERT_EQ(front->level, 1);
  const int needed = front->GetLevelUpRequireCardCount();
  ASSERT_EQ(needed, 10);

  // A day later, with ten cards for each fairy: the front one's come through the donation popup.
  Launch(std::chrono::hours(25));
  Play("account cards=" + owned);
  SignIn();
  Play(
      "until UILobby\n gone cover\n tap btnGuild\n until UIGuildInfo\n wait 0.5\n tap tabGuildFairy\n"
      " until UIGuildFairy\n wait 0.5\n tap btnDonation\n until UIPopupGuildDonation\n wait 0.5");
  ASSERT_EQ(UIPopupGuildDonation::Instance()->NowDonateCount(), needed);
  Play("tap btnDonate\n gone UIPopupGuildDonation 10\n wait 1");
  ASSERT_EQ(Data().GetGuildFairyData(0)->exp, needed);
  // Its cards are in, but the fairy stands at the guild's level.
  EXPECT_EQ(Data().guildData->guildLevel, 1);
  EXPECT_EQ(TextOf("lblLevelUp"), Text("UI_GUILD_FAIRY_LOW_GUILD_LEVEL"));
  EXPECT_FALSE(FindVisible("btnLevelUp").at(0)->GetComponent<UICustomButton>()->IsButtonEnabled());

  // The other fairies' cards raise the guild to level 2, with 250 guild coin of the 300 that the step costs: the
  // button is on, and the page says the coin is short without asking the server.
  for (size_t i = 1; i < cards.size(); ++i) {
    Request([&](Callback<> done) { WebServer::Instance()->SendDonationCard(cards[i], 10, done); });
  }
  Play("tap tabGuildInfo\n until UIGuildInfo\n wait 0.3\n tap tabGuildFairy\n until UIGuildFairy\n wait 0.5");
  ASSERT_EQ(Data().guildData->guildLevel, 2);
  const int shortCoin = Data().guildData->guildGold;
  ASSERT_LT(shortCoin, 300);
  EXPECT_EQ(TextOf("lblLevelUp"), Text("UI_GUILD_FAIRY_LEVEL_UP"));
  EXPECT_EQ(TextOf("lblPrice"), "300");
  Play("tap btnLevelUp\n until UISystemPopup\n expect UISystemPopup/lblText " +
       Text("UI_GUILD_MISSION_NOT_ENOUGH_GUILD_GOLD") + "\n tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(Data().GetGuildFairyData(0)->level, 1);

  // The next day's cards bring the rest of the coin, and the level-up takes it.
  Launch(std::chrono::hours(24));
  Play("account cards=" + cards[1] + ":10");
  SignIn();
  Play("until UILobby\n gone cover");
  Request([&](Callback<> done) { WebServer::Instance()->SendDonationCard(cards[1], 10, done); });
  Play("tap btnGuild\n until UIGuildInfo\n wait 0.5\n tap tabGuildFairy\n until UIGuildFairy\n wait 0.5");
  const int coin = Data().guildData->guildGold;
  ASSERT_GE(coin, 300);
  EXPECT_EQ(TextOf("lblFairyLevel"), "Lv.1");
  kGuildShots.Take(*driver, "guild_fairy_before_level_up");
  Play("tap btnLevelUp\n wait 0.2");
  kGuildShots.Take(*driver, "guild_fairy_level_up_effect");
  Play("wait 1.8");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_EQ(Data().GetGuildFairyData(0)->level, 2);
  EXPECT_EQ(Data().guildData->guildGold, coin - 300);
  EXPECT_EQ(TextOf("lblFairyLevel"), "Lv.2");
  EXPECT_EQ(TextOf("lblExp"), "0/20");
  EXPECT_EQ(TextOf("lblPrice"), "600");
  EXPECT_EQ(TextOf("btnGuildGoldInfo/lblAmount"), Util::GetCommaString(coin - 300));
  kGuildShots.Take(*driver, "guild_fairy_after_level_up");
}

}  // namespace
}  // namespace tambrel
