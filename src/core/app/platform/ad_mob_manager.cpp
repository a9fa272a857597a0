/*
 * Keeps a rewarded video loaded ahead of need and settles each showing through two stored
 * callbacks. Init starts the network and loads the first video; a reward or a close asks for the
 * next. The network's events and the game's own advert both end in Reward or Fail.
 */
#include "core/app/platform/ad_mob_manager.h"

#include <utility>

#include "core/app/deployment.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/window_front_end.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/log.h"
#include "engine/platform/services/ad_network.h"

namespace tambrel {

void AdMobManager::Init() {
  AdNetwork::Current().Start(Deployment::Current().adAppId);
  RequestRewardVideo();
}

void AdMobManager::RequestRewardVideo() {
  AdNetwork::Events events;
  events.onFailedToLoad = [this] { Fail(); };
  events.onFailedToShow = [](const std::string& message) {
    Log::Debug("HandleRewardedAdFailedToShow event received with message: {}", message);
  };
  events.onEarnedReward = [this] {
    Reward();
    RequestRewardVideo();
  };
  // A close counts as a failure unless a reward came first, since Reward has by then emptied the
  // failure slot.
  events.onClosed = [this] {
    RequestRewardVideo();
    Fail();
  };
  AdNetwork::Current().Load(Deployment::Current().rewardedAdUnitId, std::move(events));
}

void AdMobManager::ShowRewardBasedVideo(Callback<> action, Callback<> failAction) {
  rewardCallback = std::move(action);
  failCallback = std::move(failAction);
  if (AdNetwork::Current().IsLoaded()) return AdNetwork::Current().Show();
  if (Tables().GetADCount() > 0) return WindowFrontEnd::Current().OpenAdvert([this] { Reward(); }, [this] { Fail(); });

  AppsFlyerManager::Instance()->SendEventTrack("111_adloadfail");
  WindowFrontEnd::Current().OpenMessage(TextDataManager::GetText("TEXT_ADID_LOAD_FAILED"), {});
  // The failure is reported at once, without waiting for the player to dismiss the message.
  Fail();
}

// The slot is emptied before the call, so a callback that starts another showing does not lose the
// new one.
void AdMobManager::Reward() {
  failCallback = {};
  std::exchange(rewardCallback, {})();
}

void AdMobManager::Fail() { std::exchange(failCallback, {})(); }

}  // namespace tambrel
