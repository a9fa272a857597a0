#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIPageDot;
class UIPhotoDownloader;

// Six pages about the cast, to leaf through during a long download. It shows only while it has a picture.
class UITitleCharacterGuide final : public Component {
  COMPONENT(UITitleCharacterGuide, Component);

 public:
  void OnStart() override;
  // Begins at the first page.
  void Init();

 private:
  void TurnPage(int step);
  void DownloadImage();
  void OnCompleteDownload();
  Task CreatePageDots();
  void RefreshButtons();
  void RefreshTexts();
  void RefreshWidgetsColor();

  Ref<UIPhotoDownloader> uiPhoto;
  Ref<Label> lblIndexLeft;
  Ref<Label> lblIndexMiddle;
  Ref<Label> lblIndexRight;
  // The template holds the first of each.
  std::vector<Ref<UIPageDot>> uiPageDotLeft;
  std::vector<Ref<UIPageDot>> uiPageDotRight;
  Ref<Label> lblName;
  Ref<Label> lblNameSub;
  Ref<Label> lblNameRight;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<UICustomButton> btnLeft;
  Ref<UICustomButton> btnRight;

  bool isInit = false;
  bool isDownload = false;
  int index = 0;
  TaskSlot dotMaking{this};
};

}  // namespace tambrel
