#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/hud/mode_hud.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class UIGameBossInfoD;
class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// The HUD of the cube's bonus stage: its start banner, its result, its intro and the cube's panel. The boss drives
// all of it.
class UIGamePlayBossD final : public ModeHud {
 public:
  ~UIGamePlayBossD() override;

  void Init() override;
  void Refresh() override;
  // The stage's gold, for the panel's counter.
  void SetGold(float gold) override;

  void ShowBossIntroAni();
  void ShowGameResult() override;
  void StartGameEndProcess();
  void HideUIBoss();

  Ref<UIGameStartBoss> uiGameStartBoss;
  Ref<UIResultBoss> uiResultBoss;
  Ref<UIGameBossIntro> bossIntro;
  Ref<UIGameBossInfoD> bossInfo;
  GameTimeObject gameTimeObject;

 private:
  Task OpeningAniProcess();
};

}  // namespace tambrel
