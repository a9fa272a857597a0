#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "records/tables/price_data.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Camera;
class Image;
class Label;
class Panel;
class UIEffect;
class UIGlobalOpenCardResult;
class UIShareScreenShot;
struct OpenBoxResultData;

// The overlay that deals what a box, a purchase or a reward gave onto a small card table, and lets the player turn
// the cards over one by one or all at once. Once all are turned it offers closing, sharing and buying again.
class UIGlobalOpenCard final : public UIGlobalBase {
  COMPONENT(UIGlobalOpenCard, UIGlobalBase);

 public:
  using ResultList = std::vector<std::shared_ptr<OpenBoxResultData>>;

  static constexpr int MAX_CARD_COUNT = 10;
  static constexpr float CARD_ZOOM_SEC = 0.7f;
  static constexpr float CARD_SPIN_SEC = 0.8f;
  static constexpr float CARD_SPIN_INTERVAL_SEC = 0.4f;
  static constexpr float CARD_SPIN_ACC_RATE = 0.82f;
  static constexpr float CAMERA_TWIST_SEC = 0.5f;
  static constexpr float CAMERA_REVERT_SEC = 1.0f;
  static constexpr float CARD_DRAW_SEC = 1.0f;
  static constexpr float CARD_DRAW_INTERVAL_SEC = 0.01f;

  static Ref<UIGlobalOpenCard> Instance() { return WindowInstance<UIGlobalOpenCard>(); }
  // Where card i of n results lies, n from 1 to 10.
  static Vec3 CardPosition(int count, int index);

  // Makes the cards and renders their pictures ahead of the opening, a card a frame, so that no frame of the staging
  // that runs it stalls. The staging owns the task, since the screen's own tasks wait while it is closed.
  Task InitProcess(ResultList resultDatas);
  // The price may be null, which offers no buying again. An empty list opens nothing; more than ten are dealt in
  // rounds of ten.
  void Open(const ResultList& resultDatas, const PriceData* priceData, bool isFadeIn, Callback<> onCompleteOpenPopup);
  void Close() override;
  void CloseByEscape() override;

  bool IsAllFlipCards() const;
  bool IsZoomAnimation() const;
  void SetBtnClickLock(bool lock) { isBtnClickLock = lock; }
  bool IsBtnClickLock() const { return isBtnClickLock; }
  bool IsAppearAllCard() const { return isAppearAllCard; }

  void OnClickAllSkip();
  void StartFlipAllCard();

  // ---- When all cards are turned: the buttons, buying again and the crystals of converted cards

  // Acts only once every shown card is turned.
  void ShowButtons();
  void StartAcquireCrystal(int crystal);
  void OnClickPurchase();
  void PurchaseProduct();
  void OnCompletePurchase();

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Label> lblCloseText, lblAllSkipText, lblPurchaseText, lblPrice, lblFree;
  Ref<UICustomButton> btnAllSkip, btnPurchase;
  Ref<Image> sprPrice;
  Ref<Camera> cardCamera;
  Ref<Node> objCards;
  std::vector<Ref<UIGlobalOpenCardResult>> uiCardResults;
  Ref<UIShareScreenShot> uiShareScreenShot;
  std::vector<Ref<UIEffect>> drawEffs, zoomEffs;

 private:
  void OpenRound(bool isFadeIn);
  void CloneCardResults(size_t count);
  void ResetCards();
  void InitEffects();
  void RefreshTextDatas();
  void SetFieldOfView(float fieldOfView);
  void SetCameraRoll(float degrees);
  // The effect of the first result's kind: 3 for a character, 2 for a ride, 1 for any other.
  static size_t KindEffectIndex(const OpenBoxResultData& first);
  int ShownCount() const;
  void PlaySelectUpVoice();
  // Once the screen is up, its dim lets so little of what lies behind through that a still of it serves.
  void SetStillBehind(bool isStill);

  Task AppearProcess();
  // One card a frame, while the screen fades in.
  Task EffectProcess();
  void OnCompleteAppearUI();
  Task CreateCardsProcess();
  void ZoomFirstCard();
  void OnCompleteZoom();
  Task RotateCameraProcess(bool isTwist);
  Task SpinCardsProcess();
  Task DrawCardsProcess();
  void DrawCardImmediate();
  Task CameraFovProcess();
  Task DrawCardImmediateProcess();
  void ShowSkipButton();
  Task FlipAllCardProcess();
  void PlaceButtons(bool withPurchase);
  void RefreshPriceButton();

  float APPEAR_SEC = 0.7f;
  Ref<Panel> animatedAlpha;
  Callback<> onCompleteOpenPopup;
  ResultList resultDatas;
  // Rounds still to deal after this one, when a list holds more than ten.
  ResultList laterResultDatas;
  int totalCardAcquireCount = 0;
  std::optional<PriceData> priceData;
  bool isBtnClickLock = false;
  bool isAppearAllCard = false;
  bool isAutoFlip = false;
  bool isGetCrystalFromCard = false;
  int totalCrystalFromCard = 0;
  int beforeCrystal = 0;
  int sumAcquireCrystal = 0;

  TaskSlot createCards{this};
  TaskSlot flipAll{this};
  TaskSlot appear{this};
  TaskSlot effect{this};
  TaskSlot cameraRotation{this};
  TaskSlot spinCards{this};
  TaskSlot drawCards{this};
  TaskHandle nextRound;
};

}  // namespace tambrel
