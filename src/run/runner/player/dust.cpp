// What the feet kick up: the ground's dust or leaves, and the dust that two characters have of their own.

#include <cmath>

#include "engine/templates/templates.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kRunCycleSec = 0.4f;
// Marks within the cycle at which a foot comes down, so a cycle gives two puffs.
constexpr float kFootfallSecs[] = {0.05f, 0.25f};
constexpr float kSlidePuffIntervalSec = 0.017f;

// In the order of RunType.
constexpr std::pair<std::string_view, std::string_view> kOwnDust[] = {
    {"C006", "RunEffect/A_Character06_RunDust"},
    {"C006", "RunEffect/A_Character06_SlideDust01"},
    {"C006", "RunEffect/A_Character06_SlideDust02"},
    {"C007", "RunEffect/A_Character07_RunDust"},
};

// C006's running dust pauses for a part of every cycle.
constexpr float kDustCycleSec = 4.4f;
// Between these two marks the dust is off. From the second to the end of the cycle it is on.
constexpr float kDustPauseStart = 1.0f;
constexpr float kDustPauseEnd = 2.4f;

}  // namespace

void Player::KickUpGround() {
  if (!isControllPlayer || landingEnvironment == ENVIRONMENT::NONE || !charAni) return;
  const bool isLeafy = landingEnvironment == ENVIRONMENT::LEAF;
  const auto kickUp = [&](EffectKind kind, float offsetX, float offsetY) {
    GameGlobalEffectManager::Instance()->StartEffect(kind, GetX() + offsetX, GetY() + offsetY, 1);
  };

  if (aniStatus == STATUS::SLIDE) {
    // The flag limits puffs to one per interval, however high the frame rate.
    if (isSmallistFrame) kickUp(isLeafy ? EffectKind::SLIDE_LEAF : EffectKind::SLIDE_DUST, 1.5f, -0.5f);
  } else if (aniStatus == STATUS::RUN) {
    const float phase = std::fmod(charAni->GetAniTime(), kRunCycleSec);
    // A mark counts in the frame that steps over it: from 0.04 to 0.06 crosses 0.05. Comparing
    // with the last phase keeps one footfall from puffing in several frames.
    const auto isCrossed = [&](float mark) { return lastRunPhase < mark && phase >= mark; };
    if (std::ranges::any_of(kFootfallSecs, isCrossed)) {
      kickUp(isLeafy ? EffectKind::RUN_LEAF : EffectKind::RUN_DUST, 0.75f, 0);
    }
    lastRunPhase = phase;
  }
}

void Player::MarkSmallistFrame() {
  const float now = StageClock::Get().time;
  // The time moves on only when the interval has passed, so short frames add up until one
  // qualifies.
  isSmallistFrame = now - time_Last >= kSlidePuffIntervalSec;
  if (isSmallistFrame) time_Last = now;
}

void Player::InitRunEffect() {
  runDustCycle.Stop();
  // The list is emptied before its nodes are destroyed, so it does not hold on to dead ones.
  for (const Ref<Node>& dust : std::exchange(runEffect, {})) dust->Destroy();
  for (const auto& [charCode, path] : kOwnDust) {
    if (charCode != GetCharAniName()) continue;
    const Ref<Node> dust = Templates::Instantiate(path, GetNode(), false);
    if (!dust) continue;
    if (const Bone root = charAni->GetBone("root")) dust->SetLocalPosition(root.WorldX(), root.WorldY());
    runEffect.push_back(dust);
  }
}

void Player::HideRunEffects() {
  runDustCycle.Stop();
  for (const Ref<Node>& dust : runEffect) dust->SetActive(false);
}

void Player::SetRunEffect(RunType runType) {
  if (runEffect.empty()) return;
  if (isRide) return runEffect[0]->SetActive(false);
  // Asking for the same type again must not hide the dust or restart its cycle.
  if (runType == lastRunType) return;
  lastRunType = runType;
  HideRunEffects();
  if (runType == RunType::Run && baseCharCode == "C006") {
    // A type beyond the list shows nothing. C007 has a single dust, so a slide just leaves it
    // hidden.
    runDustCycle.Restart(RunEffectControllProcessC006());
  } else if (const auto index = static_cast<size_t>(runType); index < runEffect.size()) {
    runEffect[index]->SetActive(true);
  }
}

Task Player::RunEffectControllProcessC006() {
  // Mounting or dying ends the cycle.
  while (!isRide && !isDieProcessing) {
    const float phase = std::fmod(charAni->GetAniTime(), kDustCycleSec);
    // Before the pause the dust is left as it was: on from the cycle before, or still off if the
    // run has just begun, since SetRunEffect hid it.
    if (phase >= kDustPauseStart) runEffect[0]->SetActive(phase >= kDustPauseEnd);
    co_await NextFrame();
  }
}

}  // namespace tambrel
