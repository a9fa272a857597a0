// Profiles against the local server: the player's own from the home screen, with its records, score bonus and
// nickname change, and a league rival's from the championship ranking.

#include <fmt/format.h>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_user_data.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/social/ui_content_user_profile_score_bonus_group.h"
#include "screens/social/ui_popup_user_profile.h"
#include "support/championship_journey.h"
#include "support/width_shots.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/windows/ui_popup_tooltip.h"

namespace tambrel {
namespace {

// With TAMBREL_PROFILE_SHOTS naming a folder, the profiles are kept there at both widths, in the language that
// TAMBREL_PROFILE_LANGUAGE names ("ja" or "en").
constexpr WidthShots kProfileShots{"TAMBREL_PROFILE_SHOTS", "TAMBREL_PROFILE_LANGUAGE"};

class Profile : public ChampionshipJourney {
 protected:
  void Shot(const std::string& name) {
    if (kProfileShots.Take(*driver, name)) driver->Resize(options.size);
  }

  void Rename(std::string_view name) {
    Play("tap btnChangeNickname\n until UIGlobalNickName\n wait 0.5\n tap inputNickName");
    for (int i = 0; i < Util::NICKNAME_LENGTH_LIMIT; ++i) driver->PressKey(Key::Backspace);
    driver->Type(name);
    Play("tap btnChange\n until UISystemPopup/btnOK\n tap UISystemPopup/btnOK\n gone UIGlobalNickName\n wait 0.5");
    driver->Expect("UIPopupUserProfile/lblName", name);
  }

  void OpenOwnProfile() { Play("tap btnProfile\n until UIPopupUserProfile\n wait 0.5"); }

  static std::string LabelText(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }

