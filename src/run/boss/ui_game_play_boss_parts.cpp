/*
 * Loads the parts that several boss HUDs share into references owned by the caller. A reference
 * that is already set is kept, so repeated Init calls load nothing twice.
 */
#include "run/boss/ui_game_play_boss_parts.h"

#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_start_boss.h"

namespace tambrel {
namespace {

constexpr Vec3 kIntroPlace{1, 0, 1};

}  // namespace

// The two references are tested apart, so a missing one is loaded without touching the other. The
// HUD root has to exist.
void LoadBossStartAndResult(Ref<UIGameStartBoss>& banner, Ref<UIResultBoss>& result) {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (!banner) banner = LoadHudPart<UIGameStartBoss>("UIInGame/UIGameStartBoss", root->pnlDepth10);
  if (!result) {
    result = LoadHudPart<UIResultBoss>("UIResult/UIResultBoss", root->pnlDepth31);
    result->SetActive(true);
  }
}

void LoadBossIntro(Ref<UIGameBossIntro>& intro, std::string_view path) {
  if (intro) return;
  intro = LoadHudPart<UIGameBossIntro>(path, UIGamePlayBase::Instance()->pnlDepth11);
  // Placed before EndAni and SetData, so that later play starts from the finished position.
  intro->GetNode().SetLocalPosition(kIntroPlace);
  intro->EndAni();
  intro->SetData();
}

}  // namespace tambrel
