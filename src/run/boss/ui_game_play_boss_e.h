#pragma once

#include <cstdint>

#include "engine/scene/callback.h"
#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"

namespace tambrel {

class UIGameBossFightPhase;
class UIGameBossInfoE;
class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// The HUD of the dragon's stage: its start banner, result, panel with the shot button, intro and fight phase. The
// dragon calls it at the fixed moments of its opening, its change and its endings.
class UIGamePlayBossE final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameResult() override;

  void ShowBossIntroAni();
  void HideBossIntroAni();
  void ShowBossStartAni();
  void StartGame();
  void HideUIBoss();
  void ShowFightPhase(Callback<> callback);
  // The right answers of the phase.
  int32_t EndFightPhase();
  void DisableFightPhaseSlots();
  void HideFightPhase();
  void BossClearAni();
  void StartGameEndProcess();

  Ref<UIGameStartBoss> uiGameStartBoss;
  Ref<UIResultBoss> uiResultBoss;
  Ref<UIGameBossInfoE> bossInfo;
  Ref<UIGameBossIntro> bossIntro;
  Ref<UIGameBossFightPhase> bossFightPhase;
};

}  // namespace tambrel
