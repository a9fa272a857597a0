// The frame that every kind shares: its own behaviour, then motion, contact and drawing.

#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/video_guide_manager.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {

// Runs a hurdle's frame: the kind's own behaviour, then shared motion, then contact with the
// runner, then drawing. Behaviour is looked up by kind, so a hurdle that changes kind gets its new
// one at the next lookup. Contact leads to Collect, which scores, or straight to Die, and both
// switch the hurdle off. During a warp the behaviour and the contact are skipped, but motion goes
// on.
void Hurdle::Refresh(Player& runner) {
  if (optionIsJustDeco || !IsActivated()) return;
  if (!runner.IsWarp()) {
    VideoGuideHurdles();
    if (const auto refresh = GetBehaviour().refresh) (this->*refresh)(runner);
    // What has just been popped or broken must not be collected a second time.
    if (!IsActivated()) return;
  }
  if (isMovingObject) {
    RefreshMovingDatas();
    RenderPos();
  }
  CheckContact(runner);
  RenderPos();
  for (const Ref<ShieldDistortioner>& distortioner : shieldDistortioners) {
    if (distortioner) distortioner->RefreshShader();
  }
}

void Hurdle::RefreshMultiPlayer(Player& remote) {
  if (optionIsJustDeco || !IsActivated()) return;
  if (const auto mirror = GetBehaviour().mirror) (this->*mirror)(remote);
}

// Kinds such as the beat board and the pong are not landable but have a mirror, and count here.
bool Hurdle::IsMultiLandble() const { return IsLandable() || GetBehaviour().mirror; }

void Hurdle::CheckContact(Player& runner) {
  if (runner.IsDying() || runner.IsWarp()) return;
  // Bubbles come before the ghost test, so a ghost runner can still collect them.
  if (bubble.isChanged) {
    if (Touches(runner)) Collect();
    return;
  }
  if (!isHitObject || runner.IsGhost() || !Touches(runner)) return;

  if (runner.IsStrong() || isCandyChanged) {
    Collect();
  } else if (hurdleType == TYPE::SURVIVALREDZONE) {
    runner.StartDieSurvivalRedZoneHit();
    // The zone stays in place and the general damage effect is left out.
    return;
  } else {
    runner.DamageWithAnimation(damagePower);
    DebuffToPlayer(runner);
    Die();
  }
  runner.DamageToSomethingEffect();
}

bool Hurdle::Touches(Player& runner) {
  runner.RefreshHitBox();
  hitbox.RefreshData(GetX(), GetY(), 0);
  return hitbox.IsHit(runner.hitbox, runner.IsDying());
}

void Hurdle::Collect() {
  AddScore();
  Die();
}

void Hurdle::Die() {
  HurdleOff();
  if (bubble.isChanged) {
    // A bubble pops in place of the kind's own breaking.
    StartEffectAt(EffectKind::BUBBLEPOP_01);
  } else if (const auto onBreak = GetBehaviour().onBreak) {
    (this->*onBreak)();
  }
}

void Hurdle::VideoGuideHurdles() {
  const std::string guide(GetBehaviour().videoGuide);
  // Rings share one guide name, so any but a fire ring is turned away here.
  if (guide.empty() || (hurdleType == TYPE::RING && optionGrade != kFireRingGrade)) return;
  const Ref<VideoGuideManager> guides = VideoGuideManager::Instance();
  if (!guides || !guides->IsVideoGuideObjectsCheck(guide) || !IsVideoGuideCheckInCamera()) return;
  if (const auto pause = HudPart(&UIGamePlayCommon::uiPause)) pause->GuidePauseOpen(guide, GetNode());
}

bool Hurdle::IsInView() const {
  const float x = GameCameraManager::Instance()->GetViewPoint(GetNode().WorldPosition()).x;
  // The view is tested across its width alone; a hurdle above or below it still counts.
  return x >= 0 && x <= 1;
}

bool Hurdle::IsBehindView(const Player& runner) const {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  // With a camera size of 10 and an offset of 3, a hurdle at 100 is behind once the runner is past
  // 113.
  return runner.GetX() > GetX() + camera.GetCameraTechOffsetX() + camera.GetCameraSize();
}

float Hurdle::SkillReach() { return GameCameraManager::Instance()->GetCameraSize() * 2.3f; }

}  // namespace tambrel
