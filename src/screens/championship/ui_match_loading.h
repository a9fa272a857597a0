#pragma once

#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class UICustomButton;
class UIEffect;
class UIMatchLoadingSpeechBubble;

// The night sky shown while the lobby server finds the others of a race. The socket manager opens, completes and
// closes it; the screen that asked for the match only hands over what to do when it is called off.
class UIMatchLoading final : public Component {
  COMPONENT(UIMatchLoading, Component);

 public:
  // Made on first use, under the match camera; empty only before the essentials exist.
  static Ref<UIMatchLoading> Instance();

  void OnStart() override;
  void OnDestroy() override;
  void CheckContent() override;

  // `onReady` runs when cancelling becomes possible; `onCancel`, once, when the overlay closes over a lobby or a race.
  void Open(Callback<> onReady, Callback<> onCancel);
  // Plays the sunrise and then calls `onComplete`. Hidden, it calls it at once.
  void CompleteMatch(Callback<> onComplete);
  // Asks the lobby server to stop; its answer closes the overlay.
  void CancelMatch();
  void Close();

  bool IsOpen() const { return isOpen; }
  bool IsMatched() const { return isMatched; }
  // Cancelling is possible.
  bool IsCancelShown() const;
  int GetLoopTimes() const { return loopTimes; }

  // Raised by the clips: the bubbles pop in, and out again.
  void PlayForwardTweens();
  void PlayReverseTweens();

 private:
  void StartMatch();
  void Init();
  void OnClickCancel() { CancelMatch(); }
  Task StartMatchProcess();
  Task EndMatchProcess();
  Task PlayTweenProcess();

  Ref<UICustomButton> btnCancel;
  Ref<Animator> matchingAnimator;
  Ref<Animator> cometsAnimator;
  Ref<Animator> earthAnimator;
  Ref<Animator> earthLoopAnimator;
  std::vector<Ref<UIMatchLoadingSpeechBubble>> speechBubbles;
  Ref<Label> lblCancelText;
  Ref<Image> sprBackground;
  Ref<UIEffect> bgEff;

  TaskSlot opening{this};
  TaskSlot ending{this};
  TaskSlot bubbles{this};
  Callback<> onCompleteReadyToMatch;
  Callback<> onCompleteMatch;
  Callback<> onCancelMatch;
  bool isOpen = false;
  bool isMatched = false;
  bool isForward = false;
  int loopTimes = 0;
};

}  // namespace tambrel
