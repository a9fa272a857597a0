// The friends popup, the running partner's popups and the top 100, against the local server.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/message_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/platform/temporary_folder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "records/tables/account_rows.h"
#include "screens/social/ui_popup_friend.h"
#include "screens/social/ui_popup_running_partner.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr WidthShots kFriendsShots{"TAMBREL_FRIENDS_SHOTS", "TAMBREL_FRIENDS_LANGUAGE"};

class Friends : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  // Starts the game again with the account set up so, as the server finds it at the sign-in.
  void SignInAgainWith(const std::string& settings) {
    Launch();
    Play("account " + settings);
    SignIn();
    Play("until UILobby\n gone cover");
  }

  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  static std::shared_ptr<GameUserData> Player(const std::string& id, int64_t score, int level = 10) {
    auto user = std::make_shared<GameUserData>(id, "Runner " + id, "C001");
    user->score = score;
    user->userLevel = level;
    user->league = 1;
    return user;
  }

  // Puts these players, and no others, among the friends.
  static void SetFriends(const std::vector<std::shared_ptr<GameUserData>>& friends) {
    Data().myFriendsDic.clear();
    for (const auto& user : friends) Data().AddFriendData(user);
  }

  void OpenFriends(std::string_view tab = "tgFriendList") {
    // The menu stays open under the popup.
    if (!Shows("UIPopupMenu")) Play("tap btnMenu");
    Play("tap btnFriend\n until UIPopupFriend\n wait 0.3");
    if (tab != "tgFriendList") Play(Format("tap {0}\n wait 0.3", tab));
  }

  // The friend ranking's shown rows, in the order of the entries.
  static std::vector<Ref<Node>> RankingRows() {
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : FindVisible("uiRecycleScroll")[0]->Children()) {
      if (row->IsActiveSelf() && row->FindDescendant("sprBackground")) rows.push_back(row);
    }
    return rows;
  }

  static std::string ColorOf(const Node& row, std::string_view part) {
    const Color color = row.FindDescendant(part)->GetComponent<Image>()->color;
    for (const char* hex : {"4ED3F0", "84A7C7", "26BEDA", "7693B0", "E6A425", "F1C033", "00000000"}) {
      if (Util::HexToColor(hex) == color) return hex;
    }
    return "?";
  }

  static std::string TextOf(const Node& row, std::string_view part) {
    return row.FindDescendant(part)->GetComponent<Label>()->Text();
  }

  static bool IsShown(const Node& row, std::string_view part) {
    const Ref<Node> node = row.FindDescendant(part);
    return node && node->IsActiveInHierarchy();
  }
};

TEST_F(Friends, TheRankingSharesPlacesAndColoursTheTopThree) {
  OpenFriends();
  const std::string self = WebServer::Instance()->UserID();
  SetFriends({Player("A1", 500), Player(self, 500), Player("A2", 300), Player("A3", 200), Player("A4", 0)});
  Data().presentToFriendCount = 20;
  Data().sendFriendList.clear();
  UIPopupFriend::Instance()->RefreshFriends();
  Play("wait 0.2");

  const std::vector<Ref<Node>> rows = RankingRows();
  ASSERT_EQ(rows.size(), 5u);
  // 500, 500, 300, 200, 0 are places 1, 1, 2, 3, 4: the fourth still counts among the top three.
  const char* kOuter[] = {"4ED3F0", "4ED3F0", "4ED3F0", "4ED3F0", "84A7C7"};
  for (int i = 0; i < 5; ++i) {
    const Node& row = *rows[i];
    const bool isSelf = TextOf(row, "lblName") == "Runner " + self;
    EXPECT_FALSE(IsShown(row, "lblRanking")) << i;
    EXPECT_EQ(ColorOf(row, "sprBackground"), isSelf ? "00000000" : kOuter[i]) << i;
    EXPECT_EQ(ColorOf(row, "sprBackground4"), isSelf ? "F1C033" : "00000000") << i;
    if (isSelf) EXPECT_EQ(ColorOf(row, "sprBackground2"), "E6A425");
    EXPECT_EQ(IsShown(row, "btnGift"), !isSelf) << i;
  }
  EXPECT_EQ(TextOf(*rows[4], "lblScore"), "");
  EXPECT_EQ(TextOf(*rows[0], "lblScore"), "500");
  driver->Expect("lblLeftGift", "Gifts left today: 20");

  // With no gifts left no gift button shows.
  Data().presentToFriendCount = 0;
  UIPopupFriend::Instance()->RefreshAfterSendGameMessage();
  for (const Ref<Node>& row : RankingRows()) EXPECT_FALSE(IsShown(*row, "btnGift"));
}

