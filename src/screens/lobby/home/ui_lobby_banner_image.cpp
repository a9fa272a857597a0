/*
 * Shows one banner as a picture that can be tapped, with a badge for mission rewards that wait to
 * be taken. RefreshData sets the tap, the picture and the badge together, and takes the badge's
 * number from WaitingRewards.
 */
#include "screens/lobby/home/ui_lobby_banner_image.h"

#include "core/web/state/banner_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "screens/lobby/home/banners.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_photo_downloader.h"

namespace tambrel {
namespace {

constexpr int kPictureWidth = 440;
constexpr int kPictureHeight = 100;

// The dependency serves twice: as the mark of a mission event, and as the key that finds it.
// Another kind of banner, or an event that the store doesn't hold, counts 0 and so hides the
// badge.
int WaitingRewards(const BannerData& banner) {
  if (!Contains(banner.dependency, "EVT_MISSIONREWARD")) return 0;
  const auto event = GameData::Get().GetEventData<MissionEventData>(banner.dependency);
  return event ? event->GetReceptibleMissionCount() : 0;
}

}  // namespace

DEFINE_COMPONENT(UILobbyBannerImage) { FIELDS(btnBanner, uiPhoto, objBadge, lblBadge); }

void UILobbyBannerImage::RefreshData(const BannerData& banner) {
  btnBanner->SetDelegateOnClick(BannerTap(banner, "200_RB_"));
  uiPhoto->SetActive(!banner.imageURL.empty());
  if (!banner.imageURL.empty()) uiPhoto->Init(banner.imageURL, kPictureWidth, kPictureHeight, {}, {});

  const int rewards = WaitingRewards(banner);
  objBadge->SetActive(rewards > 0);
  lblBadge->SetText(std::to_string(rewards));
}

}  // namespace tambrel
