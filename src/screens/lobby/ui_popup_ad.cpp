/*
 * Plays one advertisement drawn at random and tells the opener, when it closes, whether it was
 * watched to the end. Open fills in the texts and starts the movie's download, the finished
 * download starts the movie and the count-down, and the end of the count-down sets the flag by
 * which Close picks the callback.
 */
#include "screens/lobby/ui_popup_ad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/resources/game_tables.h"
#include "core/resources/movie_library.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_photo_downloader.h"
#include "ui/widgets/ui_play_movie.h"

namespace tambrel {
namespace {

constexpr int kIconSize = 80;

}  // namespace

DEFINE_COMPONENT(UIPopupAD) {
  FIELDS(uiMovie, uiPhoto, lblCount, sprCount, lblTitle, lblDesc, btnDownload, btnCloseCount);
}

void UIPopupAD::OnStart() {
  Base::OnStart();
  btnDownload->SetDelegateOnClick({this, &UIPopupAD::OnClickDownload});
  btnCloseCount->SetDelegateOnClick({this, &UIPopupAD::Close});
}

void UIPopupAD::Open(Callback<> onReward, Callback<> onFail) {
  Base::Open();
  rewardCallback = std::move(onReward);
  failCallback = std::move(onFail);
  isWatchedAd = false;
  // Copied, because the draw is random: the movie, the count-down and the download button must all
  // use the same row.
  adDetailData = *Tables().GetRandomADDetailData();
  // Neither button shows during the download. The one for the count-down comes with the movie, and
  // this one takes its place at the end.
  btnClose->SetActive(false);
  btnCloseCount->SetActive(false);
  MovieLibrary::Instance()->StartDownloadADMovie({this, &UIPopupAD::OnDownloadADMovieComplete});

  uiPhoto->Init(adDetailData.icon, kIconSize, kIconSize, {}, {});
  lblTitle->SetText(TextDataManager::GetText(adDetailData.title));
  lblDesc->SetText(TextDataManager::GetText(adDetailData.desc));
  btnDownload->SetBtnText(TextDataManager::GetText("TEXT_BUILTIN_AD_DOWNLOAD"));
  // A row without an address has nothing to get: its button would do nothing, so it does not show.
  btnDownload->SetActive(!adDetailData.url.empty());
}

void UIPopupAD::OnDownloadADMovieComplete() {
  if (!IsActivated()) return;  // The back key closed it meanwhile.
  btnCloseCount->SetActive(true);
  uiMovie->StartPlayMovie(TextDataManager::IsJapanese() ? adDetailData.movie : adDetailData.movieUS);
  closeTimeCo.Restart(CountDown(adDetailData.time));
}

Task UIPopupAD::CountDown(float time) {
  float fill = 1;
  for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
    fill -= Time::Delta();
    // The ring empties once a second. With frames of 0.25 s it reads 0.75, 0.5, 0.25, 0 and then
    // 0.75 again, as the refill to 1 comes after the drawing.
    sprCount->fillAmount = std::max(fill, 0.0f);
    if (fill <= 0) fill = 1;
    // Cut, not rounded: 4.75 s left reads 4, and the last second reads 0.
    lblCount->SetText(Format("{0:0}", std::trunc(time - elapsed)));
    co_await NextFrame();
  }
  btnClose->SetActive(true);
  btnCloseCount->SetActive(false);
  uiMovie->PauseMovie();
  isWatchedAd = true;
}

void UIPopupAD::OnClickDownload() {
  if (!adDetailData.url.empty()) OpenInBrowser(adDetailData.url);
}

void UIPopupAD::Close() {
  const Callback<> outcome = isWatchedAd ? rewardCallback : failCallback;
  // Both are emptied before the call, so a second Close cannot pay or fail the same showing again.
  rewardCallback = failCallback = {};
  outcome();
  Base::Close();
}

}  // namespace tambrel
