#include "core/app/loading/ui_scene_loading_normal.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/app/game_shader_effect.h"
#include "core/app/math_datas.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {
namespace {

constexpr float kTransitionSeconds = 2;
constexpr float kTransitionEase = 2;
// How much wider the plate is than its tip.
constexpr float kTipMargin = 55;

Color ColorOf(TransitionColorType type) {
  switch (type) {
    case TransitionColorType::YELLOW: return {0.9f, 0.9f, 0.25f, 1};
    case TransitionColorType::BLUE: return {0.054f, 0.929f, 1, 1};
    case TransitionColorType::PUPPLE: return {0.886f, 0.439f, 1, 1};
    default: return {0.27f, 0.92f, 0.43f, 1};
  }
}

GameShaderEffect& Cubes() { return *SceneManager::Instance()->loadingShaderEffect; }

// 1 is fully covered.
void SetTransitionRate(float rate) {
  Cubes().SetShaderValue("_TransitionRate", rate < 0.001f ? 0.0f : rate > 0.999f ? 1.0f : rate);
}

}  // namespace

DEFINE_COMPONENT(UISceneLoadingNormal) {
  FIELDS(normalLoadingCamera, normalLoadingBG, loadingMark, objContentBody, objNormalLoadingTip, lblNormalLoading,
         sprNormalLoadingTipBg, lblNormalLoadingTip);
}

void UISceneLoadingNormal::StartLoading() {
  // Left running, the way out of the last loading screen would take this one down.
  uncovering.Stop();
  SetActive(true);
  Cubes().SetEnabled(true);
  SetTransitionRate(1);
  ShowLoadingTip();
  LoadLoadingBG();
}

void UISceneLoadingNormal::FinishLoading() {
  SetActive(false);
  // The largest picture a scene holds, and nothing shows it until the next loading, which reads it again.
  if (normalLoadingBG->texture) normalLoadingBG->texture->ReleaseDeviceCopy();
  normalLoadingBG->texture = nullptr;
}

void UISceneLoadingNormal::ShowLoadingTip() {
  if (GameData::Get().IsTestPlay()) return;
  const SceneManager& scenes = *SceneManager::Instance();
  const std::string textId = Tables().GetRandomLoadingTip(scenes.GetLoadingTipModeId(), scenes.GetLoadingTipKey());
  if (!textId.empty()) SetNormalLoadingTexts(TextDataManager::GetText(textId), "LOADING");
}

void UISceneLoadingNormal::SetNormalLoadingTexts(std::string tip, std::string loadingName) {
  lblNormalLoading->SetText(std::move(loadingName));
  lblNormalLoadingTip->SetText(std::move(tip));
  sprNormalLoadingTipBg->SetWidth(lblNormalLoadingTip->Width() + kTipMargin);

  // The caption grows to the left and the plate to the right; the two are centred as one.
  const float leftReach = lblNormalLoading->Width() - lblNormalLoading->GetNode().LocalPosition().x;
  const float rightReach = sprNormalLoadingTipBg->GetNode().LocalPosition().x + sprNormalLoadingTipBg->Width();
  objNormalLoadingTip->SetLocalX((leftReach - rightReach) * 0.5f);
  objNormalLoadingTip->SetActive(true);
}

void UISceneLoadingNormal::LoadLoadingBG() {
  normalLoadingBG->texture = ResourceManager::LoadResourceTexture("UI_LoadingBG");
  loadingMark->SetActive(true);
  FitToScreen();
}

// The picture covers a window of any shape without being squeezed, and the text keeps its usual size.
void UISceneLoadingNormal::FitToScreen() {
  const float uiScale = EssentialObjectManager::GetUiScaleFromDefaultRate();
  normalLoadingCamera->orthographicSize = 1 / uiScale;
  objContentBody->SetLocalScale(1 / uiScale, 1 / uiScale);
  const float widthRate = Util::GetScreenWidthRateFromDefault();
  normalLoadingBG->GetNode().SetLocalScale(widthRate, widthRate);
}

void UISceneLoadingNormal::ShowCubeTransition(Callback<> onComplete, TransitionColorType colorType) {
  SetActive(true);
  ShowLoadingTip();
  if (EssentialObjectManager::IsHighPerformanceResolutionWithOption()) {
    EssentialObjectManager::Instance()->frameCamShader->SetEnabled(false);
  }
  uncovering.Stop();
  covering.Restart(Cover(std::move(onComplete), colorType));
}

Task UISceneLoadingNormal::Cover(Callback<> onComplete, TransitionColorType colorType) {
  Cubes().SetEnabled(true);
  LoadLoadingBG();
  Cubes().SetShaderColor("_TransitionColor", ColorOf(colorType));
  Cubes().SetShaderValue("_IsAppear", 1);
  co_await MoveTransitionRate(0, 1);
  Cubes().SetShaderValue("_IsAppear", 0);
  onComplete();
}

void UISceneLoadingNormal::HideCubeTransition() {
  if (!IsActiveInHierarchy()) return;
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlay();
  uncovering.Restart(Uncover());
}

Task UISceneLoadingNormal::Uncover() {
  SystemPopupManager::Instance()->audioManager->PlaySound("SFX_EFFECT_LOADING_OUT");
  Cubes().SetEnabled(true);
  Cubes().SetShaderValue("_IsAppear", 0);
  co_await MoveTransitionRate(1, 0);
  // The effect goes with the screen: a frame without it would show the whole picture again.
  co_await NextFrame();
  SceneManager::Instance()->HideLoading();
}

Task UISceneLoadingNormal::MoveTransitionRate(float from, float to) {
  const float start = Time::Now();
  SetTransitionRate(from);
  co_await NextFrame();
  while (Time::Now() <= start + kTransitionSeconds) {
    SetTransitionRate(MathDatas::easeOut(Time::Now() - start, from, to - from, kTransitionEase, kTransitionSeconds));
    co_await NextFrame();
  }
  SetTransitionRate(to);
}

}  // namespace tambrel
