#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/costume_data.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class TextureImage;
class UICustomButton;
class UICustomGrid;
struct ObjectBaseData;

// What an object's unlocked costumes add together, in per cent: nothing for one that is not owned.
float CostumeBonusOf(const ObjectBaseData& object);
// Rounded to hundredths, halves up, and written in the shortest form: "+0.13%".
std::string BonusTextHalfUp(float value);
// Rounded to hundredths, halves to the even neighbour: "+0.12%".
std::string BonusTextHalfEven(float value);

// One costume in an object's row of the bonus list.
class UIContentCostumeBonusFace final : public Component {
  COMPONENT(UIContentCostumeBonusFace, Component);

 public:
  void RefreshData(const std::optional<CostumeData>& costume, int index);
  const std::optional<CostumeData>& GetCostumeData() const { return costumeData; }

  void OnStart() override;

  Ref<Image> sprBackground, sprBackground2, sprBackground3, sprBackground4;
  Ref<Image> sprLock;
  Ref<UICustomButton> btnFace;
  Ref<TextureImage> uiTextureFace;
  Ref<Label> lblBonus, lblLv;
  Ref<Node> objLv;

 private:
  void OnClickFace();

  std::optional<CostumeData> costumeData;
};

// One object of the bonus list: its name, what its costumes add, and a strip of their faces.
class UIContentCostumeBonus final : public Component {
  COMPONENT(UIContentCostumeBonus, Component);

 public:
  static constexpr float FACE_STEP = 105;
  // A row with more costumes than this scrolls.
  static constexpr size_t SHOWN_FACES = 5;

  void RefreshData(std::shared_ptr<ObjectBaseData> object);
  const std::vector<CostumeData>& GetCostumeDatas() const { return costumeDatas; }
  const std::shared_ptr<ObjectBaseData>& GetObjectData() const { return objectData; }

  void OnDestroy() override;

  Ref<Label> lblName, lblTotalBonusValue, lblLock, lblcostume;
  std::vector<Ref<UIContentCostumeBonusFace>> uiCostumeFaces;
  Ref<UICustomGrid> grid;
  Ref<ScrollView> scrollView;

 private:
  Task RefreshCostumeFacesProcess();
  Task ResetInfoStrip();

  std::shared_ptr<ObjectBaseData> objectData;
  std::vector<CostumeData> costumeDatas;
  TaskSlot facesRoutine{this};
  TaskSlot stripRoutine{this};
};

}  // namespace tambrel
