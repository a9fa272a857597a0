// The profile popup drawn from records set by hand: its team, guild and friend buttons, play records and the folding
// groups of the score bonus breakdown.

#include <gmock/gmock.h>

#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_content_user_profile_score_bonus.h"
#include "screens/social/ui_content_user_profile_score_bonus_group.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

using RecordType = UIContentFriend::RecordType;

// The players are built by hand and shown in the popup's one shared instance. Opening it again for
// another player therefore also checks that nothing of the one before stays behind.
class UserProfile : public WindowTest {
 protected:
  // The nickname holds text that a label could take for a colour tag, for the check that names are
  // shown as written. The option is the team text, and an empty one means no team.
  static std::shared_ptr<GameUserData> Player(std::string id, std::string option = {}) {
    auto user = std::make_shared<GameUserData>(std::move(id), "Rin[ff0000]", "C001_C1");
    user->userLevel = 23;
    user->league = 7;
    user->option = std::move(option);
    return user;
  }
  static std::string MyId() { return WebServer::Instance()->UserID(); }

  // Unless told otherwise, the popup opens as from the championship's top 100 and with the normal
  // team. The wait lets the opening finish before the nodes are read.
  void Open(const std::shared_ptr<GameUserData>& user, RecordType type = RecordType::TOP100_CHAMPIONSHIP,
            bool isThema = false) {
    UIPopupUserProfile::Instance()->Open(user, isThema, type);
    driver->Wait(0.6f);
  }

  static float XOf(std::string_view node) { return FindVisible(node).at(0)->LocalPosition().x; }
  static Color ColorOf(std::string_view node) { return Find<Widget>(node)->color; }

  // Takes the records from the popup's data and not from the labels, so the drawn rows are checked
  // on their own.
  static std::vector<std::pair<std::string, std::string>> Records() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const UIProfilePlayRecordData& row : UIPopupUserProfile::Instance()->PlayRecords()) {
      rows.emplace_back(row.text, row.value);
    }
    return rows;
  }
};

TEST_F(UserProfile, TheTeamFillsItsPlacesByLetterAndLeavesTheOthersEmpty) {
  // Entries are parted by commas, with an id, a level and an awakening count in each. C002_C1 and
  // P003_C1 go to the places of their first letters. X001 starts with a letter that has no place,
  // and the last entry has no id, so both are passed over and two of the four places stay empty.
  Open(Player("100", "C002_C1:12:3,X001:9:9,P003_C1:5:0,:7:1"));
  EXPECT_EQ(TextOf("slotLevels"), "Lv.12");
  EXPECT_TRUE(Shows("slotFaces"));
  EXPECT_EQ(FindVisible("slotFaces").size(), 2u);
  EXPECT_EQ(FindVisible("slotDefaults").size(), 2u);
  // The second member's awakening count is 0, which draws no mark.
  EXPECT_EQ(FindVisible("slotAwakens").size(), 1u);
  EXPECT_EQ(TextOf("slotAwakenCounts"), "3");
  // Hidden labels are left out of the result, so the pet's level comes second here although its
  // place is the last of the four.
  EXPECT_EQ(FindVisible("slotLevels").at(1)->GetComponent<Label>()->Text(), "Lv.5");

  // The pet's place names it; an empty place says nothing.
  Play("tap slotButtons[3]");
  Play("until UIPopupTooltip\n wait 0.3");
  EXPECT_THAT(TextOf("UIPopupTooltip/lblTooltip"), testing::StartsWith("Lv.5 "));
  // The tooltip goes away by itself after some seconds. It has to be gone before the next tap, or
  // the check that an empty place opens none would find this one.
  Play("wait 5.2\n gone UIPopupTooltip");
  Play("tap slotButtons[2]\n wait 0.3");
  EXPECT_FALSE(Shows("UIPopupTooltip"));

  // A name another player wrote is shown as written, never as colour mark-up.
  EXPECT_EQ(Find<Label>("UIPopupUserProfile/lblName")->PlainText(), "Rin[ff0000]");

  // The next player leaves nothing of this one behind.
  Open(Player("101"));
  EXPECT_FALSE(Shows("slotFaces"));
  EXPECT_EQ(FindVisible("slotDefaults").size(), 4u);

  // A later entry for a place replaces the earlier one whole, so no awakening mark of the first stays.
  Open(Player("102", "C002_C1:12:3,C004_C1:4"));
  // The second entry has no third part, which counts as no awakening.
  EXPECT_EQ(TextOf("slotLevels"), "Lv.4");
  EXPECT_TRUE(FindVisible("slotAwakens").empty());
}