TEST_F(Friends, ANewPlayersEmptyRankingSaysWhereFriendsAreFound) {
  // As the server answers a new player, who has no friends and no league yet.
  OpenFriends();
  ASSERT_TRUE(Data().GetChampionshipFriendRankingList().empty());
  driver->Expect("objNoFriend", TextDataManager::GetText("POPUP_FRIEND_LIST_EMPTY"));
  EXPECT_TRUE(RankingRows().empty());

  // Once the player has a league, the own row stands in the ranking alone, and the words go.
  SetFriends({Player(WebServer::Instance()->UserID(), 500)});
  UIPopupFriend::Instance()->RefreshFriends();
  Play("wait 0.2");
  EXPECT_FALSE(Shows("objNoFriend"));
  EXPECT_EQ(RankingRows().size(), 1u);
}

TEST_F(Friends, AnNpcFriendNamesItsGuildAndKeepsItsFaceShut) {
  OpenFriends();
  SetFriends({std::make_shared<GameUserData>("NPC_2", "Re", 1, 3, 900)});
  UIPopupFriend::Instance()->RefreshFriends();
  Play("wait 0.2");
  const std::vector<Ref<Node>> rows = RankingRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(TextOf(*rows[0], "lblGuild"), "Morning Choir");
  EXPECT_EQ(TextOf(*rows[0], "lblLevel"), "Rank.3");
}

TEST_F(Friends, NamesThatPlayersWroteShowAsWritten) {
  OpenFriends();
  const auto mallory = Player("M1", 700);
  mallory->nickName = "[FF0000]Mallory";
  mallory->extension.Add("GDNAME", "[-]Gang");
  SetFriends({mallory});
  UIPopupFriend::Instance()->RefreshFriends();
  Play("wait 0.2\n expect lblName [FF0000]Mallory\n expect lblGuild [-]Gang");

  Data().ParseAddFriendData(std::vector<P_AddFriendData>{{.userId = "E1", .nickname = "[00FF00]Eve"}});
  Play("tap tgFriendRequest\n wait 0.3\n expect lblInfo [00FF00]Eve wants to be your friend.");
}

// The request is marked handled only once the friend is on the list, so a refused add leaves it to answer again.
// Accepting marks the request handled first, and adds the requester only once that is answered: a request that the
// server does not hold is refused as such, and nobody is added.
TEST_F(Friends, AcceptingMarksTheRequestFirstAndARefusalAddsNobody) {
  OpenFriends();
  const int friends = Data().GetFriendCount();
  Data().ParseAddFriendData(std::vector<P_AddFriendData>{{.userId = "NOBODY", .nickname = "Ghost"}});
  Play("tap tgFriendRequest\n wait 0.3\n tap btnYes\n until UISystemPopup 5");
  Play("expect UISystemPopup/lblText That friend request could not be found.");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.3");
  EXPECT_EQ(Data().GetFriendCount(), friends);
  ASSERT_EQ(Data().GetAddFriendList().size(), 1u);
  EXPECT_EQ(Data().GetAddFriendList()[0]->userID, "NOBODY");
  EXPECT_TRUE(Shows("btnYes"));
}

