/*
 * Claims rewards for missions, achievements, collections, coupons, events, advertisements and
 * tutorials. Most answers go straight to TakeBoxResults, which the commands share. The event and
 * advertisement commands instead note in a member what was asked for, and their handlers read it
 * back when the answer arrives. Tutorial steps are also reported to the attribution service.
 */
#include "core/app/platform/apps_flyer_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/state/server_clock.h"
#include "core/web/web_server/completions.h"
#include "core/web/web_server/send.h"
#include "records/shop_records.h"

namespace tambrel {
namespace {

// The tutorial steps that are reported to the attribution service, and as which event.
constexpr std::pair<std::string_view, std::string_view> kTutorialEvents[] = {
    {"TUTO_CAMP", "90_tuto_camp"},         {"TUTO_SHOP", "91_tuto_shop"},     {"TUTO_GUILD", "92_tuto_guild"},
    {"TUTO_PRACTICE", "93_tuto_practice"}, {"TUTO_CHAMP1", "95_tuto_champ1"},
};

}  // namespace

void WebServer::SendOpenChampionshipBox(int adView, OnCompleteRequest onComplete) {
  Send(ToS_OPEN_CHAMPIONSHIP_BOX{.adView = adView}, {onComplete}, [](const auto& answer) {
    GameData::Get().championshipBoxTime = ServerDateTime(answer.champBoxSec);
    TakeBoxResults(answer.result);
  });
}

// Turns the remaining seconds into a deadline, in the same field that the login answer fills.
void WebServer::SendRefreshMissionData(OnCompleteRequest onComplete) {
  Send(ToS_REFRESH_MISSION_DATA{}, {.onComplete = onComplete, .loading = Loading::Late},
       [](const auto& answer) { MissionManager::Instance()->dailyMissionLeftSec = DeadlineIn(answer.dailyLeftSec); });
}

void WebServer::SendReceiveMissionReward(const std::string& missionId, OnCompleteRequest onComplete) {
  Send(ToS_RECEIVE_MISSION_REWARD{.missionId = missionId}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.result); });
}

void WebServer::SendReceiveAchievementReward(const std::string& achievementId, OnCompleteRequest onComplete) {
  Send(ToS_RECEIVE_ACHIEVEMENT_REWARD{.achievementId = achievementId}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.result); });
}

void WebServer::SendReceiveCostumeCollection(const std::string& costumeCollectionId, OnCompleteRequest onComplete) {
  Send(ToS_RECEIVE_COSTUME_COLLECTION_REWARD{.costumeCollectionId = costumeCollectionId}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.result); });
}

// The menu type goes out unchanged as receiveType, so callers must pass the server's own
// numbering.
void WebServer::SendReceiveAllReward(int menutype, OnCompleteRequest onComplete) {
  Send(ToS_RECEIVE_ALL_REWARD{.receiveType = menutype}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.result); });
}

void WebServer::SendEvent(const ToS_EVENT& packet, OnCompleteRequest onComplete, bool isShuffle) {
  // Must be set before Send, because the handler reads the member rather than a captured copy of
  // the argument.
  isShuffleEventResult = isShuffle;
  Send(packet, {onComplete},
       [this](const auto& answer) { GameData::Get().ParseOpenBoxResultDatas(answer.reward, isShuffleEventResult); });
}

void WebServer::SendRequestCouponReward(const std::string& couponCode, OnCompleteRequest onComplete) {
  Send(ToS_COUPON_REWARD{.couponCode = couponCode}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.reward); });
}

void WebServer::SendAdReward(AdvertisementData::eAdType advertisementType, OnCompleteRequest onComplete) {
  // Remembered for the handler, which decides by it whether cards are given and which entry to
  // remove.
  sendAdRewarddata = advertisementType;
  // The enumerator's number is what goes over the wire, so reordering eAdType would change the
  // meaning of the request.
  const ToS_RECEIVE_ADVERTISEMENT_REWARD request{.advertisementType = static_cast<int>(advertisementType)};
  Send(request, {onComplete}, [this](const auto& answer) {
    using enum AdvertisementData::eAdType;
    const bool givesCards = sendAdRewarddata == AD || sendAdRewarddata == CHAMPIONSHIP;
    // Cards are taken only for these two types, and only while an entry for the advertisement
    // exists. The check has to come before RemoveData, which is called for that same entry. Other
    // types skip the results but still reach the removal.
    if (givesCards && GameData::Get().GetAdData(sendAdRewarddata)) TakeBoxResults(answer.result);
    GameData::Get().RemoveData(sendAdRewarddata);
  });
}

// The attribution event goes out before the request and does not wait for the server's answer.
// "TUTO_SHOP" is tracked as "91_tuto_shop"; a step outside the table is sent to the server without
// an event.
void WebServer::SendTutorialClear(const std::string& tutorialStep, OnCompleteRequest onComplete) {
  for (const auto& [step, event] : kTutorialEvents) {
    if (step == tutorialStep) AppsFlyerManager::Instance()->SendEventTrack(event);
  }
  Send(ToS_TUTORIAL_COMPLETE{.tutorialStep = tutorialStep}, {onComplete}, [](const auto& answer) {
    // The server's list replaces the local one outright, and a missing list empties it. Of the
    // reward, just the card count is kept here.
    GameData::Get().completedTutorials = OrEmpty(answer.completedTutorials);
    GameData::Get().tutorialRewardCardCount = GameData::GetTutorialRewardCardCount(answer.reward);
  });
}

}  // namespace tambrel
