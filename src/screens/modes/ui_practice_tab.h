#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

class Image;
class Label;
struct PracticeData;
struct PracticeDetailData;

// A stage in the practice list's column: its icon, name and stars.
class UIPracticeTab final : public UICustomToggle {
  COMPONENT(UIPracticeTab, UICustomToggle);

 public:
  using OnClickPracticeTab = Callback<int>;

  // A stage without a row shows no icon or name.
  void RefreshData(int tabIndex, std::shared_ptr<const PracticeData> stage, OnClickPracticeTab onClick);
  void SetToggle(bool on);

  void OnStart() override;

  Ref<Image> sprIcon;
  Ref<Label> lblName;
  std::vector<Ref<Image>> sprStars;

 private:
  int index = 0;
  std::shared_ptr<const PracticeData> practiceData;
  const PracticeDetailData* practiceDetailData = nullptr;
  OnClickPracticeTab onClickPracticeTab;
};

}  // namespace tambrel
