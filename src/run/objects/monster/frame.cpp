/*
 * Runs a living monster's frame. Refresh first lets guides, triggers and the runner's powers act,
 * then moves the monster, tests the contact and draws it. The powers can change or kill the
 * monster, so they come before the movement.
 */
#include <cmath>

#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {

void Monster::Refresh(Player& runner) {
  if (!state.isAlive) return;
  VideoGuideMonster();
  CheckTrigger(runner);
  if (state.isGhostHold) HoldAhead(runner);
  CheckChangePowers(runner);
  CheckBubbleSkill(runner);
  if (state.isAlive && state.isBubbleChanged) CheckPetTouch(runner);
  // The bubble skill or a pet's touch may just have killed it, and a dead monster must not move or
  // touch the runner again.
  if (!state.isAlive) return;

  if (state.isBubbleChanged) FlyBubble();
  RefreshMovingDatas();
  if (!state.isFlyObject && !state.isBubbleChanged) {
    Walk();
    CheckHuntingJump(runner);
  }
  // Comes after the movement so that the runner's place overrides whatever the monster's own speed
  // did.
  if (state.isGhostDebuff) ClingToRunner();
  CheckContact(runner);
  RenderPos();
}

void Monster::VideoGuideMonster() {
  const auto guides = VideoGuideManager::Instance();
  if (!guides || !GamePlay::IsPracticeRunMode() || kind->videoGuide.empty()) return;
  const std::string guide(kind->videoGuide);
  if (!guides->IsVideoGuideObjectsCheck(guide) || !IsVideoGuideCheckInCamera()) return;
  if (const auto pause = HudPart(&UIGamePlayCommon::uiPause)) pause->GuidePauseOpen(guide, GetNode());
}

// The runner's skill turns every monster in range golden; its abilities draw once for each.
void Monster::CheckChangePowers(const Player& runner) {
  const float range = GameCameraManager::Instance()->GetCameraSize() * 2.3f * Item::Shared().monsterGradeChangeSize;
  // Only the horizontal distance counts, ahead and behind alike. A camera size of 10 and an item
  // factor of 1 reach 23.
  if (std::abs(runner.GetX() - GetX()) >= range) return;
  if (runner.IsGradeChangeMonster()) {
    GradeChange();
    return;
  }
  if (state.isCheckGoldenChangeSKill || kind->Is(MonsterKind::Family::Ghost)) return;
  const float golden = runner.abilityData.GetGoldenMonsterChangePercent();
  const float bubble = runner.abilityData.GetBubbleChangePercent();
  const float goldBubble = runner.abilityData.GetGoldBubbleChance();
  if (golden <= 0 && bubble <= 0 && goldBubble <= 0) return;

  // Set only once some chance exists, so a monster met without these abilities keeps its draw for
  // later.
  state.isCheckGoldenChangeSKill = true;
  // One roll serves all three chances. A roll of 30 against 40 for golden, 25 for a bubble and 35
  // for a gold bubble gives a golden monster in a gold bubble.
  const auto roll = static_cast<float>(Random::Range(0, 100));
  if (roll <= golden) GradeChange();
  if (bubble > 0 && roll <= bubble) BubbleChange(false);
  if (goldBubble > 0 && roll <= goldBubble) BubbleChange(true);
}

}  // namespace tambrel
