#pragma once

#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class UIGameBossInfoC;
class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// The HUD of the cloud boss's stage: its start banner, its intro, its panel and its result. The boss calls it at the
// fixed moments of its opening and its endings.
class UIGamePlayBossC final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameResult() override;

  void ShowBossIntroAni();
  void ShowBossStartAni();
  void HideBossIntroAni();
  void HideUIBoss();
  void BossClearAni();

  Ref<UIGameStartBoss> uiGameStartBoss;
  Ref<UIResultBoss> uiResultBoss;
  Ref<UIGameBossIntro> bossIntro;
  Ref<UIGameBossInfoC> bossInfo;
  GameTimeObject gameTimeObject;
};

}  // namespace tambrel
