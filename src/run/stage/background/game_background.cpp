/*
 * Shows an endless backdrop from a short row of picture tiles and one copy of that row. Init
 * builds both the first time all pictures are present, and later calls just put them back at the
 * start. As the distance grows, RefreshBackground moves the pair on by whole strip lengths, while
 * RefreshLayers passes the view to the parallax layers. Tiles, copies and layers are tinted
 * together through nowColor, and in the game they share the manager's material, which also carries
 * the fade between picture variants.
 */
#include "run/stage/game_background.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/app/game_options.h"
#include "engine/render/camera.h"
#include "engine/render/quad.h"
#include "engine/templates/templates.h"
#include "run/objects/game_stage_grayer.h"
#include "run/objects/game_time_object.h"
#include "run/stage/background/parallax_layer.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {
namespace {

// BuildStrip counts on this density: a picture 2000 pixels wide makes a quad 20 units wide, which
// the strip's scale then brings to kTileWidth.
constexpr float kPixelsPerUnit = 100;
// Each tile reaches a little under the next, which is a little nearer, so that no gap ever shows.
constexpr float kInGameOverlap = 1.01f;
constexpr float kLobbyOverlap = 1.0006f;
constexpr float kTileDepth = -0.01f;
constexpr float kCopyDepth = -0.1f;
constexpr Vec3 kEffectBasePos{0, 0, -0.5f};

// An empty path means that the set has no such effect. The pose is reset so that the effect starts
// at its parent's origin.
Ref<Node> CreateEffect(const std::string& path, Ref<Node> parent) {
  if (path.empty()) return {};
  const Ref<Node> effect = Templates::Instantiate(path, parent);
  if (effect) effect->ResetLocalPose();
  return effect;
}

}  // namespace

DEFINE_COMPONENT(GameBackground) {
  FIELDS(strip, layerRoot, pictureCount, scaleY, minSizeTopY, minSizeBottomY, maxSizeTopY, maxSizeBottomY,
         isUsingTransition, isUnderGround, subMixColor, effectObjs, effectPositions, effectScales, onCameraEffectObjs,
         onUiCameraEffectObjs, offStageAt);
}

// Resizing keeps the pictures already there and adds empty places, which hold back BuildStrip
// until they are filled.
void GameBackground::OnFieldsChanged() { originalTextures.resize(std::max(pictureCount, 0)); }

// A long run passes through many sets and keeps them all, so a hidden one gives back its decoded pixels.
void GameBackground::OnDisable() {
  for (const TexturePtr& texture : originalTextures) {
    if (texture) texture->ReleaseDeviceCopy();
  }
  for (const auto& layer : Layers()) {
    if (layer->texture) layer->texture->ReleaseDeviceCopy();
  }
}

std::vector<Ref<ParallaxLayer>> GameBackground::Layers() const {
  return layerRoot->GetComponentsInChildren<ParallaxLayer>();
}

void GameBackground::Init(bool isInGame) {
  const bool hasPictures = !originalTextures.empty() && std::ranges::count(originalTextures, nullptr) == 0;
  // Tiles exist after the first build, so a set that is shown again is not built twice.
  if (bgSprites.empty() && hasPictures && TileCount() > 0) BuildStrip(isInGame);
  if (isInGame) SetTransitionValue(0);
  const Vec2 at = isInGame ? Vec2(0) : offStageAt;
  // Remembered once, before the first shift. Read again on a later Init, it would already contain
  // offStageAt, and the layers would drift further each time.
  if (!layerHome) layerHome = layerRoot->LocalPosition();
  layerRoot->SetLocalPosition(*layerHome + Vec3(at, 0));
  strip->SetLocalY(at.y);
  stripStartX = at.x;
  nowMin = 0;
  PlaceStrips();
  SetColorNormal(0);
}

// A lone picture is repeated four times. With transitions the pictures come in three equal runs,
// the base and two variants, so 9 pictures make 3 tiles. A count of 0 makes Init skip the build.
int GameBackground::TileCount() const {
  const int pictures = static_cast<int>(originalTextures.size());
  if (pictures == 1) return 4;
  return isUsingTransition ? pictures / 3 : pictures;
}