  // The shown group whose name is that text.
  static Ref<UIContentUserProfileScoreBonusGroup> Group(const std::string& name) {
    for (const Ref<Node>& label : FindVisible("lblScoreBonusGroupName")) {
      if (label->GetComponent<Label>()->Text() == name) {
        return label->GetComponentInParents<UIContentUserProfileScoreBonusGroup>();
      }
    }
    return {};
  }
};

TEST_F(Profile, TheHomeScreenOpensTheOwnProfileWhichChangesTheNickname) {
  Play("account own=R002 costumes=R002_C2\n signin\n gone cover");
  kProfileShots.UseLanguage();
  OpenOwnProfile();
  ASSERT_TRUE(Data().userDetailData);
  EXPECT_EQ(LabelText("UIPopupUserProfile/lblName"), Data().userDetailData->nickName);
  EXPECT_EQ(LabelText("UIPopupUserProfile/lblLevel"), fmt::format("Rank.{}", Data().level));
  EXPECT_TRUE(Shows("objBonusDetails"));
  EXPECT_FALSE(Shows("btnAddFriendBig"));
  const auto& records = UIPopupUserProfile::Instance()->PlayRecords();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().text, TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_CHAMPIONSHIP_GAME"));
  EXPECT_EQ(records.front().value, Data().userDetailData->GetExtensionValue("CSPLAY") + " " +
                                       TextDataManager::GetText("POPUP_PROFILE_PLAY_RECORD_GAMES"));

  // The ride's costume adds to monster scores only while riding.
  const Ref<UIContentUserProfileScoreBonusGroup> monsters =
      Group(TextDataManager::GetText("POPUP_PROFILE_BONUS_GROUP_NAME_GROUP_MONSTER_BONUS"));
  ASSERT_TRUE(monsters);
  const Ref<Label> sum = monsters->GetNode().FindDescendant("lblScoreBonusGroupValue")->GetComponent<Label>();
  const std::string onFoot = sum->Text();
  EXPECT_EQ(sum->color, Util::HexToColor("7E859AFF"));
  // The switch's word on its chosen side is the lit one.
  const auto colourOf = [](std::string_view side) { return FindVisible(side).at(0)->GetComponent<Label>()->color; };
  const Color litColor = Util::HexToColor("EE9224");
  EXPECT_EQ(colourOf("lblRideOff"), litColor);
  EXPECT_NE(colourOf("lblRideOn"), litColor);
  Shot("profile_switch_on_foot");
  Play("tap tgBoardRide\n wait 0.1");
  EXPECT_EQ(sum->color, Util::HexToColor("ff6000"));
  EXPECT_NE(sum->Text(), onFoot);
  EXPECT_EQ(colourOf("lblRideOn"), litColor);
  EXPECT_NE(colourOf("lblRideOff"), litColor);
  Shot("profile_switch_riding");
  Play("tap tgBoardRide\n wait 0.1");
  EXPECT_EQ(sum->Text(), onFoot);
  driver->Tap(monsters->GetNode().FindDescendant("tgFold")->FullName());
  Play("wait 0.5");
  Shot("profile_own");

  Rename("Kestrel");
  // The server keeps it.
  Play("tap UIPopupUserProfile/btnClose\n gone UIPopupUserProfile");
  OpenOwnProfile();
  driver->Expect("UIPopupUserProfile/lblName", "Kestrel");
}

TEST_F(Profile, ALeagueRivalsFaceOpensTheirProfileWithTheirTeam) {
  JoinLeague(3);
  kProfileShots.UseLanguage();
  // The ranking shows the name that the profile gave.
  OpenOwnProfile();
  Rename("Kestrel");
  Play("tap UIPopupUserProfile/btnClose\n gone UIPopupUserProfile");
  OpenPanel();
  driver->Until("objRankingScroll/UIContent: 2");
  Play("wait 0.5");
  const auto me = Data().GetChampionshipUserData(WebServer::Instance()->UserID());
  ASSERT_TRUE(me);
  EXPECT_EQ(me->nickName, "Kestrel");
  driver->Tap("objRankingScroll/UIContent: 2/btnFace");
  Play("until UIPopupUserProfile\n wait 0.5");
  ASSERT_TRUE(Data().userDetailData);
  const GameUserData& rival = *Data().userDetailData;
  EXPECT_NE(rival.userID, WebServer::Instance()->UserID());
  EXPECT_TRUE(Shows("objOtherBackground"));
  EXPECT_FALSE(Shows("objBonusDetails"));
  EXPECT_FALSE(Shows("btnChangeNickname"));
  EXPECT_EQ(LabelText("UIPopupUserProfile/lblName"), rival.nickName);

  // The rival's team, as the server sent it.
  const std::vector<std::string> team = Split(rival.option, ',');
  ASSERT_FALSE(team.empty());
  const std::vector<std::string> first = Split(team.front(), ':');
  EXPECT_EQ(FindVisible("slotFaces").size(), team.size());
  EXPECT_EQ(LabelText("slotLevels"), "Lv." + first.at(1));
  Shot("profile_other");
  // A toast comes down under the top edge, clear of the window's buttons.
  UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_INBOX_ALREADY_GUILD"));
  Play("wait 0.6");
  EXPECT_FALSE(ScreenAreaOf("UIGlobalNotice/lblText").Overlaps(ScreenAreaOf("btnAddFriendBig")));
  Shot("profile_toast");
  Play("gone UIGlobalNotice 5");
  Play("tap slotButtons\n until UIPopupTooltip\n wait 0.3");
  driver->Expect("UIPopupTooltip/lblTooltip",
                 fmt::format("Lv.{} {}", first.at(1), UIUtil::GetCostumeNameText(first[0])));
  // The first place's bubble, on another player's profile.
  EXPECT_EQ(UIPopupTooltip::Instance()->GetNode().FindDescendant("objTooltip")->LocalPosition(), Vec3(-48, 70, 0));
  Shot("profile_tooltip");
  Play("key back\n gone UIPopupTooltip 1");

  // As a thema-run row opens it: the thema mark in place of the league, and the thema team.
  UIPopupUserProfile::Instance()->Open(Data().userDetailData, true, UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
  Play("wait 0.5");
  EXPECT_TRUE(Shows("sprThemaRun"));
  EXPECT_FALSE(Shows("sprLeague"));
  Shot("profile_thema");
  Play("key back\n gone UIPopupUserProfile 1");
  EXPECT_TRUE(Shows("UIChampPanel"));
}

}  // namespace
}  // namespace tambrel
