/*
 * Keeps one object alive through scene changes and fits the frame to the window through it.
 * OnCreate fits the frame once, then LateUpdate compares the screen's size each frame and fits it
 * again after a change. Both rely on the last size they stored.
 */
#include "core/app/essential_object_manager.h"

#include <cmath>

#include "core/app/game_options.h"
#include "core/app/game_shader_effect.h"
#include "core/app/local_push.h"
#include "core/app/scene_front_end.h"
#include "engine/scene/screen.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/time.h"
#include "engine/templates/templates.h"
#include "engine/widgets/ui_root.h"

namespace tambrel {
namespace {

// Width over height: 2000 by 1000 counts as wide, 1920 by 1080 (about 1.78) does not.
constexpr float kWideAspectRatio = 2;

}  // namespace

DEFINE_COMPONENT(EssentialObjectManager) { FIELDS(framePanels, frameCamShader, frameCamShader_InGame); }

Ref<EssentialObjectManager> EssentialObjectManager::Instance() { return InstanceSlot<EssentialObjectManager>(); }

void EssentialObjectManager::Create() {
  if (!Instance()) Templates::Instantiate("System/Essentials");
}

void EssentialObjectManager::OnCreate() {
  // A copy that fails to claim the slot stops here, before it is kept across scenes.
  if (!ClaimInstance(*this)) return;
  GetNode().KeepAcrossScenes();
  realDateTimeAtStartUp = Time::UtcNow();
  lastScreenSize = Screen::Size();
  FitFrame();
}

void EssentialObjectManager::LateUpdate() {
  if (Screen::Size() == lastScreenSize) return;
  lastScreenSize = Screen::Size();
  FitFrame();
  // Comes after FitFrame, which may have switched between the wide and the normal frame.
  SceneFrontEnd::Current().RefreshSceneCamera();
}

// The same switch is turned on when the game pauses or quits and off when it resumes.
void EssentialObjectManager::OnApplicationPause(bool paused) { LocalPush::SetLocalPush(paused); }
void EssentialObjectManager::OnApplicationQuit() { LocalPush::SetLocalPush(true); }

float EssentialObjectManager::GetUiScaleFromDefaultRate() {
  return UiRoot::Area(ScreenArea::Screen).Height() / UiRoot::kHeight;
}

float EssentialObjectManager::GetAspectRatio() { return Screen::Aspect(); }

bool EssentialObjectManager::IsHighPerformanceResolutionWithOption() {
  return GetAspectRatio() >= kWideAspectRatio && !GameOptions::IsFixedResolutionRate();
}

void EssentialObjectManager::FitFrame() {
  const bool isWide = IsHighPerformanceResolutionWithOption();
  UiRoot::SetWideFrame(isWide);
  const float edge = (isWide ? UiRoot::kWideWidth : UiRoot::kWidth) / 2;
  for (const Ref<Node>& panel : framePanels) {
    // The sign of a panel's x tells its side, so it moves to minus or plus half the frame's width.
    // A panel at 0 stays centred.
    panel->SetActive(true);
    if (const float x = panel->LocalPosition().x; x != 0) panel->SetLocalX(std::copysign(edge, x));
  }
  if (isWide) {
    frameCamShader->SetShaderValue("_RatioValue", GetAspectRatio());
    frameCamShader_InGame->SetShaderValue("_RatioValue", GetAspectRatio());
  }
  frameCamShader->SetEnabled(false);
  frameCamShader_InGame->SetActive(false);
}

void EssentialObjectManager::UsePlainFrame() {
  // Outside the wide frame there is nothing to do, since FitFrame has already turned both effects
  // off.
  if (!IsHighPerformanceResolutionWithOption()) return;
  frameCamShader->SetEnabled(false);
  frameCamShader_InGame->SetActive(false);
}

double EssentialObjectManager::GetRealtimeSinceStartUp() const {
  return std::chrono::duration<double>(Time::UtcNow() - realDateTimeAtStartUp).count();
}

}  // namespace tambrel