TEST_F(UserProfile, OwnProfileIsWideButFromTheSeasonListItIsShownAsAnothers) {
  // Both openings below use the player's own id, so the id alone cannot decide which layout is
  // drawn.
  auto me = Player(MyId(), "C001_C1:3:0");
  me->extension.Add("BSTSCR_S1", "5000");
  me->extension.Add("BSTSTG_S1", "4");
  // The season list shows the season's team.
  auto seasons = std::vector<P_BeforeSeasnoData>{{.season = "S1", .bestScore = 5000, .termOptions = "R002_C1:8:1"}};
  // This entry has no option text of its own. The level 8 expected below can only come from
  // termOptions, while the own team above is at level 3.
  const auto seasonEntry =
      std::make_shared<GameUserData>(MyId(), P_LeagueData{.nickname = "Rin", .ext = me->extension}, seasons);

  Open(me);
  EXPECT_TRUE(Shows("objMyBackground"));
  EXPECT_TRUE(Shows("btnChangeNickname"));
  EXPECT_TRUE(Shows("objBonusDetails"));
  // The wide layout moves the player's details to the left and the close button to the right,
  // which makes room for the bonus details; the season view below has them closer together.
  EXPECT_EQ(XOf("objUserInfo"), -531);
  EXPECT_EQ(XOf("UIPopupUserProfile/btnClose"), 488);
  EXPECT_EQ(ColorOf("sprFaceFrame"), Util::HexToColor("FDC62EFF"));
  EXPECT_FALSE(Shows("btnAddFriendBig"));

  Open(seasonEntry, RecordType::TOP100_CHAMPIONSHIP_SEASON);
  EXPECT_TRUE(Shows("objOtherBackground"));
  EXPECT_FALSE(Shows("objMyBackground"));
  EXPECT_FALSE(Shows("btnChangeNickname"));
  EXPECT_FALSE(Shows("objBonusDetails"));
  EXPECT_EQ(XOf("objUserInfo"), -287);
  EXPECT_EQ(XOf("objPlayRecord"), 235);
  EXPECT_EQ(XOf("UIPopupUserProfile/btnClose"), 246);
  EXPECT_EQ(ColorOf("sprFaceFrame"), Util::HexToColor("50c3d8"));
  EXPECT_EQ(TextOf("slotLevels"), "Lv.8");
  EXPECT_TRUE(Shows("btnAddFriendBig"));
}

TEST_F(UserProfile, PlayRecordsShowEachSeasonsBestAndReadAnAbsentCounterAsZero) {
  auto user = Player("100");
  user->extension.Add("BSTSCR_S1", "1234567");
  user->extension.Add("BSTSTG_S1", "6");
  // Season 2 has a stage of 0 and no score, so it gives no rows, and the records go from season 1
  // straight to season 3.
  user->extension.Add("BSTSTG_S2", "0");
  user->extension.Add("BSTSCR_S3", "900");
  user->extension.Add("BSTSTG_S3", "2");
  user->extension.Add("MAXCOMBO", "88");
  // A counter is written out as it stands, so this one reads "x total" rather than 0.
  user->extension.Add("GDWON", "x");
  user->maximumSeason = 3;
  Open(user);
  EXPECT_THAT(Records(),
              ElementsAre(Pair("Championship races", "0 total"), Pair("Best score, season 1", "1,234,567"),
                          Pair("Furthest stage, season 1", "6 reached"), Pair("Best score, season 3", "900"),
                          Pair("Furthest stage, season 3", "2 reached"), Pair("Longest combo", "88 in a row"),
                          Pair("Most rescues in a run", "0 total"), Pair("Guild battles", "0 total"),
                          Pair("Guild battles won", "x total"), Pair("Bosses beaten", "0 total")));
  // Six counters are listed whether or not the player has them, and seasons 1 and 3 add two rows
  // each, which makes ten.
  EXPECT_EQ(FindVisible("uiPlayRecords").size(), 10u);
  // Rows stand 28 apart going down, so the fourth is at -84.
  EXPECT_EQ(FindVisible("uiPlayRecords").at(3)->LocalPosition().y, -28 * 3);

  Open(Player("101"));
  // With no season records just the six counters remain, and the four extra rows of the player
  // before must be hidden.
  EXPECT_EQ(FindVisible("uiPlayRecords").size(), 6u);
}

TEST_F(UserProfile, ThemaProfileShowsTheMarkAndTheThemaTeam) {
  auto user = Player("100", "C001_C1:3:0");
  // The two teams differ in level, 3 against 30, so the level label tells which of them was drawn.
  user->themaOption = "C004_C1:30:2";
  Open(user, RecordType::TOP100_CHAMPIONSHIP, true);
  EXPECT_TRUE(Shows("sprThemaRun"));
  EXPECT_FALSE(Shows("sprLeague"));
  EXPECT_EQ(TextOf("slotLevels"), "Lv.30");
  Open(user);
  EXPECT_FALSE(Shows("sprThemaRun"));
  EXPECT_EQ(TextOf("slotLevels"), "Lv.3");
}

