#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;
class TextureImage;
class UICustomButton;
class Widget;
struct ChampionshipTodaySpecialData;

// One of today's specials, with the button that pays for another in its place.
class UITodaySpecialCard final : public Component {
  COMPONENT(UITodaySpecialCard, Component);

 public:
  // It lights up while the team holds its object.
  void Refresh(const ChampionshipTodaySpecialData& special, bool isSelected);

  void OnStart() override;

  // Once the player has shown that they can pay.
  Callback<> onRefreshRequested;

 private:
  void RefreshColors(bool isSelected);
  void RefreshButtons(const ChampionshipTodaySpecialData& special);
  void OnClickPurchase();

  Color highlight;
  std::vector<Ref<Widget>> backgrounds;
  std::vector<Ref<Widget>> borders;
  Ref<Node> objNoRefreshBackground;
  Ref<Node> objInfo;
  Ref<Label> lblName;
  Ref<TextureImage> textureFace;
  Ref<Label> lblLevel;
  Ref<Label> lblLevelText;
  Ref<UICustomButton> btnAd;
  Ref<UICustomButton> btnFree;
  Ref<UICustomButton> btnPurchase;
};

}  // namespace tambrel
