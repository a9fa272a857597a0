// The jackpot: a gold ticket appears in the middle of the view, uncovered from left to right by the ghost king's
// laser, and flies to the runner.

#include <ranges>

#include "core/app/audio/audio_manager.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/renderer.h"
#include "run/boss/boss_b.h"
#include "run/objects/item.h"
#include "run/objects/item/item_type.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The sweep of the laser's end point across the view, from its left to its right.
constexpr float kSweepStart = -6.3f;
constexpr float kSweepEnd = 6.5f;
// From -6.3 to 6.5 is 12.8 units, so the end is passed after 143 steps of 0.09. At 0.01 s a step
// that is 1.43 s at the least, well within the three seconds that StartJackpotProcess leaves the
// laser.
constexpr float kSweepStep = 0.09f;
constexpr float kSweepAbove = 3;
// The beam stops short of its end point by this much.
constexpr float kBeamShort = 9;
constexpr float kStepSec = 0.01f;
// The ticket waits in the middle for so long before it flies to the runner.
constexpr char kTicketWaitSec[] = "3.5";
// 0.3 s more than the ticket's wait, so the loop sound lasts until the ticket has set off.
constexpr float kSoundStopSec = 3.8f;
constexpr char kJackpotSound[] = "SFX_EFFECT_BOSS_3000";

// Turns the clip off, so that the ticket is drawn at its full width. A null ticket, or one without
// a sprite, is skipped.
void ShowWhole(const Ref<Item>& ticket) {
  if (ticket && ticket->sprAni) ticket->sprAni->shaderValues.SetFloat("_IsUseClipPosX", 0);
}

}  // namespace

// Searches from the back of the active items, so with several gold tickets the last in the list
// wins. Returns null when there is none, which callers have to check.
Ref<Item> BossB::FindGoldTicket() const {
  for (const Ref<Item>& item : GameObjectManager::Instance()->GetActiveItems() | std::views::reverse) {
    if (item && item->GetItemType() == ItemType::GOLDTICKET) return item;
  }
  return nullptr;
}

// Runs in three parts: two seconds of charging, 0.2 s with the wand raised, then three seconds of
// laser. The last part undoes the effects of the middle one and returns to "idle".
Task BossB::StartJackpotProcess() {
  // An earlier run leaves this effect on at its end, so it goes off first and the call below
  // really switches it on again.
  SetEffect(EFFECT_INDEX_GHOSTKING_JACKPOT, false);
  StartAnimation("jackpot", true);
  SetEffect(EFFECT_INDEX_GHOSTKING_JACKPOT, true);
  co_await Seconds(1);
  co_await Seconds(1);

  StartAnimation("jackpot_2", false);
  SetEffect(EFFECT_INDEX_GHOSTKING_JACKPOT, false);
  SetEffect(EFFECT_INDEX_GHOSTKING_WAND_BASE, false);
  SetEffect(EFFECT_INDEX_GHOSTKING_WAND_LASER, true);
  co_await StageSeconds(0.2f);

  const Ref<GameCameraManager> cameras = GameCameraManager::Instance();
  const OptionDictionary ticketOptions{{"JACKPOTITEM", "Y"}, {"AQUIRETIMER", kTicketWaitSec}};
  // The ticket has to exist before the laser task starts, because GhostkingLaserProcess looks it
  // up once, ahead of its loop, and clips only what it found then.
  GameObjectManager::Instance()->SetNewItem(ItemType::GOLDTICKET, cameras->GetX(), cameras->GetY(), false, -1,
                                            ticketOptions, false, false, nullptr);
  SetEffect(EFFECT_INDEX_GHOSTKING_LASER, true);
  GamePlay::Instance()->audioManager->PlayLoopSound(kJackpotSound);
  stopSound3000.Restart(StopSound3000Process());
  laser.Restart(GhostkingLaserProcess());
  for (int i = 0; i < 3; ++i) co_await Seconds(1);

  // The laser loop has no exit of its own. Left running, it would switch the target effect and the
  // clip on again after the cleanup below.
  laser.Stop();
  // Looked up afresh, and the clip is turned off here too, so the ticket ends up whole even if the
  // sweep was stopped before its end.
  if (const Ref<Item> ticket = FindGoldTicket()) {
    jackpotItem = ticket;
    ShowWhole(ticket);
  }
  SetEffect(EFFECT_INDEX_GHOSTKING_WAND_BASE, true);
  SetEffect(EFFECT_INDEX_GHOSTKING_WAND_LASER, false);
  SetEffect(EFFECT_INDEX_GHOSTKING_LASER, false);
  SetEffect(EFFECT_INDEX_GHOSTKING_LASER_TARGET, false);
  StartAnimation("idle", true);
  SetEffect(EFFECT_INDEX_GHOSTKING_JACKPOT, true);
}

