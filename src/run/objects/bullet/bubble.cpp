// A bubble swells as it flies, and wraps up whatever it meets.

#include "run/objects/bullet.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {

// Runs after Refresh has moved the hitbox. One hurdle, one wing star and one bubble item can
// change in a frame, but each monster that the query returns. Nothing here ends the bullet, so a
// bubble flies on after a hit.
void Bullet::RefreshAutoBubble() const {
  GameObjectManager& field = *GameObjectManager::Instance();
  if (const Ref<Hurdle> ball = field.GetHitBallHurdle(hitbox)) ball->BubbleChange(isGoldBubble);
  for (const Ref<Monster>& monster : field.GetHitUsingMonster_Bubble(hitbox)) monster->BubbleChange(isGoldBubble);
  if (const Ref<Item> star = field.GetHitWingStar(hitbox)) star->BubbleChange(isGoldBubble);
  if (const Ref<Item> bubble = field.GetHitBubble(hitbox)) bubble->BubbleChange(isGoldBubble);
}

void Bullet::StartBubbleScaling() { StartTask(BubbleScalingProcess()); }

Task Bullet::BubbleScalingProcess() {
  // The box grows with the picture: at size 0.5 it is -0.5, 1, 1.75, -1.75.
  const auto reach = [this](float size) { hitbox.SetBoxRange(-size, 2 * size, 3.5f * size, -3.5f * size); };
  bubbleScaleTimer.StartTime(0.5f, 1);
  while (!bubbleScaleTimer.IsEndTime()) {
    const float size = bubbleScaleTimer.GetLinearValue();
    GetNode().SetLocalScale(Vec3(size));
    reach(size);
    co_await NextFrame();
  }
  // The loop stops before a pass at size 1, so the box gets its full reach here.
  reach(1);
}

}  // namespace tambrel
