#pragma once

#include "engine/scene/task.h"
#include "run/hud/mode_hud.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class UIGameBossInfoF;
class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// The HUD of the starfish's bonus stage: its start banner, result, intro and panel. The boss drives all of it.
class UIGamePlayBossF final : public ModeHud {
 public:
  ~UIGamePlayBossF() override;

  void Init() override;
  void Refresh() override;
  void ShowGameResult() override;

  void ShowBossIntroAni();
  void HideBossIntroAni();
  void ShowBossStartAni();
  void HideUIBoss();
  void BossSpeechbubbleShow();

  Ref<UIGameStartBoss> uiGameStartBoss;
  Ref<UIResultBoss> uiResultBoss;
  Ref<UIGameBossInfoF> bossInfo;
  Ref<UIGameBossIntro> bossIntro;

 private:
  Task OpeningAniProcess();

  GameTimeObject gameTimeObject;
};

}  // namespace tambrel