void GameBackground::BuildStrip(bool isInGame) {
  // Whatever the pictures' quality, a tile is as wide.
  strip->SetLocalScale(Vec3(kTileWidth * kPixelsPerUnit / static_cast<float>(originalTextures[0]->Width())));
  for (int index = 0; index < TileCount(); ++index) AddTile(index, isInGame);
  if (GameOptions::GetGamePerformanceLevel() == 2) CreateEffects(isInGame);
  // Comes after the tiles and effects, since the clone takes over what the strip holds at this
  // moment. The material is set further down so that it reaches the copied tiles and the layers
  // too.
  CopyStrip();
  // The overlap is not counted, because tiles are spaced by their plain width and merely drawn
  // wider.
  bgDy = static_cast<float>(TileCount()) * kTileWidth;

  layers = Layers();
  // The layers have no variants to fade to.
  for (const auto& layer : layers) layer->shaderValues.SetFloat("_Fade", 0);
  if (const auto manager = GameBackgroundManager::Instance(); manager && isInGame) {
    SetMaterial(manager->bgMat);
    SetSpriteRenderForShieldShader();
  }
}

void GameBackground::AddTile(int index, bool isInGame) {
  // The number is held to the last picture, which is how a lone picture serves all four tiles.
  const auto picture = [&](size_t number) { return originalTextures[std::min(number, originalTextures.size() - 1)]; };
  const float overlap = isInGame ? kInGameOverlap : kLobbyOverlap;
  const float place = static_cast<float>(index);

  const Ref<Node> node = Node::Create(fmt::format("bgPart{}", index), strip);
  const Ref<Quad> tile = node->AddComponent<Quad>();
  tile->texture = picture(index);
  tile->pivot = {0, 1};
  node->SetLocalPosition(tile->Area().Width() * place, 0, kTileDepth * place);
  node->SetLocalScale(overlap, 1);
  // The picture is not stretched with its tile, or the next would cut into it.
  tile->shaderValues.SetVector("_MainTex_ST", {overlap, 1, 0, 0});
  if (isUsingTransition) {
    // With 9 pictures and 3 tiles, tile 1 shows picture 1 and fades to pictures 4 and 7.
    tile->shaderValues.SetTexture("_FadeTex1", picture(index + TileCount()));
    tile->shaderValues.SetTexture("_FadeTex2", picture(index + 2 * TileCount()));
  }
  bgSprites.push_back(tile);
}

void GameBackground::CreateEffects(bool isInGame) {
  for (size_t i = 0; i < effectObjs.size(); ++i) {
    const Ref<Node> effect = CreateEffect(effectObjs[i], strip);
    if (!effect) continue;
    // The lists may be shorter than effectObjs: a missing position counts as zero, and a missing
    // scale leaves the effect's own.
    effect->SetLocalPosition((i < effectPositions.size() ? effectPositions[i] : Vec3(0)) + kEffectBasePos);
    if (i < effectScales.size()) effect->SetLocalScale(effectScales[i]);
    instanceEffectObjs.push_back(effect);
  }

  if (const auto camera = GameCameraManager::Instance(); camera && isInGame) {
    // This effect hangs on the stage camera, outside the set's node, so hiding the set does not
    // hide it. ChangeBgSet does that separately.
    onCameraEffect = CreateEffect(onCameraEffectObjs, camera->cam->GetNode());
  }
  if (const auto manager = GameBackgroundManager::Instance(); manager && manager->uiRootForEffect) {
    onUiCameraEffect = CreateEffect(onUiCameraEffectObjs, manager->uiRootForEffect);
    if (onUiCameraEffect) onUiCameraEffect->SetActive(false);
  }
}

