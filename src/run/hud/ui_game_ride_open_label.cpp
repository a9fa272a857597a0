#include "run/hud/ui_game_ride_open_label.h"

#include "core/resources/text_data_manager.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_space.h"
#include "run/runner/ride.h"

namespace tambrel {
namespace {

// A quarter of the screen's height, in the HUD camera's world.
constexpr float kHeightAboveRide = 0.5f;

}  // namespace

DEFINE_COMPONENT(UIGameRideOpenLabel) { FIELDS(lblOpenCondition, lblNeedOpen); }

void UIGameRideOpenLabel::Init() {
  Base::Init();
  Hide();
}

void UIGameRideOpenLabel::SetRide(Ref<Ride> newRide) {
  ride = newRide;
  lblOpenCondition->SetText(TextDataManager::GetText("TEXT_UNLOCK_MISSION_NOTICE_" + ride->GetRideCode().substr(0, 4)));
  lblNeedOpen->SetText(TextDataManager::GetText("TEXT_UNLOCK_MISSION_NOTICE"));
}

void UIGameRideOpenLabel::Hide() {
  ride = nullptr;
  SetActive(false);
}

void UIGameRideOpenLabel::Refresh() {
  // A ride that has gone hides the label too: its object is not there to be read.
  if (!ride || ride->IsRide()) return Hide();
  SetPosInUIRoot(*StageCamera(), ride->GetNode().WorldPosition());
  worldPos.y += kHeightAboveRide;
  RenderWorldPos();
}

}  // namespace tambrel
