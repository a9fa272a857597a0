// The big bubble around the runner, and the wave in which bubble skills reach out.

#include "core/web/state/game_data.h"
#include "engine/templates/templates.h"
#include "run/objects/game_time_object.h"
#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"

namespace tambrel {
namespace {

constexpr float kTestPlaySec = 5;

// Shares of the full reach; the step is a frame's.
constexpr float kWaveStart = 0.23f;
constexpr float kWaveStep = 0.03f;
constexpr float kWaveEnd = 0.6f;
// The big bubble's scale at the full reach.
constexpr float kFullScale = 15;

}  // namespace

Task Player::BubbleChangeSizeProcess() {
  for (float size = kWaveStart; size < kWaveEnd; size += kWaveStep) {
    Item::Shared().bubbleChangeSize = size;
    co_await NextFrame();
  }
  Item::Shared().bubbleChangeSize = kWaveEnd;
}

void Player::StartSkillAbsoluteBubble(float sec) {
  InitBubbleSkillEffect();
  PlayOwnSound("SFX_INGAME_SKILL_C006");
  StartSkill(SkillType::ABSOLUTEBUBBLE, GameData::Get().IsTestPlay() ? kTestPlaySec : sec);
  if (bubbleSkillEffect) StartTask(AbsoluteBubbleEffectProcess());
}

void Player::InitBubbleSkillEffect() {
  if (!bubbleSkillEffect) bubbleSkillEffect = Templates::Instantiate("Object/bubbleSkillEffect", effectBody);
  if (!bubbleSkillEffect) return;
  // Its particles start over.
  bubbleSkillEffect->SetActive(false);
  bubbleSkillEffect->SetActive(true);
}

// The width leads the height, so the bubble wobbles as it swells and settles.
Task Player::AbsoluteBubbleEffectProcess() {
  const auto scaleTo = [this](float width, float height) {
    bubbleSkillEffect->SetLocalScale(kFullScale * Vec3(width, height, width));
  };
  GameTimeObject timer;
  for (timer.StartTime(0.2f, 0.42f, 0.2f); !timer.IsEndTime(); co_await NextFrame()) {
    scaleTo(timer.GetEaseOutValue(2), timer.GetEaseOutValue(1));
  }
  for (timer.StartTime(0.09f, -0.02f, 0.62f); !timer.IsEndTime(); co_await NextFrame()) {
    scaleTo(timer.GetEaseInValue(1), timer.GetEaseInValue(3));
  }
  scaleTo(kWaveEnd, kWaveEnd);
}

void Player::PopAbsoluteBubble() {
  if (!bubbleSkillEffect || !bubbleSkillEffect->IsActiveSelf()) return;
  bubbleSkillEffect->SetActive(false);
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::BIGBUBBLEPOP, GetX(), GetY(), 1);
}

}  // namespace tambrel
