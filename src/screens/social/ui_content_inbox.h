#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class BoxCollider;
class Image;
class Label;
class UICustomButton;
class UIEffect;
class UIFace;
class UIReward;
class UITimer;
struct MessageData;

// What every row of the inbox shows: the sender's face and name, the time left, the title and the text.
class UIContentInboxBase : public Component {
  COMPONENT(UIContentInboxBase, Component);

 public:
  virtual void RefreshData(std::shared_ptr<MessageData> message);

  void OnStart() override;

 protected:
  // The rewards taken; a box among them is opened after the counters have moved.
  static void ShowResults();
  // The same for a box that was paid out with the currencies.
  static void ShowCurrencyThenResults();

  Ref<UICustomButton> btnFace;
  Ref<UIFace> uiFace;
  Ref<Label> lblUserName;
  Ref<UITimer> uiTimer;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  std::shared_ptr<MessageData> messageData;

 private:
  void OnClickFace();
  void OnExpired();
};

// A letter: a present from a friend, the game's gift, or the advertisement's offer.
class UIContentLetter final : public UIContentInboxBase {
  COMPONENT(UIContentLetter, UIContentInboxBase);

 public:
  void RefreshData(std::shared_ptr<MessageData> message) override;

  void OnStart() override;
  void Update() override;

 private:
  void OnClickReceive();
  void OnReceived();
  void OnClickAd();
  void OnAdWatched();

  Ref<Node> objReward;
  Ref<Node> objGiftBox;
  Ref<UIReward> uiReward;
  Ref<Label> lblRewardValue;
  Ref<Image> sprRewardBackground;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceiveText;
  Ref<UICustomButton> btnAd;
  Ref<Label> lblAd;
  Ref<UIEffect> uiEffectAd;
};

// An invitation into a race's room or into a guild.
class UIContentInvite final : public UIContentInboxBase {
  COMPONENT(UIContentInvite, UIContentInboxBase);

 public:
  void RefreshData(std::shared_ptr<MessageData> message) override;

  void OnStart() override;

 private:
  void OnClickJoin();
  void OnClickAccept();
  void OnClickDelete();

  Ref<UICustomButton> btnJoin, btnDelete, btnAccept;
  Ref<Label> joinText, deleteText, acceptText;
};

// A notice of the game, with the rewards it brings.
class UIContentSystem final : public UIContentInboxBase {
  COMPONENT(UIContentSystem, UIContentInboxBase);

 public:
  void RefreshData(std::shared_ptr<MessageData> message) override;

  void OnStart() override;

 private:
  void OnClickReceive();
  void OnReceived();

  Ref<Image> sprBackground;
  Ref<BoxCollider> boxCollier;
  Ref<Node> objReward;
  Ref<Image> sprRewardBackground;
  std::vector<Ref<UIReward>> uiRewards;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceiveText;
};

}  // namespace tambrel
