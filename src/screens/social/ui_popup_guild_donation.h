#pragma once

#include <memory>

#include "ui/widgets/hold_repeat.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class Slider;
class TextureImage;
class UICustomButton;
class UIEffect;
struct GuildFairyData;
struct GuildFairyDonationData;
struct ObjectBaseData;

// Gives a fairy of the guild some of the player's cards of the one object that it takes, up to ten a day. Four step
// buttons choose how many, and repeat while they are held; the cards then fly off, and the popup shows what they
// earned.
class UIPopupGuildDonation final : public UIPopupBase {
  COMPONENT(UIPopupGuildDonation, UIPopupBase);

 public:
  static Ref<UIPopupGuildDonation> Instance() { return WindowInstance<UIPopupGuildDonation>(); }

  // The fairy at that place of the player's guild. Without the fairy, its donation record or the player's record of
  // its object, the popup does not open.
  void Open(int fairyIndex);

  int NowDonateCount() const { return nowDonateCount; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  bool HasData() const { return fairyData && donationData && objData; }
  // Today's allowance left.
  int AllowanceLeft() const;
  void RefreshDetails();
  void Step(int change);
  // The step buttons: a click moves the count by 1 or 10; holding one repeats it.
  void OnClickDecrease();
  void OnClickDecrease2();
  void OnClickIncrease();
  void OnClickIncrease2();
  void OnPressDecrease(Ref<Node> button, bool pressed);
  void OnPressDecrease2(Ref<Node> button, bool pressed);
  void OnPressIncrease(Ref<Node> button, bool pressed);
  void OnPressIncrease2(Ref<Node> button, bool pressed);
  void ResetAutomaticChange();
  void OnClickDonate();
  void OnDonated();
  Task DonationEffect();
  void OnClickSkip();
  void ShowDonationReward();
  void FairyIsGlad();

  Ref<Label> lblTitle;
  Ref<TextureImage> textureFace;
  Ref<Label> lblMyCardText;
  Ref<Label> lblName;
  Ref<UICustomButton> btnDecrease;
  Ref<UICustomButton> btnDecrease2;
  Ref<UICustomButton> btnIncrease;
  Ref<UICustomButton> btnIncrease2;
  Ref<Label> lblDonateSettingText;
  Ref<Label> lblDonateCard;
  Ref<Label> lblDonateCardMax;
  Ref<Label> lblIncreaseCard;
  Ref<Label> lblMyDecreaseCard;
  Ref<Slider> sldExp;
  Ref<Label> lblExp;
  Ref<Label> lblDesc;
  Ref<Label> lblDesc2;
  Ref<UICustomButton> btnDonate;
  Ref<Label> lblDonate;
  Ref<Node> objUI;
  Ref<Node> objEffect;
  Ref<UICustomButton> btnSkip;
  Ref<UIEffect> uiEffectCard1;
  Ref<UIEffect> uiEffectCard2;
  Ref<UIEffect> uiEffectCardTrail;
  Ref<UIEffect> uiEffectCardBlink;
  Ref<UIEffect> uiEffectGXPTrail;
  Ref<UIEffect> uiEffectGXPBlink;

  std::shared_ptr<GuildFairyData> fairyData;
  std::shared_ptr<GuildFairyDonationData> donationData;
  std::shared_ptr<ObjectBaseData> objData;
  int nowDonateCount = 0;
  int donatedCardCount = 0;
  HoldRepeat holdRepeat{this, [this](int change) { Step(change); }};
  TaskSlot donationEffect{this};
};

}  // namespace tambrel
