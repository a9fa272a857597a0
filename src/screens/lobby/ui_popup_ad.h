#pragma once

#include "records/tables/prompt_rows.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class UIPhotoDownloader;
class UIPlayMovie;

// One of the game's own advertisements. It pays when it is closed after its count-down.
class UIPopupAD final : public UIPopupBase {
  COMPONENT(UIPopupAD, UIPopupBase);

 public:
  static Ref<UIPopupAD> Instance() { return WindowInstance<UIPopupAD>(); }

  // The table of advertisements must have a row.
  void Open(Callback<> onReward, Callback<> onFail);
  void Close() override;
  void OnStart() override;

 private:
  void OnDownloadADMovieComplete();
  Task CountDown(float time);
  void OnClickDownload();

  Ref<UIPlayMovie> uiMovie;
  Ref<UIPhotoDownloader> uiPhoto;
  Ref<Label> lblCount;
  Ref<Image> sprCount;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<UICustomButton> btnDownload;
  // Closes it during the count-down, for nothing.
  Ref<UICustomButton> btnCloseCount;

  Callback<> rewardCallback;
  Callback<> failCallback;
  ADDetailData adDetailData;
  bool isWatchedAd = false;
  TaskSlot closeTimeCo{this};
};

}  // namespace tambrel
