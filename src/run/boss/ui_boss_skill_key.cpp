/*
 * Turns the S key into one button's press and release, with isHeld carried from frame to frame so
 * that a release is reported only after an accepted press.
 */
#include "run/boss/ui_boss_skill_key.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_router.h"
#include "run/hud/ui_game_play_base.h"

namespace tambrel {
namespace {

// The hit must be the button's own node, so a collider on a child of it counts as a miss too.
bool Reaches(const Node& button) {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (!root || !root->mainCamera) return false;
  const PointerHit hit = PointerRouter::HitTest(root->mainCamera->WorldToScreen(button.WorldPosition()));
  return hit && &hit.collider->GetNode() == &button;
}

}  // namespace

std::optional<bool> UIBossSkillKey::Poll(const Ref<Node>& button) {
  if (!button || !button->IsActiveInHierarchy()) {
    isHeld = false;
    return std::nullopt;
  }
  if (!isHeld && Input::WasKeyPressed(Key::S)) {
    isHeld = Reaches(*button);
    if (isHeld) return true;
  } else if (isHeld && !Input::IsKeyHeld(Key::S)) {
    isHeld = false;
    return false;
  }
  return std::nullopt;
}

}  // namespace tambrel
