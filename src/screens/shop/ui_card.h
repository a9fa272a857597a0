#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class TextureImage;
struct ObjectBaseData;

// A card: an object, costume or piece of equipment on its face, the shop's back behind.
//
// The face stands on its own and may be scaled. Its picture is drawn at the size of a card view's texture, under a
// node that fits it to the face.
class UICard : public Component {
  COMPONENT(UICard, Component);

 public:
  static constexpr std::string_view CHARACTER_NAME_COLOR = "5033BEFF";
  static constexpr std::string_view RIDE_NAME_COLOR = "2045A7FF";
  static constexpr std::string_view PET_NAME_COLOR = "0A5659FF";
  static constexpr std::string_view CAPSULE_NAME_COLOR = "1C507AFF";

  // Each of the three shows the card.
  void RefreshData(std::shared_ptr<ObjectBaseData> objectData);
  void RefreshDataForTodayShop(const std::string& objectID);
  // The name, level and gauge stay as they were.
  void RefreshDataForCostume(const std::string& costumeID);
  void RefreshDataForEquipment(const std::string& equipmentID);

  void RefreshCardName();
  void RefreshCardRenderTexture(const std::string& id);
  void RefreshEquipmentTexture(const std::string& id);
  void RefreshCardLevel();
  // A float, so that a count can run up.
  void RefreshCardExp(float cardCount);
  void RefreshEquipmentCount(float value);
  void RefreshCardAcquireCount(int n);

  void SetCoverSide();
  void SetInfoSide(bool isObjectOnly);
  bool IsCoverSide() const;
  void Disable() { SetActive(false); }

  const std::shared_ptr<ObjectBaseData>& GetObjectData() const { return objectData; }

  Ref<Node> body, infoBody, objObject, objEquipment;
  Ref<Image> sprBackground, sprCover, sprLock;
  Ref<Label> lblName, lblLevel, lblExp, lblAcquireCount;
  Ref<TextureImage> uiTexture;
  Ref<Slider> sldExp;
  Ref<Label> lblEquipmentMax, lblEquipmentLevel;
  Ref<Image> sprEquipmentGauge, sprEquipmentGaugeBg;

 private:
  void RefreshWidgetColor(std::string_view id);
  void RefreshCardEquipmentInfo(const std::string& id);

  std::shared_ptr<ObjectBaseData> objectData;
};

}  // namespace tambrel
