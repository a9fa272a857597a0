#pragma once

#include <memory>

#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIFace;
struct GameUserData;

// A row of a thema run's ranking: a player, the day's thema and the player's score on it. The top three stand out.
class UIContentTheme final : public UIContentBase {
  COMPONENT(UIContentTheme, UIContentBase);

 public:
  static constexpr int kHighlightRank = 3;

  void RefreshData(std::shared_ptr<GameUserData> user, int ranking);
  void Disable() { SetActive(false); }

  void OnStart() override;

 private:
  void OnClickFace();

  Ref<Image> sprBackground1, sprBackground2, sprBackground3;
  Ref<UICustomButton> btnFace;
  Ref<UIFace> uiFace;
  Ref<Label> lblLevel, lblNickname, lblGuild, lblThemaName, lblScore, lblRanking;
  Ref<Image> sprThemaIcon;

  std::shared_ptr<GameUserData> themeData;
};

}  // namespace tambrel