TEST_F(Friends, TheSearchSendsNothingWhenEmptyAndTheServersMessageOtherwise) {
  OpenFriends("tgFriendAdd");
  driver->Expect("inputUserId", "Tap to enter an ID");
  // The touch-to-input text is sent as it stands, and the server does not know it.
  Play("tap btnSearch\n until UISystemPopup 5\n tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_FALSE(Shows("UIPopupUserProfile"));
}

TEST_F(Friends, AcceptingARequestAtTheLimitSaysSoAndSendsNothing) {
  std::vector<std::shared_ptr<GameUserData>> thirty;
  for (int i = 0; i < 30; ++i) thirty.push_back(Player(Format("F{0}", i), i));
  OpenFriends();
  SetFriends(thirty);
  Data().ParseAddFriendData(std::vector<P_AddFriendData>{{.userId = "R1", .nickname = "Asker", .picture = "C002"}});
  Play("tap tgFriendRequest\n wait 0.3");
  EXPECT_TRUE(Shows("objRequestBadge"));
  driver->Expect("lblInfo", "Asker wants to be your friend.");
  Play("tap btnYes\n expect UISystemPopup You already have 30 friends, the most you can have.");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(Data().GetFriendCount(), 30);
  ASSERT_EQ(Data().GetAddFriendList().size(), 1u);

  // Nor does the confirmation add a 31st.
  UIPopupFriendAddPopup::Instance()->Open(UIPopupFriendAddPopup::TYPE::ADD, Player("R1", 0));
  Play("expect UIPopupFriendAddPopup/lblCount Friends: 30/30\n tap btnConfirm");
  Play("expect UISystemPopup You already have 30 friends, the most you can have.\n tap UISystemPopup/btnOK");
  Play("gone UISystemPopup\n until UIPopupFriendAddPopup");
  EXPECT_EQ(Data().GetFriendCount(), 30);
}

TEST_F(Friends, RegisteringWithoutFriendsSaysToAddOneFirst) {
  OpenFriends("tgFriendInvite");
  Data().myFriendsDic.clear();
  Play("tap btnRisister\n expect UISystemPopup Add a friend first, then choose your running partner.");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  // No address reaches a local server, so the guide stays out of sight.
  EXPECT_FALSE(Shows("btnGuide"));
}

// A desktop has no share sheet: the invitation is copied, and the game says so.
TEST_F(Friends, InviteCopiesTheInvitationAndSaysItDid) {
  OpenFriends("tgFriendInvite");
  Play("tap btnInvite");
  driver->Expect("UIGlobalNotice", TextDataManager::GetText("TEXT_FRIEND_INVITE_COPIED"));
  EXPECT_THAT(driver->GetDevice().clipboard, testing::HasSubstr(WebServer::Instance()->UserID()));
}

TEST_F(Friends, TheCarouselIsAsWideAsTheFriendsUpToFiveFaces) {
  for (const int friends : {3, 6}) {
    std::vector<std::shared_ptr<GameUserData>> list;
    for (int i = 0; i < friends; ++i) list.push_back(Player(Format("P{0}", i), 100 * i, 5 + i));
    OpenFriends("tgFriendInvite");
    SetFriends(list);
    if (friends == 3) {
      Play("tap btnRisister\n until UIPopupRunningPartenerSelect\n wait 1");
    } else {
      // Until the carousel rests again, the labels still name the friend it rested on last time.
      UIPopupRunningPartenerSelect::Instance()->Open();
      EXPECT_EQ(FindVisible("lblRank")[0]->GetComponent<Label>()->Text(), "Rank.7");
      Play("wait 1");
    }
    const Ref<Node> view = FindVisible("uiScrollView")[0];
    EXPECT_FLOAT_EQ(view->GetComponent<Panel>()->size.x, friends > 5 ? 560 : 90 * friends);
    // The carousel settles on the first face, the best score's, and the labels follow it.
    EXPECT_EQ(FindVisible("lblRank")[0]->GetComponent<Label>()->Text(), Format("Rank.{0}", 4 + friends));
    Play("key back\n gone UIPopupRunningPartenerSelect\n key back\n gone UIPopupFriend");
  }
}

TEST_F(Friends, APartnerValueAtTheRowsValueLightsTheRewardWhichPaysOnce) {
  // Alone, a player at level 20 has the first row's value.
  SignInAgainWith("level=20 partnerstep=1");
  OpenFriends();
  EXPECT_TRUE(Shows("objPartnerBadge"));
  Play("tap tgFriendInvite\n wait 0.3\n expect lblRankValue 20\n expect lblNextRankValue 20");
  Play("expect lblRewardValue x10");
  const auto reward = [] { return FindVisible("sprReward")[0]->GetComponent<Image>()->SpriteName(); };
  EXPECT_EQ(reward(), "Common_Bt_Darkyellow");

  const int rubies = Data().ruby;
  Play("tap btnReward\n wait 1");
  EXPECT_EQ(Data().ruby, rubies + 10);
  EXPECT_EQ(Data().runningPartnerRankStep, 2);
  Play("expect lblNextRankValue 40\n expect lblRewardValue x15");
  EXPECT_EQ(reward(), "Common_Bt_Gray");
  EXPECT_FALSE(FindVisible("btnReward")[0]->GetComponent<UICustomButton>()->IsButtonEnabled());
  EXPECT_FALSE(Shows("objPartnerBadge"));
}

TEST_F(Friends, PastTheLastRankTheRewardAndTheNextRankHide) {
  SignInAgainWith("level=50 partnerstep=9");
  OpenFriends("tgFriendInvite");
  Play("expect lblRankValue 50");
  EXPECT_FALSE(Shows("btnReward"));
  EXPECT_FALSE(Shows("objNextRank"));
  EXPECT_FALSE(Shows("objPartnerBadge"));
}

TEST_F(Friends, AnNpcFriendsGiftGoesByItsDigits) {
  SignInAgainWith("npcfriends=1");
  OpenFriends();
  // The player's own row has no gift button, so the one shown is the NPC's.
  Play("expect lblLeftGift Gifts left today: 20\n tap btnGift\n wait 0.5\n expect lblLeftGift Gifts left today: 19");
  EXPECT_EQ(Data().sendNpcList, std::vector<std::string>{"2"});
  EXPECT_FALSE(Shows("btnGift"));
}

TEST_F(Friends, AddingTheLastRecommendationFetchesNewOnesBeforeTheConfirmationCloses) {
  OpenFriends("tgFriendAdd");
  const std::vector<std::shared_ptr<GameUserData>> recommended = Data().GetRecommendFriendList();
  ASSERT_EQ(recommended.size(), 5u);
  const std::shared_ptr<GameUserData> last = recommended.front();
  Data().recommendFriendsDic.clear();
  Data().recommendFriendsDic.Add(last->userID, last);

  UIPopupFriendAddPopup::Instance()->Open(UIPopupFriendAddPopup::TYPE::ADD, last);
  Play("tap btnConfirm\n gone UIPopupFriendAddPopup\n wait 0.3");
  EXPECT_EQ(Data().GetFriendCount(), 1);
  const std::vector<std::shared_ptr<GameUserData>> fresh = Data().GetRecommendFriendList();
  EXPECT_EQ(fresh.size(), 5u);
  for (const auto& user : fresh) EXPECT_NE(user->userID, last->userID);
  // The tab shows the new ones.
  EXPECT_EQ(FindVisible("friendAddList").size(), fresh.size());
}

// The carousel's choice is the face it rests on: none before it first comes to rest, the first friend at each opening.
TEST_F(Friends, ThePartnerSavedIsTheCentredFriendAndNoneBeforeTheCarouselRests) {
  SignInAgainWith("friends=3");
  OpenFriends("tgFriendInvite");
  UIPopupRunningPartenerSelect::Instance()->Open();
  FindVisible("btnSave")[0]->GetComponent<UICustomButton>()->OnClick({});
  Play("wait 1");
  EXPECT_FALSE(Shows("UIPopupRunningPartenerConfirm"));
  EXPECT_EQ(Data().myRunningPartner, nullptr);

  const std::shared_ptr<GameUserData> first = Data().GetFriendDatas(false).front();
  const std::string name = first->nickName;
  Play(Format("expect UIPopupRunningPartenerSelect/lblName {0}\n tap btnSave\n until UIPopupRunningPartenerConfirm",
              name));
  ASSERT_TRUE(Data().myRunningPartner);
  EXPECT_EQ(Data().myRunningPartner->userID, first->userID);
  Play(Format("expect UIPopupRunningPartenerConfirm/lblNick {0}\n tap btnConfirm\n gone UIPopupRunningPartenerConfirm",
              name));
  EXPECT_FALSE(Shows("UIPopupRunningPartenerSelect"));
  // The friends popup below shows the partner now.
  Play(Format("expect lblPartnerName {0}", name));
  EXPECT_FALSE(Shows("btnRisister"));
}

TEST_F(Friends, TheTopHundredRanksTheServersPlayersAndFramesTheirFaces) {
  SignInAgainWith("friends=3");
  Play("tap btnMenu\n tap btnTop100\n until UIPopupTop100\n wait 0.3");
  const auto shownRanks = [](std::string_view list) {
    std::vector<std::string> ranks;
    for (const Ref<Node>& row : FindVisible(list)[0]->Children()) {
      if (!row->IsActiveInHierarchy() || !row->FindDescendant("lblRanking")) continue;
      ranks.push_back(TextOf(*row, "lblRanking"));
      EXPECT_TRUE(IsShown(*row, "sprFrame")) << ranks.back();
    }
    return ranks;
  };
  std::vector<std::string> ranks = shownRanks("uiUsersScroll");
  EXPECT_NE(std::ranges::find(ranks, "1"), ranks.end());
  // Flicked up to its end, the list stops at the hundredth.
  for (int flick = 0; flick < 40 && std::ranges::find(ranks, "100") == ranks.end(); ++flick) {
    Play("drag 640 620 640 160 0.05\n wait 0.2");
    ranks = shownRanks("uiUsersScroll");
  }
  EXPECT_NE(std::ranges::find(ranks, "100"), ranks.end());
  EXPECT_EQ(std::ranges::find(ranks, "101"), ranks.end());

  Play("tap tgChampionshipSeason\n wait 0.3");
  ranks = shownRanks("uiSeasonUsersScroll");
  EXPECT_NE(std::ranges::find(ranks, "1"), ranks.end());

  // The friends among them carry the frame in the friend ranking too, and the player, far below, does not.
  Play("key back\n gone UIPopupTop100");
  OpenFriends();
  const std::vector<std::shared_ptr<GameUserData>> ranking = Data().GetChampionshipFriendRankingList();
  const std::vector<Ref<Node>> rows = RankingRows();
  ASSERT_EQ(rows.size(), ranking.size());
  int framed = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool isTop = Data().IsTop100User(ranking[i]->userID);
    framed += isTop;
    EXPECT_EQ(IsShown(*rows[i], "sprFrame"), isTop) << ranking[i]->userID;
  }
  EXPECT_GT(framed, 0);
  EXPECT_FALSE(Data().IsTop100User(WebServer::Instance()->UserID()));
}

