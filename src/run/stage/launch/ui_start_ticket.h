#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIEffect;
class UITimer;

// The start button of the modes that cost a special ticket a run. It shows the tickets held out of five and the time
// to the next one, or, with none left and a video on offer, a free charge in its place. It spends nothing itself:
// after the ticket's short effect it hands the start back to its screen, which sends the mode's play command.
class UIStartTicket final : public Component {
  COMPONENT(UIStartTicket, Component);

 public:
  // True when the run may start; it tells the player why not itself.
  using OnCheckStartCondition = std::function<bool()>;
  using OnCompleteStartEffect = Callback<>;

  static constexpr float kStartEffectSec = 0.5f;

  // Either may be empty. Screens call it when they show or refresh their contents.
  void Init(OnCheckStartCondition onCheckStartCondition = {}, OnCompleteStartEffect onCompleteStartEffect = {});
  // Redraws from the tickets that the last answer stored.
  void RefreshData();
  bool IsAnimation() const { return isAnimation; }

  void OnStart() override;

  Ref<UICustomButton> btnStart;
  Ref<Label> lblStart;
  Ref<Label> lblTicket;
  Ref<UITimer> uiTimer;
  Ref<UIEffect> uiEffectTicket;
  Ref<UICustomButton> btnAd;
  Ref<Label> lblAd;

 private:
  void RefreshTextDatas();
  void OnClickStartGame();
  void StartTicketEffect();
  Task TicketEffectProcess();
  void OnClickAd();
  void OnRewardAd();
  void OnCompleteAdReward();
  void OnCompleteRefreshTerm();

  OnCheckStartCondition onCheckStartCondition;
  OnCompleteStartEffect onCompleteStartEffect;
  bool isAnimation = false;
  TaskSlot ticketEffect{this};
};

}  // namespace tambrel
