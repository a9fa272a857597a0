// The ribbon that the runner draws behind it: its costume's, or for a while the guide's.

#include "core/web/state/game_data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/templates/templates.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/costume_trail.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kLeastTrailSpeed = 5;
constexpr float kGuideTrailZ = 8;

}  // namespace

void Player::SetRareTrailEffect() {
  if (!charAni || !(isControllPlayer || GameData::Get().IsTestPlay() || GamePlay::IsEpisodeMode())) return;
  InitRunEffect();
  RecycleGiantPuff();
  // The costume trail goes, and not whatever shows now: were that the guide trail, the costume trail that the guide
  // remembered would come back beside the new one at the guide's end, and stay for good.
  if (trailEffect) trailEffect->SetActive(false);
  if (costumeTrail) costumeTrail->Destroy();
  trailEffect = costumeTrail = {};

  const CostumeTrail trail = CostumeTrail::Of(charAni->GetNode().Name());
  trailBoneName = trail.boneName;
  if (!Templates::Exists(trail.path)) return Log::Error("No trail {}", trail.path);
  costumeTrail = Templates::Instantiate(trail.path, trailBoneName.empty() ? effectBody : effectBody->Parent());
  if (costumeTrail) costumeTrail->SetName("TrailEffect");
  trailEffect = costumeTrail;
}

void Player::TrailEffectControlActive(bool active) {
  if (trailEffect) trailEffect->SetActive(active && GetNowSpeed() >= kLeastTrailSpeed);
}

void Player::RefreshTrailEffect() {
  const bool isShown = GetNowSpeed() > kLeastTrailSpeed && !IsGiant();
  TrailEffectControlActive(isShown);
  if (!isShown || !trailEffect || trailBoneName.empty() || isRide) return;
  if (const Bone bone = charAni->GetBone(trailBoneName)) trailEffect->SetLocalPosition(bone.WorldX(), bone.WorldY());
}

void Player::StartGuideTarilEffect() {
  if (!guideTrail) guideTrail = Templates::Instantiate("TrailEffect/M_Guide_Trail01", effectBody);
  SwitchTrail(guideTrail, kGuideTrailZ);
}

void Player::EndGuideTarilEffect() { SwitchTrail(costumeTrail, 0); }

void Player::SwitchTrail(Ref<Node> trail, float z) {
  if (trailEffect) trailEffect->SetActive(false);
  trailEffect = trail;
  if (!trail) return;
  trail->SetLocalPosition(0, 0, z);
  trail->SetActive(true);
}

}  // namespace tambrel