TEST_F(UserProfile, TopHundredPlayersWearTheFrameEffect) {
  // The player opened below is a new object with the same id, so the popup has to find players in
  // this list by id.
  GameData::Get().top100ChampionshipUserDatas = {Player("7")};
  Open(Player("7"));
  EXPECT_TRUE(Shows("uiEffectTop100"));
  EXPECT_FALSE(Shows("sprFaceFrame"));
  Open(Player("8"));
  EXPECT_FALSE(Shows("uiEffectTop100"));
  EXPECT_TRUE(Shows("sprFaceFrame"));
}

// Guild members and friends: which buttons show, and where the friend button stands beside them.
TEST_F(UserProfile, GuildAndFriendButtonsFollowTheGuildAndTheGrades) {
  GameData& data = GameData::Get();
  const auto member = [](const std::string& id, const char* grade) {
    return std::make_shared<GuildMemberData>(id, P_GuildMemberData{.grade = grade});
  };
  // Changes the user that it is given and hands the same one back, so the call can stand inside
  // the table of cases.
  const auto inGuild = [](std::shared_ptr<GameUserData> user, const char* grade) {
    user->extension.Add("GDID", "G1");
    user->extension.Add("GDNAME", "Racers[-]");
    user->extension.Add("GDGRADE", grade);
    return user;
  };
  // The guild's id is the one that inGuild writes, and its member list holds both the player and
  // 100. The first case needs both to count as members of one guild.
  data.guildData = std::make_shared<GuildData>(P_GuildInfoData{.guildId = "G1"});
  data.guildData->guildMemberDatas = {member(MyId(), "REGULAR"), member("100", "REGULAR")};

  // isKick is expected of the expel button and the grade button alike, since these two show
  // together. friendX is where the named friend button should stand.
  struct Case {
    const char* name;
    std::shared_ptr<GameUserData> user;
    bool isKick, isInvite;
    const char* friendButton;
    float friendX;
  };
  auto friendOfMine = Player("300");
  // Added before the cases run, so that the third one finds a friend and offers to delete instead
  // of add.
  data.AddFriendData(friendOfMine);
  for (const Case& c :
       {Case{"same guild, same grade", inGuild(Player("100"), "REGULAR"), true, false, "btnAddFriendSmall", -163},
        Case{"no guild, not invited", Player("200"), false, true, "btnAddFriendSmall", -80},
        Case{"a friend, no guild", friendOfMine, false, true, "btnDeleteFriendSmall", -80}}) {
    Open(c.user);
    EXPECT_EQ(Shows("btnGuildKick"), c.isKick) << c.name;
    EXPECT_EQ(Shows("btnGuildChangeGrade"), c.isKick) << c.name;
    EXPECT_EQ(Shows("btnGuildInvite"), c.isInvite) << c.name;
    // Next to the two guild buttons the friend button stands at -163, and next to the single
    // invite button at -80.
    EXPECT_EQ(XOf(c.friendButton), c.friendX) << c.name;
  }
  // An equal grade may not be expelled: both buttons are drawn disabled.
  Open(inGuild(Player("100"), "REGULAR"));
  EXPECT_EQ(ColorOf("sprGuildKick"), Util::HexToColor("BABCC2"));
  EXPECT_EQ(ColorOf("lblGuildChangeGrade"), Util::HexToColor("A3A6AE"));
  EXPECT_EQ(TextOf("lblGuild"), "Racers[-] / Member");

  // A full guild takes no one more, whatever invitations are left.
  data.guildInviteCount = 5;
  // The count rises with each member pushed, which ends the loop. It also serves as the new
  // member's id, so the added ones differ from one another.
  while (data.guildData->GetGuildMemberCount() < GuildData::MAX_GUILD_MEMBER_COUNT) {
    data.guildData->guildMemberDatas.push_back(
        member(std::to_string(data.guildData->GetGuildMemberCount()), "REGULAR"));
  }
  Open(Player("200"));
  Play("tap btnGuildInvite\n expect UISystemPopup/lblText Your guild is full: no one more can join.");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  // The refusal comes before anything is spent, so all five invitations are still there.
  EXPECT_EQ(data.guildInviteCount, 5);

  // With no guild of its own nobody invites; a friend count at the limit adds nobody.
  data.guildData = nullptr;
  Open(Player("200"));
  EXPECT_FALSE(Shows("btnGuildInvite"));
  EXPECT_TRUE(Shows("btnAddFriendBig"));
  // One friend was added above, so a limit of 1 is already reached. It is set after the popup
  // opened, so the tap itself has to check it.
  data.maxFriendCount = 1;
  Play("tap btnAddFriendBig\n expect UISystemPopup/lblText You already have 1 friends, the most you can have.");
}

