#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UITimer;
struct ThemaRunInfoData;

// The thema run's card among the leagues: today's thema, the player's best and place, and how long the state lasts.
class UILeagueThema final : public Component {
  COMPONENT(UILeagueThema, Component);

 public:
  void RefreshData();

  void OnStart() override;

 private:
  void OnClick();
  void OnCompleteTimer();

  Ref<UICustomButton> btnThema;
  Ref<Label> lblTitle, lblThema, lblBestScoreText, lblBestScore, lblRankingText, lblRanking, lblState, lblTimeText,
      lblDesc;
  Ref<Image> sprThema, sprState;
  Ref<UITimer> uiTimer;

  std::shared_ptr<ThemaRunInfoData> themaInfoData;
};

}  // namespace tambrel
