#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;
class UICustomButton;
class UIEffect;
struct EpisodeChapterData;

// One of an open chapter's three rewards. It glows once earned and is claimed with a tap; before that, a tap says
// what earns it.
class UIEpisodeChapterReward final : public Component {
  COMPONENT(UIEpisodeChapterReward, Component);

 public:
  // The entry is "CARD:C002*1".
  void RefreshData(int rewardIndex, std::shared_ptr<const EpisodeChapterData> chapter, std::string_view entry);
  void StartEffect();
  void StopEffect();

  void OnCreate() override;

  Ref<Node> objReward;
  Ref<UICustomButton> btnReceive;
  Ref<Image> sprBackground;
  Ref<Image> sprCard;
  Ref<TextureImage> textureFace;
  Ref<Label> lblValue;
  Ref<UIEffect> uiEffectReward;
  Ref<Node> objBadge;
  Ref<Node> objComplete;
  int index = 0;
  std::shared_ptr<const EpisodeChapterData> chapterData;

 private:
  void OnClickReceive();
  bool IsEarned() const;
};

}  // namespace tambrel
