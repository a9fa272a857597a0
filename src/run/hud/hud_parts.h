#pragma once

#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"

// How the run reaches the HUD. Each answer is empty where the mode has no such part.
namespace tambrel {

inline Ref<UIGamePlayCommon> CommonHud() {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  return hud ? hud->uiCommon : nullptr;
}

inline auto BattleHud() {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  return hud ? hud->uiBattle : nullptr;
}

// As in HudPart(&UIGamePlayCommon::miniMap).
template <class Part>
Ref<Part> HudPart(Ref<Part> UIGamePlayCommon::* part) {
  const Ref<UIGamePlayCommon> common = CommonHud();
  return common ? *common.*part : nullptr;
}

}  // namespace tambrel
