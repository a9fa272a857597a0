#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/offer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;
class UICustomButton;

// The package of one kind that a season still holds.
class UIShopCostumePackageProduct final : public Component {
  COMPONENT(UIShopCostumePackageProduct, Component);

 public:
  void RefreshData(const CostumePackage& package, const std::string& kind);
  void Disable() { SetActive(false); }

 private:
  Ref<Label> lblTitle, lblRandom, lblCostume, lblRuby, lblCrystal;
  CostumePackage costumePackage{""};
};

// A season's package, paid out a day at a time, and the costume that comes when it is all paid.
class UIShopCostumePackage : public Component {
  COMPONENT(UIShopCostumePackage, Component);

 public:
  static constexpr float kBrightenSeconds = 0.55f;

  void RefreshDatas(const std::string& eventID);

  void OnStart() override;

 private:
  Task Brighten(float target);
  Task RewardProcess();
  void OnClickReceive();
  void OnCompleteSendEvent();
  void OnClickFace();

  std::vector<Ref<UIShopCostumePackageProduct>> uiProducts;  // Character, ride, pet and capsule.
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceive;
  Ref<Node> objReceiveDeactive;
  Ref<Label> lblReceiveDeactive;
  Ref<Image> sprBackground;
  Ref<Node> bottomBody;
  Ref<Image> sprBottom;
  Ref<Label> lblText;
  Ref<TextureImage> textureFace;
  Ref<UICustomButton> btnFace;
  std::string effBackgroundOpenSrc;
  Ref<Node> effBackgroundOpen;

  std::shared_ptr<CostumePackageEventData> data;
  std::string eventID;
  TaskSlot rewarding{this};
};

}  // namespace tambrel
