// The guild panel, its info page, another guild's profile and the grade popup, drawn from guild records set by hand
// in a signed-in lobby.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "screens/lobby/lobby.h"
#include "screens/social/guild_member_order.h"
#include "screens/social/ui_content_guild_member.h"
#include "screens/social/ui_guild_info.h"
#include "screens/social/ui_guild_panel.h"
#include "screens/social/ui_popup_guild_grade.h"
#include "screens/social/ui_popup_guild_profile.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using SortingType = GuildMemberData::SortingType;
using SortingTypeAccumulate = GuildMemberData::SortingTypeAccumulate;
using GuildTabType = UIGuildPanel::GuildTabType;

// With TAMBREL_GUILD_SHOTS naming a folder, the screens are kept there at both widths, in the language that
// TAMBREL_GUILD_LANGUAGE names.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

// In seconds, the unit of the last visit. The server's time comes in milliseconds, so it is
// divided by 1000 before days are taken off.
constexpr int64_t kDay = 24 * 60 * 60;

// One row of a test's guild, with defaults that let a test name just what matters to it: {"R1"} is
// a regular member called Runner R1 with no experience. The name is built from the id, so the id
// has to stay declared before it.
struct Member {
  std::string id;
  const char* grade = "REGULAR";
  int64_t gxp = 0;
  int64_t weeklyGxp = 0;
  int64_t lastConnSec = 0;
  std::string name = "Runner " + id;
};

