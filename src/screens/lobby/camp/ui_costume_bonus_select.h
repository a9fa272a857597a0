#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/web/state/costume_data.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class ScrollView;
class TextureImage;
class UICustomButton;
struct ObjectBaseData;

// One costume of the strip on a costume's page; the one on the page is larger and framed.
class UIContentCostumeBonusSelect final : public Component {
  COMPONENT(UIContentCostumeBonusSelect, Component);

 public:
  void RefreshData(const CostumeData& costume, const std::string& selectedCostumeID);
  const std::optional<CostumeData>& GetCostumeData() const { return costumeData; }

  void OnStart() override;

  Ref<Image> sprBackground, sprBackground2;
  Ref<UICustomButton> btnFace;
  Ref<TextureImage> uiTextureFace;

 private:
  void OnClickFace();

  std::optional<CostumeData> costumeData;
};

// Every costume of the page's object, to switch between them.
class UICostumeBonusSelect final : public Component {
  COMPONENT(UICostumeBonusSelect, Component);

 public:
  static constexpr float ITEM_STEP = 74;

  void RefreshData(const std::shared_ptr<ObjectBaseData>& object, const std::string& selectedCostumeID);
  int GetSelectedIndex() const { return selectedIndex; }

  void OnDestroy() override;

  Ref<ScrollView> uiScrollView;
  std::vector<Ref<UIContentCostumeBonusSelect>> uiContents;

 private:
  Task RefreshCostumeFaceProceess();

  std::vector<CostumeData> costumeDatas;
  std::string selectedCostumeID;
  int selectedIndex = 0;
  TaskSlot facesRoutine{this};
};

}  // namespace tambrel