// The strip's children are its tiles and then its effects.
void GameBackground::CopyStrip() {
  stripCopy = strip->Clone(strip->Parent());
  for (int i = 0; i < stripCopy->ChildCount(); ++i) {
    // Relies on the order in which BuildStrip fills the strip: with 4 tiles and 2 effects,
    // children 0 to 3 are quads and 4 and 5 are effects. Another child put in before the tiles
    // would shift them all.
    if (i < TileCount()) {
      bgSprites.push_back(stripCopy->Child(i).GetComponent<Quad>());
    } else {
      instanceEffectObjs.emplace_back(stripCopy->Child(i));
    }
  }
}

// With a strip 40 long, a distance of 85 gives nowMin 80, so the strip starts at 80 and its copy
// at 120. Rounding down also serves a way back: -5 gives -40. The first test keeps a set without
// tiles from dividing by zero.
void GameBackground::RefreshBackground(float distance) {
  if (bgDy <= 0 || (distance >= nowMin && distance <= nowMin + bgDy)) return;
  nowMin = std::floor(distance / bgDy) * bgDy;
  PlaceStrips();
}

void GameBackground::PlaceStrips() {
  strip->SetLocalX(stripStartX + nowMin);
  if (stripCopy) stripCopy->SetLocalPosition(stripStartX + nowMin + bgDy, strip->LocalPosition().y, kCopyDepth);
}

void GameBackground::RefreshLayers(float distance, float height) {
  // The layers live inside layerRoot, so the distance is converted to its scale.
  const float viewX = distance / layerRoot->LocalScale().x;
  for (const auto& layer : layers) layer->Follow(viewX, height);
}

void GameBackground::Tint(Color color, float sec) {
  if (sec > 0) {
    StartChangeColor(color, sec);
  } else {
    SetColor(color);
  }
}

void GameBackground::StartChangeColor(Color targetColor, float totalSec) {
  colorChange.Restart(ChangeColorProcess(targetColor, totalSec));
}

Task GameBackground::ChangeColorProcess(Color targetColor, float totalSec) {
  // Starts from the colour shown now, so a change that replaces an unfinished one goes on without
  // a jump.
  const Color startColor = nowColor;
  GameTimeObject time;
  for (time.StartTime(totalSec); !time.IsEndTime(); co_await NextFrame()) {
    SetColor(Lerp(startColor, targetColor, time.GetTimeRate()));
  }
  // The loop can end before a frame lands exactly on the end, so the target is set outright.
  SetColor(targetColor);
}

void GameBackground::SetColor(Color color) {
  nowColor = color;
  for (const auto& tile : bgSprites) tile->color = color;
  for (const auto& layer : layers) layer->color = color;
}

// The values sit on the one material that all sets share. A set without variants therefore writes
// 0, or it would inherit the fade of the set before it.
void GameBackground::SetTransitionValue(float value) {
  const Ref<GameBackgroundManager> manager = GameBackgroundManager::Instance();
  if (!manager) return;
  transitionValue = isUsingTransition ? value : 0;
  manager->bgMat->values.SetFloat("_IsUsingFade", isUsingTransition ? 1 : 0);
  manager->bgMat->values.SetFloat("_Fade", transitionValue);
}

std::vector<Ref<Renderer>> GameBackground::Surfaces() const {
  std::vector<Ref<Renderer>> surfaces(bgSprites.begin(), bgSprites.end());
  surfaces.insert(surfaces.end(), layers.begin(), layers.end());
  return surfaces;
}

void GameBackground::SetMaterial(const MaterialPtr& material) {
  for (const auto& surface : Surfaces()) surface->material = material;
}

// Replaces both target lists, so the shield and gray effects work on this set alone. The manager
// must exist.
void GameBackground::SetSpriteRenderForShieldShader() {
  GameBackgroundManager& manager = *GameBackgroundManager::Instance();
  manager.shieldDistortioner->targetRenderers = Surfaces();
  manager.grayer->targetRenderers = Surfaces();
}

void GameBackground::HideEffect() {
  for (const auto& effect : instanceEffectObjs) effect->SetActive(false);
}

}  // namespace tambrel
