// What the run tells the mini-map, the candy world's displays and the screen effects.
#include "run/hud/ui_game_play_common.h"

#include "core/web/state/championship_party_data.h"
#include "run/hud/results/ui_game_candy_world_result.h"
#include "run/hud/ui_game_damage_effect.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_ghost_debuff.h"
#include "run/stage/game_play.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {

void UIGamePlayCommon::RefreshMiniMap(const ChampionshipPartyPlayerData& member) {
  if (member.IsDie()) MiniMapSetFace(member.index, "DIE");
  const int stageNum = GamePlay::Instance()->GetChampionShipStageNum();
  MiniMapSetIconPos(member.index, GamePlay::IsBattle() ? member.distanceRate : member.DiffCurStage(stageNum));
}

void UIGamePlayCommon::MiniMapSetFace(int index, const std::string& charCode) {
  if (miniMap) miniMap->SetFace(index, charCode);
}

void UIGamePlayCommon::MiniMapSetIconPos(int index, float value) {
  if (miniMap) miniMap->SetIconPos(index, value);
}

void UIGamePlayCommon::ShowMiniMap() {
  if (miniMap) miniMap->SetActive(true);
}

void UIGamePlayCommon::StartCandyWorld(float seconds) {
  if (miniMap) miniMap->StartCandyWorld(seconds);
  if (uiSkill) uiSkill->StartCandyWorldSkill();
  if (scoreInfo) scoreInfo->StartCandyWorld();
}

void UIGamePlayCommon::EndCandyWorld() {
  if (miniMap) miniMap->EndCandyWorld();
  if (uiSkill) uiSkill->EndCandyWorld();
  // The result reads the distance from the score panel and hands the total back to it. Without this, a practice,
  // challenge or episode run, which has no score panel, would fail inside the result and leave it on the screen.
  if (candyWorldResult && scoreInfo) candyWorldResult->ShowResult();
}

void UIGamePlayCommon::Damage() { damageEffect->StartEffect(); }

void UIGamePlayCommon::StartGhostDebuff() { ghostDebuff->StartGhostDebuff(); }

void UIGamePlayCommon::StartReverseEffect() { reverseEffect->StartEffect(true); }

}  // namespace tambrel
