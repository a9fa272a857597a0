#pragma once

#include "run/runner/previews/ui_preview_base.h"

namespace tambrel {

class Sprite;
struct ObjectBaseData;

// A slot of a carousel: the larger it is shown, the further in front it is drawn, and at the back it blurs.
class CarouselPreview : public UIPreviewBase {
  COMPONENT(CarouselPreview, UIPreviewBase);

 public:
  static constexpr float MAX_BLUR_VALUE = 1.5f;

  void SetSortingOrder();
  // By the slot's place on the ring, in degrees.
  void SetBlur(float angle);
  void RefreshReflectAnimation(bool isActive);

 protected:
  // With a reflection only at the highest performance level.
  void LoadSlot(std::string previewId, CompletionHandler onCompleteAnimation);
};

// One object in the camp, with a badge when something can be done with it.
class UIPreviewCamp final : public CarouselPreview {
  COMPONENT(UIPreviewCamp, CarouselPreview);

 public:
  void LoadPreview(std::string previewId, bool isOpen, bool isComingSoon);
  void SetSortingOrder();
  void RefreshBadge();
  void DisableBadge() { objBage->SetActive(false); }

  void StartSelectAnimation();
  void StartComingSoonAnimation();
  void StartLevelUpAnimation();

  std::string objectID;

 private:
  Ref<Sprite> BadgeFor(const ObjectBaseData& object) const;
  std::string_view ChooseCharacterReaction();
  void OnCompleteAnimation(std::string_view aniName);

  Ref<Node> objBage;
  Ref<Sprite> sprNew;
  Ref<Sprite> sprLevelUp;
  Ref<Sprite> sprAwaken;
  // The scale of the carousel's front slot.
  float maxScale = 1;
  bool isPlayedSuperRareReaction = false;
};

// One of a guild's fairies.
class UIPreviewGuildFairy final : public CarouselPreview {
  COMPONENT(UIPreviewGuildFairy, CarouselPreview);

 public:
  void LoadPreview(std::string previewId);
  void StartSelectAnimation() { StartAnimation("emotion_happy", false); }
  void StartDonatedAnimation() { StartSelectAnimation(); }

 private:
  void OnCompleteAnimation(std::string_view aniName);
};

}  // namespace tambrel
