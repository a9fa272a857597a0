#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;

// An arrow at the edge of a speed run's view that tells which places are out of sight: three at the right edge for
// places 1 to 3 ahead of the view, three at the left for places 2 to 4 behind it.
class UIGameBattleSpeedRunRank final : public Component {
  COMPONENT(UIGameBattleSpeedRunRank, Component);

 public:
  static constexpr float RANK_FONT_1 = 32;
  static constexpr char RANK_1_COLOR[] = "FFFFFFD8";
  static constexpr char RANK_1_OUTLINE[] = "0000007F";
  static constexpr char ARROW_1_COLOR[] = "FFFFFFD8";

  // `rank` is the arrow's place in its list, from 0.
  void Init(int rank, bool front);
  // For `outPlayerCount` runners out of sight on its side.
  void Refresh(int index, int outPlayerCount);
  // The place that the arrow names.
  void SetPlace(int place);
  void Show();
  void Hide();

  void OnDestroy() override;

  Ref<Node> body;
  Ref<Image> sprArrow;
  Ref<Label> lblRank;

 private:
  void PlaceBody(float y);

  int myRank = 0;
  bool isFront = false;
  int playerCount = 0;
};

}  // namespace tambrel
