/*
 * Tests the commands that change who belongs to a guild and in which grade, sent as requests to a
 * running server. A membership is held twice, in the guild's member list and in the player's own
 * account, so the tests compare both sides after a change. They use Post where the refusal or
 * status matters and Ask where the answer does. Within a test the steps build on each other, as
 * each command acts on the guild the last one left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "records/guild_records.h"
#include "server/game/calendar.h"
#include "server/guild_party.h"

namespace tambrel::server {
namespace {

using testing::IsEmpty;
using testing::Not;

// Each member's id and grade, in the guild's order.
std::vector<std::pair<int64_t, GuildGrade>> GradesOf(const std::optional<Guild>& guild) {
  std::vector<std::pair<int64_t, GuildGrade>> grades;
  // A guild that does not exist gives an empty list. The order is kept, so comparing two results
  // also notices members who changed places.
  if (guild) {
    for (const GuildMember& member : guild->members) grades.emplace_back(member.id, member.grade);
  }
  return grades;
}

// A guild of four grades, and a player outside it.
class GuildMembersTest : public GuildParty {
 protected:
  void SetUp() override {
    GuildParty::SetUp();
    master = &NewPlayer("Marlo");
    submaster = &NewPlayer("Suki");
    regular = &NewPlayer("Reno");
    associate = &NewPlayer("Asa");
    outsider = &NewPlayer("Otto");
    guild = Found("Comets", {{master, GuildGrade::MASTER},
                             {submaster, GuildGrade::SUBMASTER},
                             {regular, GuildGrade::REGULAR},
                             {associate, GuildGrade::ASSOCIATE}});
  }

  // The grade is passed as text, as the request carries it, so a test can also send a word that is
  // no grade.
  WebReply ChangeGrade(Player& by, const Player& member, const char* grade) {
    return by.Post(ToS_CHANGE_MEMBER_GRADE{.memberId = member.IdText(), .memberGrade = grade});
  }
  WebReply Expel(Player& by, const Player& member) {
    return by.Post(ToS_KICKOUT_GUILD_MEMBER{.memberId = member.IdText()});
  }

  Player* master = nullptr;
  Player* submaster = nullptr;
  Player* regular = nullptr;
  Player* associate = nullptr;
  Player* outsider = nullptr;
  int64_t guild = 0;
};

TEST_F(GuildMembersTest, ForgedExpellingAndPromotingAtOrAboveOnesGradeAreRefusedAndChangeNothing) {
  // Taken before any forged request is sent, so the one comparison after the loop catches a change
  // made by any of them.
  const auto before = GradesOf(Stored(guild));
  struct Case {
    const char* what;
    // Held as a function so that building the table sends nothing; each request goes out only when
    // the loop calls it.
    std::function<WebReply()> forge;
  };
  const Case cases[] = {
      {"a submaster expels the master", [&] { return Expel(*submaster, *master); }},
      {"a submaster expels themself", [&] { return Expel(*submaster, *submaster); }},
      {"a regular expels an associate", [&] { return Expel(*regular, *associate); }},
      {"an outsider expels an associate", [&] { return Expel(*outsider, *associate); }},
      {"the master expels an outsider", [&] { return Expel(*master, *outsider); }},
      {"a submaster demotes the master", [&] { return ChangeGrade(*submaster, *master, "ASSOCIATE"); }},
      {"a submaster raises a regular to their own grade",
       [&] { return ChangeGrade(*submaster, *regular, "SUBMASTER"); }},
      {"a submaster hands over a master's role", [&] { return ChangeGrade(*submaster, *associate, "MASTER"); }},
      {"a submaster raises themself", [&] { return ChangeGrade(*submaster, *submaster, "MASTER"); }},
      {"a regular raises an associate", [&] { return ChangeGrade(*regular, *associate, "REGULAR"); }},
      {"the master changes an outsider", [&] { return ChangeGrade(*master, *outsider, "REGULAR"); }},
  };
  for (const Case& forged : cases) {
    // Any refusal text will do here. The case's description is printed so that a failure shows
    // which request got through.
    EXPECT_THAT(RefusalOf(forged.forge()), Not(IsEmpty())) << forged.what;
  }
  EXPECT_EQ(GradesOf(Stored(guild)), before);
  // The player's side is checked too, because an account could change while the guild's list
  // stayed as it was.
  EXPECT_EQ(MembershipOf(*submaster).grade, GuildGrade::SUBMASTER);
  EXPECT_EQ(MembershipOf(*associate).guild, guild);
  // A grade that is no grade is no request a client sends.
  EXPECT_EQ(ChangeGrade(*master, *regular, "QUIT").status, 400);
}

TEST_F(GuildMembersTest, ASubmasterRegradesBelowTheirOwnAndTheMasterHandsTheRoleOver) {
  // Allowed because both the associate's grade and the new one, REGULAR, lie below the submaster's
  // own.
  const auto promoted =
      submaster->Ask(ToS_CHANGE_MEMBER_GRADE{.memberId = associate->IdText(), .memberGrade = "REGULAR"});
  ASSERT_TRUE(promoted && promoted->memberInfo && promoted->memberInfo->ext);
  EXPECT_EQ(promoted->memberId, associate->IdText());
  EXPECT_EQ(*promoted->memberInfo->ext->Find("GDGRADE"), "REGULAR");
  EXPECT_EQ(MembershipOf(*associate).grade, GuildGrade::REGULAR);

  ASSERT_TRUE(master->Ask(ToS_CHANGE_MEMBER_GRADE{.memberId = regular->IdText(), .memberGrade = "MASTER"}));
  // The role goes straight to a regular, past the submaster, and the former master drops to
  // REGULAR. The members keep their places in the list.
  EXPECT_EQ(GradesOf(Stored(guild)),
            (std::vector<std::pair<int64_t, GuildGrade>>{{master->Id(), GuildGrade::REGULAR},
                                                         {submaster->Id(), GuildGrade::SUBMASTER},
                                                         {regular->Id(), GuildGrade::MASTER},
                                                         {associate->Id(), GuildGrade::REGULAR}}));
  EXPECT_EQ(MembershipOf(*master).grade, GuildGrade::REGULAR);
  EXPECT_EQ(MembershipOf(*regular).grade, GuildGrade::MASTER);
}

TEST_F(GuildMembersTest, AnExpelledMemberIsOutOfTheGuildOnBothSides) {
  const auto expelled = submaster->Ask(ToS_KICKOUT_GUILD_MEMBER{.memberId = regular->IdText()});
  ASSERT_TRUE(expelled);
  EXPECT_EQ(expelled->memberId, regular->IdText());
  EXPECT_EQ(Stored(guild)->members.size(), 3u);
  EXPECT_EQ(Stored(guild)->Member(regular->Id()), nullptr);
  // 0 stands for no guild in a player's membership.
  EXPECT_EQ(MembershipOf(*regular).guild, 0);
  // What was theirs to do in the guild is no longer.
  EXPECT_THAT(RefusalOf(regular->Post(ToS_QUIT_GUILD{})), Not(IsEmpty()));
}

TEST_F(GuildMembersTest, TheMasterLeavesOnlyWhenAloneAndTheGuildThenGoesWithItsName) {
  EXPECT_EQ(RefusalOf(master->Post(ToS_QUIT_GUILD{})), "TEXT_SERVER_GUILD_MASTER_NOT_ALONE");
  // The three others leave one by one, which takes the guild from four members to the master
  // alone.
  for (Player* member : {submaster, regular, associate}) ASSERT_TRUE(member->Ask(ToS_QUIT_GUILD{}));
  EXPECT_EQ(Stored(guild)->members.size(), 1u);
  EXPECT_EQ(MembershipOf(*submaster).guild, 0);

  ASSERT_TRUE(master->Ask(ToS_QUIT_GUILD{}));
  EXPECT_FALSE(Stored(guild));
  EXPECT_EQ(MembershipOf(*master).guild, 0);
  // Opens the server's own account file to try the name directly in the store. That a guild called
  // Comets can be created again shows the old one no longer holds it.
  Database database(settings.dataFolder / "accounts.sqlite");
  EXPECT_TRUE(GuildStore(database).Create("Comets"));
}

TEST_F(GuildMembersTest, InvitationsNeedARegularAndLeaveTheInviteeALetterOfTheGuild) {
  EXPECT_EQ(RefusalOf(associate->Post(ToS_INVITE_GUILD{.inviteUserId = outsider->IdText()})),
            "TEXT_SERVER_GUILD_GRADE_LOW");
  EXPECT_EQ(RefusalOf(regular->Post(ToS_INVITE_GUILD{.inviteUserId = associate->IdText()})),
            "TEXT_SERVER_GUILD_INVITEE_HAS_GUILD");

  const auto invited = regular->Ask(ToS_INVITE_GUILD{.inviteUserId = outsider->IdText()});
  ASSERT_TRUE(invited);
  // Ten a day less this one leaves 9, so the regular's refused attempt just before did not use one
  // up.
  EXPECT_EQ(invited->guildInviteCount, 9);
  // A different member asks this time, so an open invitation counts for the whole guild and not
  // only for the one who sent it.
  EXPECT_EQ(RefusalOf(master->Post(ToS_INVITE_GUILD{.inviteUserId = outsider->IdText()})),
            "TEXT_SERVER_GUILD_ALREADY_INVITED");

  const auto inbox = outsider->Ask(ToS_MESSAGE_LIST{});
  ASSERT_TRUE(inbox);
  ASSERT_TRUE(inbox->messages);
  // Points into the inbox's messages, so the inbox has to outlive every use of the letter.
  const P_Message* letter = nullptr;
  for (const auto& [id, message] : *inbox->messages) {
    if (message.type == "INVITE") letter = &message;
  }
  ASSERT_TRUE(letter && letter->etc);
  EXPECT_EQ(*letter->etc->Find("INVITETYPE"), "GUILD");
  EXPECT_EQ(*letter->etc->Find("GUILDID"), std::to_string(guild));
  EXPECT_EQ(*letter->etc->Find("GUILDNAME"), "Comets");
  EXPECT_EQ(letter->sender, regular->IdText());
  // Nearly the whole term is left; the minute of tolerance covers the time between inviting and
  // reading.
  EXPECT_NEAR(static_cast<double>(letter->leftSec), static_cast<double>(kGuildInvitationSeconds), 60.0);
  // The invitation is held in the invitee's membership as well as in the letter.
  EXPECT_TRUE(MembershipOf(*outsider).InvitationFrom(guild, std::time(nullptr)));
}

TEST_F(GuildMembersTest, TenInvitationsADay) {
  for (int left = 9; left >= 0; --left) {
    // Each round needs a new player, because a second invitation to the same one would be refused
    // for that reason instead.
    Player& invitee = NewPlayer("Guest" + std::to_string(left));
    const auto invited = regular->Ask(ToS_INVITE_GUILD{.inviteUserId = invitee.IdText()});
    ASSERT_TRUE(invited) << left;
    // Counts down from 9 after the first invitation to 0 after the tenth, so the eleventh below is
    // refused.
    EXPECT_EQ(invited->guildInviteCount, left);
  }
  EXPECT_EQ(RefusalOf(regular->Post(ToS_INVITE_GUILD{.inviteUserId = outsider->IdText()})),
            "TEXT_SERVER_GUILD_NO_INVITATIONS");
  EXPECT_FALSE(MembershipOf(*outsider).InvitationFrom(guild, std::time(nullptr)));
}

TEST_F(GuildMembersTest, OnceTheMasterIsAwayAWeekTheFirstHeirToAskTakesTheRole) {
  // The fallback answer says true, so a request that gets no answer fails the check. Only a real
  // answer of false passes.
  EXPECT_FALSE(submaster->Ask(ToS_TAKE_GUILD_MASTER{}).value_or(ToC_TAKE_GUILD_MASTER{.result = true}).result);

  // The account is edited while the server is down, so the running server cannot overwrite the
  // change or go on with an older copy.
  WhileDown([&](Database& database) {
    Account account(database, master->Id());
    GuildMembership membership = account.Load<GuildMembership>();
    // One hour beyond the limit, so that the few seconds the test takes cannot decide the outcome.
    membership.lastCommandAt = std::time(nullptr) - kMasterAwaySeconds - kHour;
    account.Save(membership);
  });
  // Only the member of the highest grade after the master may.
  EXPECT_FALSE(regular->Ask(ToS_TAKE_GUILD_MASTER{}).value_or(ToC_TAKE_GUILD_MASTER{.result = true}).result);
  const auto taken = submaster->Ask(ToS_TAKE_GUILD_MASTER{});
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->result);
  EXPECT_EQ(MembershipOf(*submaster).grade, GuildGrade::MASTER);
  // As with a hand-over, the former master becomes a regular and stays in the guild.
  EXPECT_EQ(MembershipOf(*master).grade, GuildGrade::REGULAR);
  // Asked again, it no longer holds.
  EXPECT_FALSE(submaster->Ask(ToS_TAKE_GUILD_MASTER{}).value_or(ToC_TAKE_GUILD_MASTER{.result = true}).result);
  // Counts by the grade in each pair. Exactly one master must be left, or the role was copied
  // instead of moved.
  EXPECT_EQ(std::ranges::count(GradesOf(Stored(guild)), GuildGrade::MASTER, &std::pair<int64_t, GuildGrade>::second),
            1);
}

}  // namespace
}  // namespace tambrel::server
