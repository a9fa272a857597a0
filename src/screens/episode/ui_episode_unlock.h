#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TweenScale;
class UICustomButton;
class UIEffect;
class UIEpisodeTotalReward;
struct EpisodeChapterData;
struct EpisodeChapterDetailData;

// Takes a locked chapter's place in the chapter view: everything the chapter gives, and the two ways to open it,
// free once its condition holds and otherwise for its price.
class UIEpisodeUnlock final : public Component {
  COMPONENT(UIEpisodeUnlock, Component);

 public:
  void Refresh(const EpisodeChapterData& chapter);
  // Whether the chapter's free condition holds; on the way, says what it asks for.
  bool IsUnlockFree();

  void OnCreate() override;

  std::vector<Ref<UIEpisodeTotalReward>> uiRewards;
  Ref<Label> lblPurchaseFree;
  Ref<UICustomButton> btnPurchaseFree;
  Ref<TweenScale> uiTweener;
  Ref<Image> sprPurchaseFreeButton;
  Ref<Label> lblPurchaseFreeButton;
  Ref<Label> lblPurchaseFreeDesc;
  Ref<UIEffect> uiEffectFreeButton;
  Ref<Label> lblPurchaseRuby;
  Ref<UICustomButton> btnPurchaseRuby;
  Ref<Image> sprPurchaseRubyButton;
  Ref<Label> lblPurchaseRubyPrice;

  const EpisodeChapterDetailData* chapterDetailData = nullptr;
  std::vector<std::string> rewardDatas;

 private:
  void OnClickFree();
  void OnClickRuby();
  void SendOpen(int openKind);
  Task FillRewards();

  std::string chapterId;
  TaskSlot rewardFilling{this};
};

}  // namespace tambrel
