#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/tables/price_data.h"
#include "ui/box/box_type.h"
#include "ui/box/kick_coin_data.h"
#include "ui/box/ui_bounce_coin.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class UIBounceCoinMaker;
class UIBoxAnimation;
class UICustomButton;
class UIEffect;
class UIPreviewOpenBox;
struct MissionEventData;
struct OpenBoxResultData;

// The popup in which a box is kicked open: the player's character stands before a box that drops from above, each tap
// knocks out one share of the currencies it gave, and then the box opens and the cards come out.
class UIPopupOpenBox final : public UIPopupBase {
  COMPONENT(UIPopupOpenBox, UIPopupBase);

 public:
  static Ref<UIPopupOpenBox> Instance() { return WindowInstance<UIPopupOpenBox>(); }

  static constexpr float TOTAL_MOVE_SEC = 1.5f;
  static constexpr float CAMERA_NORMAL_ORTHOGRAPHIC_SIZE = 0.85f;
  static constexpr float CAMERA_ZOOMOUT_SEC = 0.5f;
  static constexpr float CAMERA_WAIT_SEC = 0.1f;
  static constexpr float CAMERA_ZOOM_SEC = 0.3f;
  static constexpr float CAMERA_ZOOM_ORTHOGRAPHIC_SIZE = 0.4f;

  // The results are copied first: callers pass the list of the last answer, which this empties.
  void Open(BoxType boxType, const std::vector<std::shared_ptr<OpenBoxResultData>>& results,
            const PriceData* priceData);
  void OpenMissionEventBox(const MissionEventData& missionEventData,
                           const std::vector<std::shared_ptr<OpenBoxResultData>>& results);
  void Close() override;
  // The staging cannot be cut short.
  void CloseByEscape() override {}
  void OnCompleteOpenCardPopup();

  void OnStart() override;

  // What each tap knocks out, in order.
  const std::vector<KickCoinData>& GetKickCoinDatas() const { return kickCoinDatas; }

  // Set in the template.
  std::vector<std::string> backgroundAtlases;
  Ref<Image> sprBackground;
  Ref<UIPreviewOpenBox> uiPreview;
  Ref<Label> lblBoxName;
  Ref<Label> lblTap;
  Ref<UIBoxAnimation> uiBoxAnimation;
  Ref<UICustomButton> btnBox;
  Ref<Node> objTap;
  Ref<UIBounceCoinMaker> coinMakerSrc;
  Ref<UIEffect> boxEff;
  Ref<UIEffect> skyEff;
  Ref<UIEffect> kickEff;
  BounceCurrencyOptions option;
  float dropBoxStartY = 600;
  float dropBoxSec = 0.4f;

 private:
  void SetLook(BoxType boxType);
  Task InitBounceCoinMakersProcess();
  Task DropBoxProcess();
  void OnClickBox();
  Task ZoomProcess();
  Task FullOpenProcess();
  void SetCameraSize(float size);

  std::vector<std::shared_ptr<OpenBoxResultData>> resultDatas;
  std::optional<PriceData> priceData;
  int crystalFromCard = 0;
  int crystalFromBox = 0;
  std::vector<KickCoinData> kickCoinDatas;
  std::vector<Ref<UIBounceCoinMaker>> coinMakers;
  int totalStep = 0;
  int kickStep = 0;
  int totalAcquireCoinCount = 0;
  int beforeExp = 0;
  int beforeRuby = 0;
  int beforeGold = 0;
  int beforeCrystal = 0;

  TaskSlot makingCoins{this};
  TaskSlot staging{this};
  TaskSlot opening{this};
  TaskSlot preparingCards{this};
};

}  // namespace tambrel