Task BossB::StopSound3000Process() {
  co_await StageSeconds(kSoundStopSec);
  const auto audio = GamePlay::Instance()->audioManager;
  // StopLoopSound takes no name, so this check makes sure that the loop about to be stopped is the
  // jackpot's.
  if (!audio->IsLoopSoundPlaying(kJackpotSound)) co_return;
  audio->StopLoopSound();
  jackpotItem = nullptr;
}

// Moves the beam's end point one step at a time and cuts the ticket at the same x, so that the
// ticket seems to be drawn by the laser. It runs until its task slot is stopped.
Task BossB::GhostkingLaserProcess() {
  if (const Ref<Item> ticket = FindGoldTicket()) jackpotItem = ticket;
  SetEffect(EFFECT_INDEX_GHOSTKING_LASER_TARGET, true);
  // The list is a member and outlives a run, so the renderers of an earlier beam are dropped
  // before the new ones are gathered.
  laserRenderers.clear();
  if (EFFECT_INDEX_GHOSTKING_LASER < std::ssize(effectObjs) && effectObjs[EFFECT_INDEX_GHOSTKING_LASER]) {
    const Node& beam = effectObjs[EFFECT_INDEX_GHOSTKING_LASER]->GetNode();
    for (int i = 0; i < beam.ChildCount(); ++i) {
      if (const auto renderer = beam.Child(i).GetComponent<Renderer>()) laserRenderers.push_back(renderer);
    }
  }
  const Ref<GameCameraManager> cameras = GameCameraManager::Instance();
  float sweep = kSweepStart;
  while (true) {
    // Worked out anew at each step from the camera, so the sweep stays fixed to the view while the
    // view moves along with the runner.
    const Vec3 target{cameras->GetX() + sweep, cameras->GetY() + kSweepAbove, 0};
    if (EFFECT_INDEX_GHOSTKING_LASER_TARGET < std::ssize(effectObjs) &&
        effectObjs[EFFECT_INDEX_GHOSTKING_LASER_TARGET]) {
      effectObjs[EFFECT_INDEX_GHOSTKING_LASER_TARGET]->GetNode().SetWorldPosition(target + Vec3(0, 1, 0));
      SetEffect(EFFECT_INDEX_GHOSTKING_LASER_TARGET, true);
    }
    if (EFFECT_INDEX_GHOSTKING_LASER < std::ssize(effectObjs) && effectObjs[EFFECT_INDEX_GHOSTKING_LASER]) {
      const Vec3 from = effectObjs[EFFECT_INDEX_GHOSTKING_LASER]->GetNode().WorldPosition();
      // With the end point 20 units away, the shader gets a distance of 11.
      const float distance = glm::distance(from, target) - kBeamShort;
      for (const Ref<Renderer>& renderer : laserRenderers) {
        if (!renderer) continue;
        renderer->shaderValues.SetFloat("_Distance", distance);
        renderer->shaderValues.SetFloat("_AlphaDistance", 1);
        renderer->shaderValues.SetFloat("_WorldPosX", from.x);
        renderer->shaderValues.SetFloat("_WorldPosY", from.y);
      }
    }
    if (jackpotItem && jackpotItem->sprAni) {
      jackpotItem->sprAni->shaderValues.SetFloat("_IsUseClipPosX", 1);
      // The clip edge is a world x, the same as that of the beam's end point, hence the camera's x
      // is added here as well.
      jackpotItem->sprAni->shaderValues.SetFloat("_ClipPosX", cameras->GetX() + sweep);
    }
    sweep += kSweepStep;
    // Past the end the loop keeps turning: each pass switches the clip and the target effect on
    // above and off again here, before it waits, so neither is on between steps.
    if (sweep > kSweepEnd) {
      ShowWhole(jackpotItem);
      SetEffect(EFFECT_INDEX_GHOSTKING_LASER_TARGET, false);
    }
    co_await StageSeconds(kStepSec);
  }
}

}  // namespace tambrel
