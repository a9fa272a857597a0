#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/task.h"
#include "run/hud/mode_hud.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Camera;
class UIGameBonusInfo;
class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// The HUD of the ghost king's bonus stage: its start banner, its result, its intro and the slot-machine panel. The boss
// drives all of it; the HUD decides nothing about the game.
class UIGamePlayBossB final : public ModeHud {
 public:
  ~UIGamePlayBossB() override;

  void Init() override;

  void ShowBossIntroAni();
  void HideBossIntroAni();
  void ShowUIBonus();
  void HideUIBonus();
  void ShowGameStart() override;

  // Puts the boss's latest kill into its slot.
  void SetBossInfoSlot();
  void ClearBossInfoSlot();
  // Lights the slots whose character in the mask is not '0'; it hides none.
  void SlotEffectActive(std::string_view slots);
  void DropGoldUIMove_Slot(int slot);
  // The point of the stage, seen by `targetCam`, below the coin that falls out of that slot.
  Vec3 GetCoinOutPos(int slot, const Camera& targetCam);
  // 1 is the boss's common line, 2 its farewell; any other shows nothing.
  void BossSpeechbubbleShow(int type);

  void ShowResultUI();
  void BossClearAni();
  void StartBonusGameEndProcess();

  Ref<UIGameStartBoss> uiGameStartBoss;
  Ref<UIResultBoss> uiResultBoss;
  Ref<UIGameBonusInfo> bonusinfo;
  Ref<UIGameBossIntro> bossIntro;

 private:
  Task OpeningAniProcess();

  Vec3 viewPortVec{};
};

}  // namespace tambrel
