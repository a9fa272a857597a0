#pragma once

#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"

namespace tambrel {

class UIGameBossInfo;
class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// The HUD of the first boss's stage: its start banner, its result, its panel and its intro. The boss calls it at the
// fixed moments of its opening, its transformation and its endings.
class UIGamePlayBossA final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameResult() override;

  void ShowBossIntroAni();
  void HideBossIntroAni();
  void ShowBossStartAni();
  void ShowUIBoss();
  void HideUIBoss();
  void SetBersek();
  // 0 the intro's line, 1 a line the stage never shows, any other the line of its time-up and of its exit.
  void BossSpeechbubbleShow(int type);
  void BossClearAni();
  void StartBossGameEndProcess();

  Ref<UIGameStartBoss> uiGameStartBoss;
  Ref<UIResultBoss> uiResultBoss;
  Ref<UIGameBossInfo> bossInfo;
  Ref<UIGameBossIntro> bossIntro;
};

}  // namespace tambrel