// Every screen with each kind of row, for judging: kept only when TAMBREL_FRIENDS_SHOTS names a folder.
TEST_F(Friends, ScreensForJudging) {
  kFriendsShots.UseLanguage();
  const std::string self = WebServer::Instance()->UserID();
  std::vector<std::shared_ptr<GameUserData>> friends{Player(self, 41'250, 12), Player("S1", 88'900, 27),
                                                     Player("S2", 41'250, 19), Player("S3", 12'400, 8),
                                                     Player("S4", 0, 3)};
  friends.push_back(std::make_shared<GameUserData>("NPC_2", "Re", 2, 3, 30'000));
  friends[1]->nickName = "Tumbleton";
  friends[2]->nickName = "Quickfern";
  OpenFriends();
  SetFriends(friends);
  Data().presentToFriendCount = 18;
  // The server's seconds since 1970.
  const int64_t now = Data().GetServerTimeMS() / 1000;
  Data().ParseAddFriendData(
      std::vector<P_AddFriendData>{{.userId = "R1", .nickname = "Nimbly", .picture = "C002", .sendTime = now - 340},
                                   {.userId = "S1", .nickname = "Tumbleton", .picture = "C001"},
                                   {.userId = "S3", .nickname = "Runner S3", .picture = "C001", .flag = 1}});
  Data().recommendFriendsDic.clear();
  for (const auto& user : {Player("Q1", 9'000, 21), Player("Q2", 400, 14), Player("Q3", 0, 9)}) {
    Data().recommendFriendsDic.Add(user->userID, user);
  }
  Data().addRunningPartnersDic.clear();
  for (const auto& user : {Player("S1", 0, 27), Player("S2", 0, 19), Player("S3", 0, 8)}) {
    Data().addRunningPartnersDic.Add(user->userID, user);
  }
  Data().myRunningPartner = friends[1];
  for (const char* tab : {"tgFriendList", "tgFriendAdd", "tgFriendRequest", "tgFriendInvite"}) {
    Play(Format("tap {0}\n wait 0.5", tab));
    kFriendsShots.Take(*driver, Format("friends_{0}", tab));
  }
  Data().myRunningPartner = nullptr;
  UIPopupFriend::Instance()->RefreshFriends();
  Play("tap btnRisister\n until UIPopupRunningPartenerSelect\n wait 1");
  kFriendsShots.Take(*driver, "partner_select");
  Data().myRunningPartner = friends[2];
  UIPopupRunningPartenerConfirm::Instance()->Open();
  Play("wait 0.5");
  kFriendsShots.Take(*driver, "partner_confirm");
  Play("key back\n gone UIPopupRunningPartenerConfirm");
  UIPopupFriendAddPopup::Instance()->Open(UIPopupFriendAddPopup::TYPE::ADD, Data().GetRecommendFriendList().front());
  Play("wait 0.5");
  kFriendsShots.Take(*driver, "friend_add");
  Play("key back\n gone UIPopupFriendAddPopup");
  UIPopupFriendAddPopup::Instance()->Open(UIPopupFriendAddPopup::TYPE::DELETE, friends[2]);
  Play("wait 0.5");
  kFriendsShots.Take(*driver, "friend_delete");
  Play("key back\n gone UIPopupFriendAddPopup\n key back\n gone UIPopupRunningPartenerSelect\n key back");
  Play("gone UIPopupFriend\n tap btnTop100\n until UIPopupTop100\n wait 0.5");
  kFriendsShots.Take(*driver, "top100_term");
  Play("tap tgChampionshipSeason\n wait 0.5");
  kFriendsShots.Take(*driver, "top100_season");
  Play("tap tgGuild\n wait 0.5");
  kFriendsShots.Take(*driver, "top100_guild");
}

TEST_F(Friends, TheTopHundredOpensOnTheTermAndListsTheServersGuildsByStanding) {
  Play("tap btnMenu\n tap btnTop100\n until UIPopupTop100\n wait 0.3");
  Play("tap tgGuild\n wait 0.5");
  EXPECT_TRUE(Shows("objGuilds"));
  EXPECT_FALSE(Shows("objNoContents"));
  const auto guilds = Data().GetTop100GuildDatas();
  ASSERT_FALSE(guilds.empty());
  std::set<std::string> shown;
  for (const Ref<Node>& name : FindVisible("lblGuildName")) shown.insert(name->GetComponent<Label>()->Text());
  EXPECT_TRUE(shown.contains(guilds.front()->guildName)) << guilds.front()->guildName;
  Play("tap tgChampionshipSeason\n wait 0.2\n tap tgChampionship\n wait 0.2");
}

}  // namespace
}  // namespace tambrel

namespace tambrel {
namespace {

// Two players on one server: this one, B, and A in a process of its own with its own data, as a second device. Each
// of A's turns is a new start of its game.
class TwoFriends : public Journey {
 protected:
  void SetUp() override {
    options.relay = [this](const std::string& address) {
      serverAddress = address;
      return address;
    };
    SignIn();
    Play("until UILobby\n gone cover");
  }

  // Plays the steps as the other player, signed in first; fails the test if any of them fails. A seed of its own gives
  // it a name of its own.
  void PlayOther(const std::string& steps) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("tambrel-drive");
    const std::filesystem::path script = otherFolder.GetPath() / "script.txt";
    std::ofstream(script) << "signin\nuntil UILobby\ngone cover\n" << steps << "\n";
    const std::string command = fmt::format("'{}' --seed 2 --server '{}' --data-dir '{}' '{}' 2>&1", program.string(),
                                            serverAddress, (otherFolder.GetPath() / "data").string(), script.string());
    FILE* output = popen(command.c_str(), "r");
    std::string printed;
    for (char buffer[512]; std::fgets(buffer, sizeof buffer, output);) printed += buffer;
    EXPECT_EQ(pclose(output), 0) << printed;
  }

  // The side menu stays open under the popup; each is closed with the back key.
  void OpenFriends() {
    if (FindVisible("UIPopupMenu").empty()) Play("tap btnMenu");
    Play("tap btnFriend\n until UIPopupFriend\n wait 0.5");
  }
  void CloseFriends() { Play("key back\n gone UIPopupFriend\n key back\n gone UIPopupMenu"); }

  // The ranking's shown row that bears this name.
  static Ref<Node> RankingRowOf(const std::string& name) {
    for (const Ref<Node>& row : FindVisible("UIPopupFriend/uiRecycleScroll")[0]->Children()) {
      const Ref<Node> label = row->FindDescendant("lblName");
      if (row->IsActiveInHierarchy() && label && label->GetComponent<Label>()->Text() == name) return row;
    }
    return nullptr;
  }

  static bool HasRequestedMe(const Node& row) {
    const Ref<Node> marker = row.FindDescendant("sprFriend");
    return marker && marker->IsActiveInHierarchy();
  }

  // The row of the letters tab that shows the friend's letter, as the tab lists them; empty without one.
  static std::string LetterRowFrom(const std::string& sender) {
    int row = 0;
    for (const auto& message : GameData::Get().messageList) {
      if (message->messageType != MessageData::MessageType::Friend || !message->IsOpenMessage()) continue;
      if (message->sender == sender) return Format("UILetter: {0}", row);
      ++row;
    }
    return "";
  }

  std::string serverAddress;
  TemporaryFolder otherFolder;
};

TEST_F(TwoFriends, AFriendFoundByIdIsAddedAcceptedAndGifted) {
  const std::string b = WebServer::Instance()->UserID();
  const std::string bName = GameData::Get().myNickname;
  ASSERT_FALSE(bName.empty());
  // The requests that the server's own players left B as it came, to tell A's from.
  OpenFriends();
  std::set<std::string> earlier;
  for (const auto& request : GameData::Get().GetAddFriendList()) earlier.insert(request->userID);
  CloseFriends();

  // A searches B's id, and adds B from B's profile; the confirmation names B and the most friends there may be.
  std::string search =
      "tap btnMenu\n tap btnFriend\n until UIPopupFriend\n tap tgFriendAdd\n wait 0.3\n tap inputUserId";
  for (int i = 0; i < 40; ++i) search += "\n key backspace";
  PlayOther(
      Format("{0}\n type {1}\n tap btnSearch\n until UIPopupUserProfile\n expect UIPopupUserProfile/lblName {2}\n"
             " tap UIPopupUserProfile/btnAddFriendBig\n expect UIPopupFriendAddPopup/lblInfo Add {2} to your friends?\n"
             " expect UIPopupFriendAddPopup/lblCount Friends: 0/30\n tap btnConfirm\n gone UIPopupFriendAddPopup\n"
             " gone UIPopupUserProfile\n tap tgFriendList\n wait 0.5\n expect UIPopupFriend/uiRecycleScroll {2}",
             search, b, bName));

  // B finds the request, badged and just sent, and accepts it.
  OpenFriends();
  EXPECT_FALSE(FindVisible("objRequestBadge").empty());
  const auto requests = GameData::Get().GetAddFriendList();
  const auto fromA =
      std::ranges::find_if(requests, [&](const auto& request) { return !earlier.contains(request->userID); });
  ASSERT_NE(fromA, requests.end());
  const std::string a = (*fromA)->userID;
  const std::string aName = (*fromA)->nickName;
  ASSERT_NE(aName, bName);
  // Its row among the rows of the requests, in their order.
  const auto row = fromA - requests.begin() + 1;
  Play("tap tgFriendRequest\n wait 0.3");
  driver->Expect(Format("lblInfo[{0}]", row), Format("{0} wants to be your friend.", aName));
  driver->Expect(Format("uiTimer[{0}]", row), "Just now");
  // How long ago starts 15 past the end of the requester's name, at 35 up.
  const Ref<Node> timerNode = FindVisible(Format("uiTimer[{0}]", row))[0];
  const Ref<Node> name = timerNode->Parent()->FindDescendant("lblName");
  const Vec3 timer = timerNode->LocalPosition();
  EXPECT_FLOAT_EQ(timer.x, name->LocalPosition().x + name->GetComponent<Label>()->Width() + 15);
  EXPECT_FLOAT_EQ(timer.y, 35);
  EXPECT_GE(ScreenAreaOf(timerNode->FullName()).min.x, ScreenAreaOf(name->FullName()).max.x);
  driver->Tap(Format("btnYes[{0}]", row));
  Play("wait 0.5\n tap tgFriendList\n wait 0.5");
  EXPECT_EQ(GameData::Get().GetAddFriendList().size(), requests.size() - 1);
  Ref<Node> rowOfA = RankingRowOf(aName);
  ASSERT_TRUE(rowOfA);
  EXPECT_TRUE(HasRequestedMe(*rowOfA));
  CloseFriends();

  // A gifts B: one gift fewer left, and none more for B today.
  PlayOther(
      Format("tap btnMenu\n tap btnFriend\n until UIPopupFriend\n wait 0.5\n expect UIPopupFriend/uiRecycleScroll {0}\n"
             " expect lblLeftGift Gifts left today: 20\n tap btnGift\n wait 0.5\n"
             " expect lblLeftGift Gifts left today: 19\n gone btnGift",
             bName));

  // B comes back to it all: A on the list with the marker, and A's gift box among the letters.
  Launch();
  SignIn();
  Play("until UILobby\n gone cover");
  OpenFriends();
  rowOfA = RankingRowOf(aName);
  ASSERT_TRUE(rowOfA);
  EXPECT_TRUE(HasRequestedMe(*rowOfA));
  CloseFriends();
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.3");
  const std::string letter = LetterRowFrom(a);
  ASSERT_FALSE(letter.empty());
  EXPECT_FALSE(FindVisible(letter + "/objGiftBox").empty());
  driver->Expect(letter + "/lblUserName", aName);

  // Receiving it pays the box's contents, gold in most, a special ticket now and then; gold shows in the overlay.
  for (int drag = 0; drag < 8 && !driver->CanTap(letter + "/btnReceive"); ++drag) driver->Drag({640, 560}, {640, 300});
  const int gold = GameData::Get().gold;
  const int tickets = GameData::Get().specialTicket;
  driver->Tap(letter + "/btnReceive");
  driver->Until([&] { return LetterRowFrom(a).empty(); }, "the gift to be taken", 5);
  if (GameData::Get().gold > gold) {
    Play("until UIGlobalCurrency 5");
  } else {
    EXPECT_EQ(GameData::Get().specialTicket, tickets + 1);
  }

  // A comes back to B on the list, 19 gifts left and no gift for B.
  PlayOther(
      Format("tap btnMenu\n tap btnFriend\n until UIPopupFriend\n wait 0.5\n expect UIPopupFriend/uiRecycleScroll {0}\n"
             " expect lblLeftGift Gifts left today: 19\n gone btnGift",
             bName));
  // And B to A on the list, the gift taken.
  Launch();
  SignIn();
  Play("until UILobby\n gone cover");
  OpenFriends();
  ASSERT_TRUE(RankingRowOf(aName));
  EXPECT_TRUE(HasRequestedMe(*RankingRowOf(aName)));
  CloseFriends();
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.3");
  EXPECT_TRUE(LetterRowFrom(a).empty());
}

}  // namespace
}  // namespace tambrel