class GuildScreens : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  static GameData& Data() { return GameData::Get(); }
  static std::string MyId() { return WebServer::Instance()->UserID(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // Throws through at(0) when nothing visible matches, so a hidden label fails the test. Where a
  // name or description may hold colour codes, the tests read PlainText instead.
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static float YOf(std::string_view node) { return FindVisible(node).at(0)->LocalPosition().y; }

  // The info record carries no members. They are appended to the finished GuildData in the order
  // given, which lets tests reach them by index later. The weekly value of a member travels in the
  // record's seasonGxp. The guild's own weeklyGxp is fixed at 12,345 and isn't the sum of its
  // members'.
  static std::shared_ptr<GuildData> Guild(const std::vector<Member>& members, std::string id = "G7") {
    auto guild = std::make_shared<GuildData>(P_GuildInfoData{.guildId = std::move(id),
                                                             .guildName = "Fern Dash",
                                                             .guildDesc = "Run [ff0000]fast[-] with us",
                                                             .guildIcon = "B03",
                                                             .guildType = "OPEN",
                                                             .gxp = 5'000,
                                                             .weeklyGxp = 12'345,
                                                             .requireRank = 5});
    for (const Member& m : members) {
      guild->guildMemberDatas.push_back(
          std::make_shared<GuildMemberData>(m.id, P_GuildMemberData{.nickname = m.name,
                                                                    .picture = "C001",
                                                                    .rank = 12,
                                                                    .grade = m.grade,
                                                                    .gxp = m.gxp,
                                                                    .lastConnSec = m.lastConnSec,
                                                                    .seasonGxp = m.weeklyGxp}));
    }
    return guild;
  }

  // The lobby is put into its guild state first and the panel is opened on the tab after that. The
  // wait gives the page time to settle before positions and texts are read.
  void OpenPanel(GuildTabType tab = GuildTabType::GUILD_INFO) {
    const Ref<Lobby> lobby = Lobby::Instance();
    lobby->RefreshMenuState(Lobby::MenuState::Guild);
    lobby->GetUIGuildPanel()->Open(tab);
    Play("wait 0.3");
  }

  // The member list's shown rows, top first.
  static std::vector<Ref<Node>> ListRows() {
    std::vector<Ref<Node>> rows;
    // A recycling list can hold inactive children and nodes that aren't member rows, so both are
    // left out.
    for (const Ref<Node>& child : FindVisible("uiRecycleScroll").at(0)->Children()) {
      if (child->IsActiveInHierarchy() && child->GetComponent<UIContentGuildMember>()) rows.push_back(child);
    }
    // The children's order needn't match the screen, so the rows are sorted by height, greatest y
    // first. Without this the expected orders below would depend on how the list reuses its nodes.
    std::ranges::sort(rows, std::greater{}, [](const Ref<Node>& row) { return row->WorldPosition().y; });
    return rows;
  }

  // Each shown row's rank and name.
  static std::vector<std::string> Rows() {
    std::vector<std::string> shown;
    for (const Ref<Node>& row : ListRows()) {
      const auto label = [&row](const char* name) { return row->FindDescendant(name)->GetComponent<Label>(); };
      // A row reads like "2 Runner C", or "- Runner D" for a member without a place. The rank and
      // the name are compared together, so a right order with wrong ranks also fails.
      shown.push_back(label("lblRanking")->Text() + " " + label("lblUserName")->PlainText());
    }
    return shown;
  }

  static std::string PopupText() { return TextOf("UISystemPopup/lblText"); }
};

// ---- The panel and its info page

TEST_F(GuildScreens, TabsHangBelowTheChosenOneAndTheMissionTabCountsItsRewards) {
  auto guild = Guild({{MyId(), "MASTER"}});
  // Progress 5 of 5 makes the reward receivable, which is what the badge counts as 1.
  guild->guildMissionDatas.push_back(
      std::make_shared<MissionData>("GM_1", P_Mission{.missionType = "GM_RUN", .leftSec = 600, .prog = 5, .goal = 5}));
  Data().guildData = guild;
  OpenPanel();
  // The chosen tab stands at 245 and the next one 132 below it, while the remaining tabs follow at
  // steps of 100.
  for (const auto& [tab, y] : {std::pair{"tabGuildInfo", 245.f},
                               {"tabGuildMission", 113.f},
                               {"tabGuildFairy", 13.f},
                               {"tabGuildWeekly", -87.f}}) {
    EXPECT_EQ(YOf(tab), y) << tab;
  }
  EXPECT_EQ(TextOf("tabGuildMission/lblBadge"), "1");
  EXPECT_EQ(FindVisible("tabGuildMission/objBadge").at(0)->LocalPosition(), Vec3(-50, -40, 0));
  EXPECT_FALSE(Shows("tabGuildInfo/objBadge"));

  // Tapping the chosen tab again refreshes nothing: the period chosen on the page stays.
  Play("tap btnSortingAll\n wait 0.1\n tap tabGuildInfo\n wait 0.2");
  // A refresh would have put the period back to all time, so WEEK shows that the second tap did
  // nothing.
  EXPECT_EQ(Lobby::Instance()->uiGuildPanel->GetGuildInfo()->GetSortingMode(), SortingTypeAccumulate::WEEK);

  // With no mission left the count is 0, and the badge is hidden instead of showing a zero. The
  // lobby has to refresh its menu data before the tab shows this.
  guild->guildMissionDatas.clear();
  Lobby::Instance()->RefreshMenuDatas();
  Play("wait 0.1");
  EXPECT_FALSE(Shows("tabGuildMission/objBadge"));
}

// On a wider screen the tabs and the page each go a little of the way that the edges moved out, alike on both sides,
// so that neither hugs its edge and the room between them grows less than the margins outside them.
TEST_F(GuildScreens, OnAWiderScreenThePageAndTheTabsGoPartOfTheWayToTheirEdges) {
  Data().guildData = Guild({{MyId(), "MASTER"}});
  OpenPanel();
  // Gives two margins: from the screen's left edge to the tabs, and from the page to the right
  // edge. It is a lambda because the same measure is taken before and after the resize.
  const auto fromEdges = [] {
    const Node* panel = &Lobby::Instance()->GetUIGuildPanel()->GetNode();
    // Adds up local x from the node up to the panel, which gives the position in the panel's own
    // coordinates. This counts offsets alone, so it holds as long as no parent in between is
    // scaled or rotated.
    const auto inPanel = [panel](std::string_view name) {
      float x = 0;
      for (Ref<Node> node = FindVisible(name).at(0); node && node.Get() != panel; node = node->Parent()) {
        x += node->LocalPosition().x;
      }
      return x;
    };
    const Rect screen = UiRoot::Area(ScreenArea::Screen);
    return std::pair{inPanel("tabGuildInfo") - screen.min.x, screen.max.x - inPanel("UIGuildInfo")};
  };
  const auto narrow = fromEdges();
  driver->Resize({1560, 720});
  Play("wait 0.1");
  // Makes sure that the resize really moved the edge by more than 100, since otherwise the
  // comparisons below would say little.
  ASSERT_GT(UiRoot::Area(ScreenArea::Screen).max.x, UiRoot::kWidth / 2 + 100);
  const auto wide = fromEdges();
  // How far one edge moved out. The screen as a whole grew by twice this.
  const float widenedBy = UiRoot::Area(ScreenArea::Screen).max.x - UiRoot::kWidth / 2;
  EXPECT_GT(wide.first, narrow.first + 1);
  EXPECT_NEAR(wide.first - narrow.first, wide.second - narrow.second, 1);
  EXPECT_LT(wide.first - narrow.first, widenedBy);
  const float marginGrowth = wide.first - narrow.first;
  // What the margins don't take of the new width goes to the gap between tabs and page. If each
  // edge moves 100 and each margin grows 80, the gap grows 200 - 80 - 80 = 40, which is less than
  // 80 and passes. With margins of 60 the gap would also grow 80 and fail.
  const float gapGrowth = 2 * widenedBy - marginGrowth - (wide.second - narrow.second);
  EXPECT_LT(gapGrowth, marginGrowth);
  driver->Resize(options.size);
}

TEST_F(GuildScreens, TheInfoPageRanksTiesAlikeAndEveryRefreshReturnsToExperienceOverAllTime) {
  // Ties go to the higher grade, then to the greater id.
  Data().guildData = Guild({{"M1", "MASTER", 100, 500},
                            {MyId(), "REGULAR", 900, 300},
                            {"S1", "SUBMASTER", 200, 300},
                            {"R9", "REGULAR", 300, 100}});
  OpenPanel();
  // All-time values are 900, 300, 200 and 100, with no tie. The player's own row is pinned apart
  // from the list and repeats the same rank.
  EXPECT_THAT(Rows(), ElementsAre("1 Runner " + MyId(), "2 Runner R9", "3 Runner S1", "4 Runner M1"));
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblRanking"), "1");
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblAsset"), "900");

  // The shown period button names the period in force; tapping it switches to the other.
  EXPECT_TRUE(Shows("btnSortingAll"));
  EXPECT_FALSE(Shows("btnSortingWeek"));
  Play("tap btnSortingAll\n wait 0.1");
  // Weekly values are 500, 300, 300 and 100. The two with 300 share second place, the vice-master
  // standing first by grade, and the next rank is 4 because three members are ahead.
  EXPECT_THAT(Rows(), ElementsAre("1 Runner M1", "2 Runner S1", "2 Runner " + MyId(), "4 Runner R9"));
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblRanking"), "2");
  EXPECT_TRUE(Shows("btnSortingWeek"));

  // A new value keeps the period; nobody has given guild gold, so nobody has a place.
  Play("tap btnSortingGuildGold\n wait 0.1");
  const Ref<UIGuildInfo> page = Lobby::Instance()->uiGuildPanel->GetGuildInfo();
  EXPECT_EQ(page->GetSortingMode(), SortingTypeAccumulate::WEEK);
  EXPECT_EQ(FindVisible("uiRecycleScroll/sprAsset").at(0)->GetComponent<Image>()->SpriteName(), "Icon_Guild_Gold");
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblRanking"), "-");
  // Grey marks the values that aren't in force, so after the tap experience is grey and guild gold
  // isn't.
  EXPECT_TRUE(FindVisible("sprSortingGXP").at(0)->GetComponent<Image>()->IsGrey());
  EXPECT_FALSE(FindVisible("sprSortingGuildGold").at(0)->GetComponent<Image>()->IsGrey());

  // Both choices made above, guild gold and the weekly period, are undone by one refresh.
  Lobby::Instance()->RefreshMenuDatas();
  Play("wait 0.1");
  EXPECT_EQ(page->GetSortingType(), SortingType::GXP);
  EXPECT_EQ(page->GetSortingMode(), SortingTypeAccumulate::ALL);
  EXPECT_EQ(TextOf("uiGuildMember_Me/lblRanking"), "1");
}

TEST_F(GuildScreens, TheInfoPageShowsTheGuildAsWrittenAndTheSettingsOnlyToItsOfficers) {
  // The master's name holds a colour code on purpose, as does the description that Guild sets.
  // Both are expected back as typed, brackets included.
  Data().guildData = Guild({{"M1", "MASTER", 0, 0, 0, "Quick[00ff00]"}, {MyId(), "REGULAR"}});
  OpenPanel();
  EXPECT_EQ(TextOf("lblGuildName"), "Fern Dash");
  EXPECT_EQ(FindVisible("lblGuildDesc").at(0)->GetComponent<Label>()->PlainText(), "Run [ff0000]fast[-] with us");
  EXPECT_EQ(FindVisible("lblGuildMasterUserName").at(0)->GetComponent<Label>()->PlainText(), "Quick[00ff00]");
  // Guild fills no member count in the info record, so the 2 has to come from the two members in
  // the list.
  EXPECT_EQ(TextOf("lblGuildMemberCount"), "2 / 30");
  EXPECT_EQ(TextOf("lblWeeklyGXP"), "12,345");
  EXPECT_EQ(TextOf("lblRequireLevel"), "5");
  EXPECT_EQ(TextOf("lblGuildID"), "G7");
  EXPECT_FALSE(Shows("btnGuildSetting"));

  // Index 1 is the player, since Guild keeps the order given. The grade is changed in place, so
  // the button appears after the refresh, without a new guild.
  Data().guildData->guildMemberDatas[1]->grade = GuildMemberData::GUILD_GRADE_SUBMASTER;
  Lobby::Instance()->RefreshMenuDatas();
  Play("wait 0.1");
  EXPECT_TRUE(Shows("btnGuildSetting"));
}

TEST_F(GuildScreens, AMasterMayLeaveOnlyWhenAlone) {
  Data().guildData = Guild({{MyId(), "MASTER"}, {"R1"}});
  OpenPanel();
  Play("tap btnGuildLeave\n until UISystemPopup");
  // Compared through the text key, so the test doesn't depend on the wording.
  EXPECT_EQ(PopupText(), TextDataManager::GetText("POPUP_GUILD_PROFILE_CANT_LEAVE_GUILD_MASTER"));
  // A refusal has nothing to decide, so the popup offers just its OK button.
  EXPECT_FALSE(Shows("UISystemPopup/btnCancel"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_TRUE(Data().guildData);

  // Takes away R1, who was added last, and leaves the master alone. No refresh follows, so the
  // next tap has to look at the guild as it is now.
  Data().guildData->guildMemberDatas.pop_back();
  // Alone, the master may leave, after the question that every member is asked.
  Play("tap btnGuildLeave\n expect UISystemPopup/lblText " + TextDataManager::GetText("POPUP_GUILD_PROFILE_ASK_LEAVE"));
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup");
  // Cancelling the question leaves the player on the guild screen.
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Guild);
}

// ---- Another guild's profile

TEST_F(GuildScreens, TheJoinButtonNeedsRoomAndAnInvitationOrAnOpenGuildAtTheLevel) {
  struct Case {
    const char* name;
    int members;
    const char* joinType;
    int level;
    bool isInvited, inAGuild, shows;
  };
  // The guild asks for level 5, so 5 passes and 4 fails. An invitation gets past the level and a
  // closed guild, but not past 30 members or a guild of one's own. The case with 29 members is the
  // last size that still has room.
  for (const Case& c :
       {Case{"open, level reached", 3, "OPEN", 5, false, false, true},
        Case{"open, level not reached", 3, "OPEN", 4, false, false, false},
        Case{"open, level not reached, invited", 3, "OPEN", 4, true, false, true},
        Case{"closed", 3, "CLOSE", 30, false, false, false}, Case{"closed, invited", 3, "CLOSE", 30, true, false, true},
        Case{"full, invited", 30, "OPEN", 30, true, false, false},
        Case{"29 members", 29, "OPEN", 30, false, false, true},
        Case{"already in a guild", 3, "OPEN", 30, true, true, false}}) {
    std::vector<Member> members;
    for (int i = 0; i < c.members; ++i) members.push_back({"P" + std::to_string(i)});
    auto guild = Guild(members, "G9");
    // Guild always builds an open guild, so the type under test is set afterwards.
    guild->joinType = GuildData::GetJoinType(c.joinType);
    Data().level = c.level;
    Data().guildData = c.inAGuild ? Guild({{MyId(), "MASTER"}}) : nullptr;
    UIPopupGuildProfile::Instance()->Open(guild, c.isInvited);
    Play("wait 0.3");
    EXPECT_EQ(Shows("btnJoinGuild"), c.shows) << c.name;
    // The popup is closed between cases, so a button left from the previous guild can't be taken
    // for this one's.
    Play("key back\n gone UIPopupGuildProfile");
  }
}

TEST_F(GuildScreens, TheProfileRanksEqualValuesAlikeAndTheNextValueNext) {
  Data().guildData = nullptr;
  auto guild = Guild(
      {{"A", "REGULAR", 500, 0}, {"B", "MASTER", 500, 30}, {"C", "REGULAR", 300, 30}, {"D", "REGULAR", 0, 10}}, "G9");
  UIPopupGuildProfile::Instance()->Open(guild, false);
  Play("wait 0.3");
  // A and B tie at 500 and share first place, with B on top by grade. C is second, not third,
  // unlike on the info page, where a tie uses up the places after it. D has nothing and gets a
  // dash.
  EXPECT_THAT(Rows(), ElementsAre("1 Runner B", "1 Runner A", "2 Runner C", "- Runner D"));
  const Ref<Label> top = FindVisible("uiRecycleScroll/lblRanking").at(0)->GetComponent<Label>();
  EXPECT_EQ(top->fontSize, 30);
  Play("tap btnSortingAll\n wait 0.1");
  // By the week B and C have 30, D has 10 and A has none, so A drops from first place to the
  // bottom without a rank.
  EXPECT_THAT(Rows(), ElementsAre("1 Runner B", "1 Runner C", "2 Runner D", "- Runner A"));
  Play("tap btnSortingWeek\n wait 0.1");
  EXPECT_THAT(Rows(), ElementsAre("1 Runner B", "1 Runner A", "2 Runner C", "- Runner D"));
}

TEST_F(GuildScreens, MemberRowsShowWhoLeftAndTheLastVisitInDaysUpToAMonth) {
  Data().guildData = nullptr;
  // Experience falls from A to E, so the row numbers used below match the order of the members
  // here.
  auto guild = Guild(
      {{"A", "MASTER", 900}, {"B", "REGULAR", 800}, {"C", "REGULAR", 700}, {"D", "QUIT", 600}, {"E", "REGULAR", 500}},
      "G9");
  guild->guildMemberDatas[0]->lastConnectSec = Data().GetServerTimeMS() / 1000 - 60;
  // The spare minute keeps the age just past the whole day: 30 days and a minute count as 30, the
  // last value still shown in days, and 31 days and a minute go over a month.
  guild->guildMemberDatas[1]->lastConnectSec = Data().GetServerTimeMS() / 1000 - 30 * kDay - 60;
  guild->guildMemberDatas[2]->lastConnectSec = Data().GetServerTimeMS() / 1000 - 31 * kDay - 60;
  UIPopupGuildProfile::Instance()->Open(guild, false);
  Play("wait 0.3");
  const std::vector<Ref<Node>> rows = ListRows();
  // A hidden node can't be found with FindVisible. Searching below the row and then asking whether
  // the node is active tells a hidden one from a shown one.
  const auto shows = [&rows](int row, const char* node) {
    return rows.at(row)->FindDescendant(node)->IsActiveInHierarchy();
  };
  const auto text = [&rows](int row, const char* node) {
    return rows.at(row)->FindDescendant(node)->GetComponent<Label>()->Text();
  };
  EXPECT_EQ(text(0, "lblAgoTime"), TextDataManager::GetText("UI_GUILD_MEMBER_TODAY"));
  EXPECT_TRUE(shows(0, "sprMaster"));
  EXPECT_EQ(text(0, "lblGuildGrade"), TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_3"));
  EXPECT_EQ(text(1, "lblAgoTime"), "30d ago");
  EXPECT_FALSE(shows(1, "sprMaster"));
  EXPECT_EQ(text(2, "lblAgoTime"), "Over a month ago");
  // A member who quit keeps a row by experience, but the name gives way to a fixed text, and the
  // level, face and last visit are gone.
  EXPECT_EQ(text(3, "lblUserName"), TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_QUIT"));
  EXPECT_EQ(text(3, "lblLevel"), "");
  EXPECT_FALSE(shows(3, "uiFace"));
  EXPECT_FALSE(shows(3, "objAgoTime"));
  EXPECT_EQ(text(4, "lblLevel"), "Rank.12");
  // The name follows the rank, 7 after it.
  const Ref<Label> level = rows[4]->FindDescendant("lblLevel")->GetComponent<Label>();
  EXPECT_EQ(rows[4]->FindDescendant("lblUserName")->LocalPosition().x,
            level->GetNode().LocalPosition().x + level->Width() + 7);
}

// ---- The grade popup

TEST_F(GuildScreens, AMemberGivesOnlyTheGradesBelowTheirOwnAndAMasterAnyOfThem) {
  struct Case {
    const char* grade;
    std::vector<bool> selectable;  // Master first.
  };
  const auto target = std::make_shared<GameUserData>("R1", "Target", "C001");
  // The rows run from master down to the lowest grade. A vice-master can't give their own grade or
  // the one above it, a master can even give away the master's role, and a regular member can give
  // none.
  for (const Case& c : {Case{"MASTER", {true, true, true, true}}, Case{"SUBMASTER", {false, false, true, true}},
                        Case{"REGULAR", {false, false, false, false}}}) {
    // The guild has to be stored before the popup opens, because the player's grade and the
    // target's are both looked up in it.
    Data().guildData = Guild({{MyId(), c.grade}, {"R1", "ASSOCIATE"}});
    UIPopupGuildGrade::Instance()->Open(target);
    Play("wait 0.4");
    std::vector<bool> selectable;
    for (const Ref<Node>& row : FindVisible("uiGuildGrades")) {
      selectable.push_back(row->FindDescendant("btnSelect")->IsActiveInHierarchy());
    }
    EXPECT_THAT(selectable, ElementsAreArray(c.selectable)) << c.grade;
    // The member's own grade is ticked.
    EXPECT_EQ(FindVisible("uiGuildGrades/check").size(), 1u) << c.grade;
    // The grade hasn't been changed, so confirming closes the popup without a question.
    Play("tap btnConfirm\n gone UIPopupGuildGrade");
  }

  // Someone outside the guild has no grade to change.
  UIPopupGuildGrade::Instance()->Open(std::make_shared<GameUserData>("X1", "Stranger", "C001"));
  Play("wait 0.3");
  EXPECT_FALSE(Shows("UIPopupGuildGrade"));
}

TEST_F(GuildScreens, AChangedGradeIsAskedAboutAndTheMastersRoleMostOfAll) {
  Data().guildData = Guild({{MyId(), "MASTER"}, {"R1", "REGULAR"}});
  UIPopupGuildGrade::Instance()->Open(std::make_shared<GameUserData>("R1", "Target", "C001"));
  // Indices in the script count from 1, with the master first, so [2] is the vice-master's row and
  // [1] the master's.
  Play("wait 0.4\n tap uiGuildGrades[2]/btnSelect\n wait 0.1");
  EXPECT_EQ(UIPopupGuildGrade::Instance()->GetSelectedGrade(), GuildMemberData::GUILD_GRADE_SUBMASTER);
  Play("tap btnConfirm\n expect UISystemPopup/lblText " + TextDataManager::GetText("POPUP_GUILD_GRADE_CHANGE_CONFIRM"));
  // Cancelling the question returns to the grade popup, which is still open, so another grade can
  // be picked straight away.
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup\n tap uiGuildGrades[1]/btnSelect\n wait 0.1");
  Play("tap btnConfirm\n until UISystemPopup");
  EXPECT_EQ(PopupText(), TextDataManager::GetText("POPUP_GUILD_GRADE_CHANGE_MASTER"));
  // The choice still differs from the member's grade at this point, so even leaving the popup asks
  // first. OK then closes both the question and the popup.
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup\n tap btnCancel\n expect UISystemPopup/lblText " +
       TextDataManager::GetText("POPUP_GUILD_GRADE_CHANGE_CANCEL"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n gone UIPopupGuildGrade");
}

// Every screen, for judging: kept only when TAMBREL_GUILD_SHOTS names a folder.
TEST_F(GuildScreens, ScreensForJudging) {
  kGuildShots.UseLanguage();
  const int64_t now = Data().GetServerTimeMS() / 1000;
  // The visits spread from a minute to 40 days ago, and one member has quit, so one picture holds
  // the day texts, the month text and the row of a member who left.
  std::vector<Member> members{{MyId(), "SUBMASTER", 4'200, 600, now - 60, "Pippa"},
                              {"M1", "MASTER", 12'800, 900, now - 3 * kDay, "Bramblefoot"},
                              {"S2", "SUBMASTER", 7'400, 600, now - kDay, "Quickfern"},
                              {"R3", "REGULAR", 3'100, 250, now - 40 * kDay, "Tumbleton"},
                              {"R4", "REGULAR", 950, 0, now - 12 * kDay, "Marigold Rush"},
                              {"A5", "ASSOCIATE", 0, 0, now - 2 * kDay, "Nimbly"},
                              {"Q6", "QUIT", 300, 0, 0, "Gone"}};
  Data().guildData = Guild(members);
  OpenPanel();
  kGuildShots.Take(*driver, "guild_info");
  // Leaves the guild screen before the player's guild is taken away below.
  Lobby::Instance()->RefreshMenuState(Lobby::MenuState::Lobby);

  auto other = Guild(members, "G21");
  other->guildName = "Skyward Hop";
  // No guild of one's own, an invitation and room among the members let the join button appear in
  // the picture.
  Data().guildData = nullptr;
  Data().level = 20;
  UIPopupGuildProfile::Instance()->Open(other, true);
  Play("wait 0.5");
  kGuildShots.Take(*driver, "guild_profile");
  Play("key back\n gone UIPopupGuildProfile");

  // The grade popup doesn't open for someone outside the player's guild, so the guild with R3 in
  // it is put back first.
  Data().guildData = Guild(members);
  UIPopupGuildGrade::Instance()->Open(std::make_shared<GameUserData>("R3", "Tumbleton", "C001"));
  Play("wait 0.5");
  kGuildShots.Take(*driver, "guild_grade");
}

TEST(GuildMemberOrder, CompetitionAndDenseRanksFollowTheSortedValues) {
  GuildMemberList members;
  for (const auto& [id, gxp] : {std::pair{"A", 300}, {"B", 500}, {"C", 100}, {"D", 300}}) {
    members.push_back(std::make_shared<GuildMemberData>(id, P_GuildMemberData{.gxp = gxp}));
  }
  // Sorts the list in place. The ranks are taken afterwards, as the dense rank goes by a position
  // in the sorted list.
  SortGuildMembers(members, SortingType::GXP, SortingTypeAccumulate::ALL);
  std::vector<std::string> order;
  std::vector<int> competition, dense;
  for (int i = 0; i < std::ssize(members); ++i) {
    order.push_back(members[i]->userID);
    competition.push_back(GetCompetitionRank(members, *members[i], SortingType::GXP, SortingTypeAccumulate::ALL));
    dense.push_back(GetDenseRank(members, i, SortingType::GXP, SortingTypeAccumulate::ALL));
  }
  // A and D tie at 300 with the same grade, so the greater id, D, comes first.
  EXPECT_THAT(order, ElementsAre("B", "D", "A", "C"));
  // After the tie at 300, the member with 100 is fourth by competition rank, with three members
  // ahead, and third by dense rank, with two larger values ahead.
  EXPECT_THAT(competition, ElementsAre(1, 2, 2, 4));
  EXPECT_THAT(dense, ElementsAre(1, 2, 2, 3));
}

}  // namespace
}  // namespace tambrel
