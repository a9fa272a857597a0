#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "run/hud/hud_space.h"
#include "run/hud/mode_hud.h"
#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class UIGameStart;
class UIMissionBox;
struct PracticeMissionData;

// What a mode whose run is watched by a mission box does with it, with its start banner and with the result that
// covers the run.
class MissionModeHud : public ModeHud {
 public:
  Ref<UIGameStart> uiGameStart;

 protected:
  // Loads what is still missing and sets the box up for these missions.
  template <class Result>
  void SetUp(Ref<UIMissionBox>& box, std::string_view boxTemplate, Vec2 boxPlace,
             const std::vector<PracticeMissionData>& missions, std::string_view missionIcon, Ref<Result>& result,
             std::string_view resultTemplate) {
    SetUpBox(box, boxTemplate, boxPlace, missions, missionIcon);
    if (!result) result = LoadHudPart<Result>(resultTemplate, ResultLayer());
    SetUpStart();
  }
  static void RefreshBox(const Ref<UIMissionBox>& box);
  static void SetBoxShown(const Ref<UIMissionBox>& box, bool shown);
  static void ShowResult(const Ref<UIResultBase>& result);
  static void HideResult(const Ref<UIResultBase>& result);

 private:
  static void SetUpBox(Ref<UIMissionBox>& box, std::string_view boxTemplate, Vec2 boxPlace,
                       const std::vector<PracticeMissionData>& missions, std::string_view missionIcon);
  void SetUpStart();
  static Ref<Node> ResultLayer();
};

}  // namespace tambrel
