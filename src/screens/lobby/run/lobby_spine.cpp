/*
 * Carries the character animations of the team in the lobby's run and moves them.
 * ChangeCharAniObject hangs an animation under the pivot node, and StartAnimation then passes each
 * move on to it, or does nothing while there is none. The ride adds effect nodes to its moves and
 * tells where its seat bone is. The companion works out its own place from its owner at each
 * Refresh.
 */
#include "screens/lobby/run/lobby_spine.h"

#include <cmath>

#include "engine/scene/time.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_effect.h"

namespace tambrel {
namespace {

constexpr int EFFECT_INDEX_GLIDE = 0;
constexpr int EFFECT_INDEX_HARDLANDING = 1;
constexpr std::string_view kSeatBone = "character";

constexpr float kCompanionZ = 2;
constexpr int kCompanionEffectOrder = 2;
// The share of the way to its height that a companion covers each frame.
constexpr float kCompanionEase = 0.15f / 1.2f;

}  // namespace

DEFINE_COMPONENT(LobbySpine) {
  FIELDS(rotationBody, resourcePivotBody);
  OPTIONAL_FIELDS(effectObjs);
}

void LobbySpine::Init() {
  LobbyObject::Init();
  SetActive(true);
  StopAllEffects();
}

void LobbySpine::Disable() {
  StopAllEffects();
  SetActive(false);
}

void LobbySpine::StopAllEffects() {
  for (const Ref<Node>& effect : effectObjs) effect->SetActive(false);
}

// A null animation leaves the present one in place. The old node is destroyed before the new one
// is hung, so the pivot never holds both.
void LobbySpine::ChangeCharAniObject(Ref<CharacterAnimation> animation) {
  if (!animation) return;
  if (charAni) charAni->GetNode().DestroyNow();
  charAni = animation;
  charAni->GetNode().SetParent(resourcePivotBody);
  charAni->GetNode().ResetLocalPose();
  charAni->Init();
}

void LobbySpine::StartAnimation(std::string_view name, bool isLoop, float timeScale) {
  if (charAni) charAni->StartAnimation(name, isLoop, timeScale);
}

DEFINE_COMPONENT(LobbyRide) {}

void LobbyRide::StartAnimation(std::string_view name, bool isLoop, float timeScale) {
  LobbySpine::StartAnimation(name, isLoop, timeScale);
  // Any move other than "glide" puts the glide effect out. at() throws on a missing index, so a
  // ride needs this first effect node for every move and the second for "down_atk".
  effectObjs.at(EFFECT_INDEX_GLIDE)->SetActive(name == "glide");
  if (name != "down_atk") return;
  // Hidden first, so that it starts again.
  effectObjs.at(EFFECT_INDEX_HARDLANDING)->SetActive(false);
  effectObjs.at(EFFECT_INDEX_HARDLANDING)->SetActive(true);
}

Vec3 LobbyRide::GetSeatPosition() const {
  const Bone seat = charAni->GetBone(kSeatBone);
  // The bone's position counts in the pivot's space. Without the bone the seat is the pivot's own
  // origin.
  return resourcePivotBody->LocalToWorld(Vec3(seat ? seat.WorldPosition() : Vec2(), 0));
}

float LobbyRide::GetSeatAngle() const {
  const Bone seat = charAni->GetBone(kSeatBone);
  // Three turns add up: a spin of 30, a tilt of 10 and a bone at 5 make 45.
  return GetAngle() + GetAngleResourcePivotBody() + (seat ? seat.WorldRotation() : 0);
}

DEFINE_COMPONENT(LobbyCompanion) { FIELDS(offsetX, targetY, bobHeight, bobRate, showsNormalEffects); }

void LobbyCompanion::Show(Ref<CharacterAnimation> animation) {
  Init();
  SetZ(kCompanionZ);
  ChangeCharAniObject(animation);
  StartAnimation("idle", true);
  if (!showsNormalEffects) return;
  for (int index = 0; index < std::ssize(charAni->normalEffects); ++index) {
    charAni->normalEffects[index]->InstantiateEffect();
    charAni->SetNormalEffectSortingOrder(index, kCompanionEffectOrder);
  }
}

void LobbyCompanion::Refresh(const LobbyObject& owner) {
  SetX(owner.GetX() + offsetX);
  if (charAni && showsNormalEffects) charAni->RefreshEffectFollowingBone(0);
  // The ease is a share per call, not per second: from 0 towards 80, bob aside, the height goes to
  // 10 and then 18.75. GetY still holds the bob of the frame before.
  SetY(Lerp(GetY(), targetY, kCompanionEase) + bobHeight * std::sin(bobRate * Time::Now()));
  RenderPos();
}

}  // namespace tambrel
