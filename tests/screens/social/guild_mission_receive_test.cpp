// A guild mission's reward against the local server: a player joins one of the server's guilds late in its mission's
// period, when its members have reached the goal, opens the mission's details and receives the reward.

#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/mission_data.h"
#include "drive/sight.h"
#include "screens/social/ui_content_guild_mission.h"
#include "support/journey.h"

namespace tambrel {
namespace {

class GuildMissionReceive : public Journey {
 protected:
  GuildMissionReceive() {
    // The server's members have passed the goal of LeafRunner's mission by this evening.
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 17) + std::chrono::hours(21);
  }

  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  // The one guild that the search found.
  void TapGuildFound() {
    for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
      if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) {
        driver->Tap(row->FullName());
        break;
      }
    }
    Play("until UIPopupGuildProfile\n wait 0.5");
  }

  static std::shared_ptr<MissionData> Receivable() {
    for (const auto& mission : Data().guildData->guildMissionDatas) {
      if (mission->IsReceptible()) return mission;
    }
    return nullptr;
  }

  static Ref<Node> RowOf(const std::string& uniqueId) {
    for (const Ref<Node>& node : FindVisible("UIGuildMission/uiRecycleScroll")) {
      for (const auto& row : node->GetComponentsInChildren<UIContentGuildMission>()) {
        if (row->GetMissionUniqueID() == uniqueId && row->GetNode().IsActiveInHierarchy())
          return Ref<Node>(&row->GetNode());
      }
    }
    return {};
  }
};

TEST_F(GuildMissionReceive, ReceivingTheRewardRollsTheRowShutBeforeItShowsReceived) {
  Play("account level=30");
  SignIn();
  Play("until UILobby\n gone cover");
  Play(
      "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap inputSearch\n type LeafRunner\n tap btnSearch\n"
      " wait 0.5");
  TapGuildFound();
  Play("tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGuildInfo\n wait 0.5");
  ASSERT_TRUE(Data().guildData);
  Play("tap tabGuildMission\n until UIGuildMission\n wait 0.5");
  const auto mission = Receivable();
  ASSERT_TRUE(mission) << "no mission of the guild has reached its goal";
  const Ref<Node> row = RowOf(mission->uniqueId);
  ASSERT_TRUE(row);

  driver->Tap(row->FullName() + "/btnDetail");
  Play("until UIPopupGuildMission/btnReceive\n wait 0.5");
  // A member who has just joined gave nothing: no place, and the plain rewards.
  driver->Expect("UIPopupGuildMission/lblMyRanking", "-");
  EXPECT_FALSE(Shows("UIPopupGuildMission/objBonus"));

  Play("tap UIPopupGuildMission/btnReceive\n gone UIPopupGuildMission\n wait 0.2");
  EXPECT_TRUE(Shows("UIGuildMission/objScrollEvent"));
  Play("wait 1.4");
  EXPECT_FALSE(Shows("UIGuildMission/objScrollEvent"));
  const auto received = Data().guildData->GetGuildMissionData(mission->uniqueId);
  ASSERT_TRUE(received);
  EXPECT_TRUE(received->isCompleted);
  const Ref<Node> shut = RowOf(mission->uniqueId);
  ASSERT_TRUE(shut);
  EXPECT_TRUE(shut->FindDescendant("objComplete")->IsActiveInHierarchy());
  EXPECT_FALSE(shut->FindDescendant("btnDetail")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace tambrel
