/*
 * Stages the story: characters, speech bubbles, the cinematic view and the episode panel. The crow
 * is placed at set-up, before the runner arrives; the rest waits for firing. Steps that need the
 * HUD or the panel do nothing without it.
 */
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_episode_info.h"
#include "run/objects/npc.h"
#include "run/objects/trigger.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

// Speech bubbles and tutorials share this. With "S_RA" on, the runner has to come within the box;
// otherwise passing the trigger's x is enough, at any height.
void GameTrigger::SetUpText() {
  if (IsOptionOn("S_RA")) FireOnTouch(2);
}

void GameTrigger::PlaceCrow() {
  if (!GamePlay::IsChampionshipMulti()) GameObjectManager::Instance()->SetNewNpc("NPC_3", GetX(), GetY(), options, 0);
}

void GameTrigger::DirectNpc() {
  GameObjectManager& objects = *GameObjectManager::Instance();
  const std::string npcCode = OptionText("N_ID");
  const Vec2 offset{FloatOption(options, "N_X", 0), FloatOption(options, "N_Y", 10)};
  const Ref<Npc> npc = objects.GetNpc(npcCode);
  // Without "N_ACTIVE" the character is hidden, not shown.
  if (!IsOptionOn("N_ACTIVE")) {
    if (npc) npc->Hide();
  } else if (npc) {
    npc->Init(npcCode, offset.x, offset.y, options, 0);
  } else {
    // Only a newly made "NPC_2" stands at the trigger. Others, and any already present, are given
    // "N_X" and "N_Y", by default 0 and 10.
    const Vec2 place = npcCode == "NPC_2" ? Vec2(GetX(), GetY()) : offset;
    objects.SetNewNpc(npcCode, place.x, place.y, options, 0);
  }
}

void GameTrigger::ShowSpeechBubbles() {
  if (const auto hud = CommonHud()) hud->SetSpeechBubbleData(OptionText("S_ID"), false);
}

void GameTrigger::SetCinematicView() {
  const auto hud = CommonHud();
  if (!hud) return;
  const float seconds = FloatOption(options, "S_SEC", 1);
  if (IsOptionOn("CV")) {
    hud->ShowCinematicView(seconds);
  } else {
    hud->HideCinematicView(seconds);
  }
}

void GameTrigger::RefreshEpisodeInfo() {
  const auto panel = UIGameEpisodeInfo::Instance();
  // A hidden panel is left as it is.
  if (panel && panel->IsActiveInHierarchy()) panel->RefreshClearMissions();
}

}  // namespace tambrel
