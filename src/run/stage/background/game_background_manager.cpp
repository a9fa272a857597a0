/*
 * Chooses the backdrop for a map and moves the background camera along with the stage camera. Init
 * swaps sets when the map's name changes, keeping loaded ones in loadedBackgrounds for reuse.
 * Refresh then turns the stage camera's position into a background view, lets the set catch up,
 * and in the game updates the shield, gray and fade effects. cameraSizeRate links the zoom to the
 * vertical limits, so it should change through SetCameraSize.
 */
#include "run/stage/game_background_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/game_shader_effect.h"
#include "core/resources/resource_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "run/objects/game_stage_grayer.h"
#include "run/runner/player.h"
#include "run/stage/game_background.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "run/stage/visuals/shield_distortioner.h"
#include "ui/scenery/under_ground_camera_effect_helper.h"

namespace tambrel {
namespace {

constexpr char kFallbackSet[] = "BG1_1";
// How far the stage camera climbs while the background's covers its whole travel.
constexpr float kFullClimb = 80;

// For what may be absent.
template <class T>
void Hide(Ref<T> part) {
  if (part) part->SetActive(false);
}

}  // namespace

DEFINE_COMPONENT(GameBackgroundManager) {
  FIELDS(bgRoot, bgCamera, motionBlur, cameraFadeEffector, shieldDistortioner, grayer, playerPosObj, grayPosObj,
         scrollRate);
  OPTIONAL_FIELDS(stageStartEffectCamera, bgCamera_BossD, uiRootForEffect);
}

void GameBackgroundManager::OnCreate() {
  if (!ClaimInstance(*this)) return;
  // One material serves all sets, so its fade values belong to whichever set wrote them last.
  bgMat = std::make_shared<Material>(Material{.shader = Shader::Load("Background"), .values = {}});
}

void GameBackgroundManager::OnEnable() {
  if (cameraFadeEffector->GetShaderValue("_Fade") == 1) cameraFadeEffector->SetActive(false);
}

void GameBackgroundManager::Update() {
  if (Input::WasKeyPressed(Key::L)) StartUiCameraEffect(0);
}

void GameBackgroundManager::Init(bool isInGame, std::string mapName) {
  grayModeTarget = {};
  if (mapName.empty()) mapName = kFallbackSet;
  // The exchange stores the new name and returns the old one, so asking for the same map again
  // keeps the present set.
  if (std::exchange(loadedMapName, mapName) != mapName) ChangeBgSet(mapName);
  if (background) {
    background->Init(isInGame);
    ShowCameraEffect();
    // Stored under the requested name even when the fallback was taken, so a later request for
    // that map finds the fallback without another load. For a name already stored, emplace changes
    // nothing.
    loadedBackgrounds.emplace(mapName, background);
  }

  pos = {};
  motionBlur->SetActive(false);
  SetCameraSize(isInGame ? cameraSizeRate : 0);
  Hide(stageStartEffectCamera);
  Hide(bgCamera_BossD);
}

void GameBackgroundManager::ShowBossDCamera(bool isShown) {
  if (bgCamera_BossD) bgCamera_BossD->SetActive(isShown);
}

Ref<GameBackground> GameBackgroundManager::FindOrLoad(const std::string& mapName) {
  if (IsLoadedMap(mapName)) return loadedBackgrounds.at(mapName);
  const Ref<GameBackground> set = ResourceManager::Instance()->GetGameBackground(mapName);
  if (set) loadedBackgrounds.emplace(mapName, set);
  return set;
}

void GameBackgroundManager::ChangeBgSet(const std::string& mapName) {
  if (background) {
    background->SetActive(false);
    // These effects hang on the cameras rather than under the set, so switching the set off leaves
    // them showing.
    Hide(background->GetOnCameraEffectObj());
    Hide(background->GetOnUiCameraEffectObj());
  }
  Hide(uiRootForEffect);
  background = FindOrLoad(mapName);
  // If the fallback cannot be loaded either, background stays empty, and Init and Refresh skip
  // their work on it.
  if (!background) background = FindOrLoad(kFallbackSet);
  if (!background) return;

  Node& node = background->GetNode();
  node.SetParent(bgRoot);
  // It grows upwards from its lower edge.
  node.SetLocalScale(1, background->scaleY);
  // Tiles hang from their top edge, so the top is raised by the height gained: a scaleY of 1.25
  // lifts the set by a quarter of a tile.
  node.SetLocalPosition(0, (background->scaleY - 1) * GameBackground::kTileWidth);
  node.SetActive(true);
  // Matters for a set built earlier, which will not run BuildStrip again. A new one registers its
  // surfaces once more when it is built.
  background->SetSpriteRenderForShieldShader();
}

void GameBackgroundManager::ShowCameraEffect() {
  const Ref<Node> effect = background->GetOnCameraEffectObj();
  underGroundEffectHelper = effect ? effect->GetComponent<UnderGroundCameraEffectHelper>() : nullptr;
  // An effect with a helper starts hidden, and the helper then receives the camera's height on
  // each in-game refresh.
  if (effect) effect->SetActive(!underGroundEffectHelper);
}

void GameBackgroundManager::SetCameraSize(float sizeRate) {
  cameraSizeRate = sizeRate;
  bgCamera->orthographicSize = std::lerp(MIN_SIZE, MAX_SIZE, sizeRate);
  if (stageStartEffectCamera) stageStartEffectCamera->orthographicSize = bgCamera->orthographicSize;
}

void GameBackgroundManager::Refresh(bool isInGame, float cameraPosX, float cameraPosY, float scale) {
  if (!background) return;
  const Vec2 source(scrollRate * cameraPosX, ViewY(cameraPosY));
  // The source is compared with the shaken position, so during a shake this keeps updating, and
  // the first refresh after it puts the camera back.
  if (source != pos) {
    pos = source - shakeOffset;
    bgCamera->GetNode().SetLocalPosition(pos.x, pos.y);
    background->RefreshBackground(pos.x / scale);
  }
  // Layers follow the unshaken source, and their height is counted from the floor.
  background->RefreshLayers(source.x / scale, cameraPosY - GameCameraManager::kFloorY);
  if (isInGame) RefreshStageEffects(cameraPosY);
}

// With limits 0 and 8, a camera 20 above the floor climbs 20 / 80 * 8 = 2, giving a view at 2 when
// minSizeBottomY is 0. Underground starts from the top and moves twice as fast: 20 below the floor
// gives 8 - 4 = 4.
float GameBackgroundManager::ViewY(float cameraPosY) const {
  const GameBackground& set = *background;
  const float maxY = std::lerp(set.minSizeTopY, set.maxSizeTopY, cameraSizeRate);
  const float minY = std::lerp(set.minSizeBottomY, set.maxSizeBottomY, cameraSizeRate);
  const float climb = (cameraPosY - GameCameraManager::kFloorY) / kFullClimb * (maxY - minY);
  const float y = set.isUnderGround ? 2 * climb + set.minSizeTopY : climb + set.minSizeBottomY;
  // Should the limits ever cross, minY wins, whereas std::clamp would be undefined.
  return std::max(std::min(y, maxY), minY);
}

void GameBackgroundManager::RefreshStageEffects(float cameraPosY) {
  // The marker has to be moved before the shader is refreshed, or the distortion would trail the
  // runner by a frame.
  PlaceBehind(*playerPosObj, *GamePlay::Instance()->LocalRunner().shieldRoot);
  shieldDistortioner->RefreshShader();
  if (grayer->isGray && grayModeTarget) {
    PlaceBehind(*grayPosObj, *grayModeTarget);
    grayer->RefreshShader();
  }
  if (isCalculateEffecting) {
    const float time = StageClock::Get().time;
    // Both values wrap within 0 to 1, the second every five seconds: at time 7.5 each is 0.5.
    cameraFadeEffector->SetShaderValue("_EffProgress", std::fmod(time, 1.0f));
    cameraFadeEffector->SetShaderValue("_EffCutoffOffSetX", std::fmod(0.2f * time, 1.0f));
  }
  if (underGroundEffectHelper) underGroundEffectHelper->Refresh(cameraPosY);
}

void GameBackgroundManager::PlaceBehind(Node& marker, const Node& target) const {
  // The two cameras have different positions and sizes, so the target is carried over by its place
  // on the screen, not by its world position.
  const Vec3 point = bgCamera->ViewportToWorld(GameCameraManager::Instance()->GetViewPoint(target.WorldPosition()));
  marker.SetWorldPosition({point.x, point.y, 0});
}

}  // namespace tambrel
