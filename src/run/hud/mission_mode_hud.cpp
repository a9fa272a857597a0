/*
 * Loads and drives the mission box, start banner and result for modes built on missions; the box
 * and result stay with the derived mode and are passed in, while the banner is kept here.
 */
#include "run/hud/mission_mode_hud.h"

#include "run/hud/missions/ui_mission_box.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_start.h"

namespace tambrel {

void MissionModeHud::SetUpBox(Ref<UIMissionBox>& box, std::string_view boxTemplate, Vec2 boxPlace,
                              const std::vector<PracticeMissionData>& missions, std::string_view missionIcon) {
  // An existing box is kept and only initialised again with the new missions, so repeated set-ups
  // do not load copies. The base HUD must exist by then.
  if (!box) box = LoadHudPart<UIMissionBox>(boxTemplate, UIGamePlayBase::Instance()->pnlDepth10, boxPlace);
  box->Init(missions, missionIcon);
}

void MissionModeHud::SetUpStart() {
  if (!uiGameStart) {
    uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", UIGamePlayBase::Instance()->pnlDepth10);
  }
  uiGameStart->Init();
}

Ref<Node> MissionModeHud::ResultLayer() { return UIGamePlayBase::Instance()->pnlDepth31; }

void MissionModeHud::RefreshBox(const Ref<UIMissionBox>& box) {
  if (box) box->Refresh();
}

void MissionModeHud::SetBoxShown(const Ref<UIMissionBox>& box, bool shown) {
  if (box) box->SetActive(shown);
}

void MissionModeHud::ShowResult(const Ref<UIResultBase>& result) {
  if (result) result->Open();
}

void MissionModeHud::HideResult(const Ref<UIResultBase>& result) {
  if (result) result->Close();
}

}  // namespace tambrel
