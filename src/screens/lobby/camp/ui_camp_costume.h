#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/web/state/costume_collection_data.h"
#include "core/web/state/costume_data.h"
#include "engine/scene/task.h"
#include "screens/lobby/camp/ui_camp_detail_base.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class TextureImage;
class UICustomButton;
class UIEffect;
struct ObjectBaseData;

// One costume's face on the costume page. The worn one stands larger; a locked one is grey.
class UIContentCampCostume final : public UICustomToggle {
  COMPONENT(UIContentCampCostume, UICustomToggle);

 public:
  void RefreshData(const CostumeData& costume, bool isSelected);
  void SetToggle(bool isOn);
  const std::optional<CostumeData>& GetCostumeData() const { return costumeData; }

  void OnStart() override;

 private:
  // A locked costume opens the bonus popup, where it can be bought; an unlocked one is worn.
  void OnClickCostume();

  Ref<TextureImage> textureFace;
  std::optional<CostumeData> costumeData;
};

// One of an object's costume collections: how far it has come, and the button that takes its reward.
class UICampCostumeCollection final : public Component {
  COMPONENT(UICampCostumeCollection, Component);

 public:
  // `index` is the collection's place among the object's, which picks its description.
  void RefreshData(const CostumeCollectionData& collection, const std::string& objID, int index);

  void OnStart() override;

 private:
  void OnClickReceive();
  void OnCompleteReceiveCostumeCollection();

  Ref<Image> sprIcon;
  Ref<Label> lblDesc;
  Ref<Slider> sldProgress;
  Ref<Label> lblProgress;
  Ref<UICustomButton> btnReceive;
  Ref<Image> sprReceive;
  Ref<Label> lblReceive;
  Ref<Node> objComplete;
  std::optional<CostumeCollectionData> collectionData;
};

// The camp's costume page: the object's costumes as a row of faces, and its costume collections.
class UICampCostume final : public UICampDetailBase {
  COMPONENT(UICampCostume, UICampDetailBase);

 public:
  static constexpr float kCellStep = 90;

  // `selectedCostume` is the code that the shown team wears of the object.
  void RefreshData(std::shared_ptr<ObjectBaseData> object, std::string selectedCostume);
  void RefreshTextDatas();
  void RefreshCostumes();
  void RefreshCostumeCollection();

  void RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& selectedCostume) override;
  void OnStart() override;

 private:
  Task RefreshCostumesProcess();
  void OnClickCostumeBonus();

  std::vector<Ref<UIContentCampCostume>> uiCostumes;
  Ref<Label> lblCostumeCollection, lblRewardText, lblReward;
  std::vector<Ref<UICampCostumeCollection>> uiCostumeCollections;
  Ref<Node> objLock;
  Ref<Label> lblLock;
  Ref<UICustomButton> btnCostumeBonus;
  Ref<UIEffect> uiEffectCostume;

  std::shared_ptr<ObjectBaseData> objectData;
  std::string selectedCostume;
  std::vector<CostumeData> costumeDatas;
  TaskSlot costumeFilling{this};
};

}  // namespace tambrel