TEST_F(UserProfile, ValuesAreWrittenByTheirGroupsFormat) {
  using Bonus = UIContentUserProfileScoreBonus;
  // A float holds 12.25 exactly, so this is a true tie, and it goes up to 12.3; rounding to the
  // even digit would give 12.2. A whole number, as in the next line, gets no decimals.
  EXPECT_EQ(Bonus::GetScoreBonusValueStr(UIProfileScoreBonusData::PERCENTAGE, 12.25f), "+12.3%");
  EXPECT_EQ(Bonus::GetScoreBonusValueStr(UIProfileScoreBonusData::PERCENTAGE, 4), "+4%");
  EXPECT_EQ(Bonus::GetScoreBonusValueStr(UIProfileScoreBonusData::MULTIPLY, 2), "+2 times");
  EXPECT_EQ(Bonus::GetScoreBonusValueStr(UIProfileScoreBonusData::ADD, 149.5f), "+150");
  // A value below zero is written as +0, never with a minus sign.
  EXPECT_EQ(Bonus::GetScoreBonusValueStr(UIProfileScoreBonusData::ADD, -0.7f), "+0");
  // 7 is none of the formats, which gives an empty text and no error.
  EXPECT_EQ(Bonus::GetScoreBonusValueStr(7, 3), "");
}

TEST_F(UserProfile, AGroupUnfoldsInAThirdOfASecondAndIgnoresTapsMeanwhile) {
  Open(Player(MyId()));
  // The group is looked for among inactive nodes too, because it may be hidden until it is set
  // active below.
  const Ref<UIContentUserProfileScoreBonusGroup> group =
      FindVisible("UIPopupUserProfile")
          .at(0)
          ->GetComponentInChildren<UIContentUserProfileScoreBonusGroup>(Search::IncludeInactive);
  ASSERT_TRUE(group);
  group->SetActive(true);
  using Row = UIProfileScoreBonusData;
  // The sources are 2, 3 while riding, 0 and 1.5. Without the ride they add up to 3.5, and with it
  // to 6.5, the two totals expected below.
  group->Init("POPUP_PROFILE_BONUS_GROUP_NAME_GROUP_SCORE_BONUS",
              {Row("SCORE_BONUS", "RANK_BONUS", 2, Row::PERCENTAGE, {}),
               Row("SCORE_BONUS_WHILE_RIDE", "RIDE_COSTUME", 3, Row::PERCENTAGE, {}),
               Row("SCORE_BONUS", "CHAR_COSTUME", 0, Row::PERCENTAGE, {}),
               Row("SCORE_BONUS", "PET_COSTUME", 1.5f, Row::PERCENTAGE, {})});
  driver->Wait(0.1f);
  // SizeY is the full height, known while the group is still folded; CurrentHeight is what is
  // drawn now, and folded that is the bar's 45.
  EXPECT_EQ(group->SizeY(), 145);
  EXPECT_EQ(group->CurrentHeight(), 45);
  EXPECT_TRUE(group->IsFolded());
  // The while-ride source counts only with the ride on.
  const Ref<Label> value = group->GetNode().FindDescendant("lblScoreBonusGroupValue")->GetComponent<Label>();
  EXPECT_EQ(value->Text(), "+3.5%");
  EXPECT_EQ(value->color, Util::HexToColor("7E859AFF"));

  // The full name keeps the taps on this group's bar, as a short name could also match the bar of
  // another group.
  const std::string bar = group->GetNode().FindDescendant("tgFold")->FullName();
  driver->Tap(bar);
  driver->Wait(0.1f);
  // After 0.1 of about 0.33 seconds the height must lie strictly between folded and full.
  const float midway = group->CurrentHeight();
  EXPECT_GT(midway, 45);
  EXPECT_LT(midway, 145);
  // This tap comes while the group is still unfolding. Had it counted, the group would fold again
  // and not end at 145. With the 0.3 seconds after it, the unfolding has had 0.4 and is over.
  driver->Tap(bar);
  driver->Wait(0.3f);
  EXPECT_EQ(group->CurrentHeight(), 145);
  EXPECT_FALSE(group->IsFolded());
  EXPECT_FALSE(group->IsFolding());

  // The switch on the popup reaches the group without a new Init: the total takes in the 3 and its
  // colour changes.
  UIPopupUserProfile::Instance()->ToggleRide(true);
  EXPECT_EQ(value->Text(), "+6.5%");
  EXPECT_EQ(value->color, Util::HexToColor("ff6000"));

  // The group is at rest now, so the same tap is obeyed and folds it back to the bar.
  driver->Tap(bar);
  driver->Wait(0.4f);
  EXPECT_EQ(group->CurrentHeight(), 45);
  EXPECT_TRUE(group->IsFolded());
}

}  // namespace
}  // namespace tambrel
