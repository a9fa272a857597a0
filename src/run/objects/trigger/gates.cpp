/*
 * Draws the start and finish gates and tells the run when they are passed. The gate's name comes
 * from the background and the type; DecorateGate uses the animation that the support component has
 * for it, or else a sprite of the current land theme. gateName records what charAni was made for,
 * so a gate set up again under the same name keeps its animation.
 */
#include <cmath>
#include <utility>

#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "run/objects/trigger.h"
#include "run/objects/trigger/skeleton_support.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// The backgrounds whose gates are named for another.
constexpr std::pair<std::string_view, std::string_view> kSharedGates[] = {
    {"BG1_1", "BG0"}, {"BG1_4", "BG0"}, {"BG2_4", "BG2_2"}, {"BG3_4", "BG3_2"}, {"BG4_4", "BG4_1"}, {"BG5_4", "BG5_2"},
};
constexpr Vec3 kAnimatedGateOffset{-5.7f, 1, 0};
// Further from the land than this, a gate is meant to stand on something else.
constexpr float kGroundReach = 5;

// From the second championship stage on, the background comes from the stage list. Stage 0 and an
// index outside the list use the loaded map; a negative index becomes a huge size_t and so fails
// the same check.
std::string StageBackground() {
  const auto& backgrounds = GamePlayData::Get().readyChampionShipBgs;
  const auto stage = static_cast<size_t>(GamePlay::Instance()->GetChampionShipStageIndex());
  if (GamePlay::IsChampionShip() && stage != 0 && stage < backgrounds.size()) return backgrounds[stage].GetBgCode();
  return GameBackgroundManager::Instance()->GetLoadedMapName();
}

}  // namespace

// For example, "BG1_4" shares the gates of "BG0", so "GO" gives "DECO_BG0_GO". No shared name is
// itself in the left column, so one pass is enough.
std::string GameTrigger::GetDecoTriggerName(std::string_view type) {
  std::string background = StageBackground();
  for (const auto& [name, shared] : kSharedGates) {
    if (background == name) background = shared;
  }
  return Format("DECO_{0}_{1}", background, type);
}

// In these modes firing does no more than change the status, so PassGoGate does not run, and the
// gate stays hidden as Init left it.
void GameTrigger::SetSpriteGoTrigger() {
  // These races begin with a countdown.
  state.isNotActiveTrigger = GamePlay::IsSpeedRunMode() || GamePlay::IsSurvivorMode();
  // The gate's banner is lettered in the player's language.
  if (!state.isNotActiveTrigger) DecorateGate("GO", TextDataManager::IsJapanese() ? "TRG_GO_JA" : "TRG_GO");
}

void GameTrigger::SetSpriteEndTrigger() { DecorateGate("FINISH", "TRG_FINISH"); }

void GameTrigger::DecorateGate(std::string_view type, std::string_view spriteName) {
  // A map's rows do not meet the walking surface.
  const float toGround = MapDataManager::Instance()->GetLandingPosY(GetX()) - GetY();
  // With the land 2.5 above the trigger the foot is raised by 2.5; with the land 7 above, it stays
  // at the trigger's own height.
  const float footY = std::abs(toGround) <= kGroundReach ? toGround : 0;

  if (const std::string name = GetDecoTriggerName(type); name != gateName) {
    gateName = name;
    // AdoptAnimation only replaces the reference, so the old animation has to be destroyed first.
    if (charAni) charAni->GetNode().Destroy();
    const auto support = GetComponent<GameTriggerSkeletonSupport>();
    const std::string asset = support ? support->GetSkeltonDataAssetFromString(name) : "";
    // A name with no asset leaves charAni null, which leads to the plain sprite below.
    AdoptAnimation(asset.empty() ? nullptr : ResourceManager::Instance()->GetCharacterAnimation(asset));
  }
  if (charAni) {
    aniBody->SetActive(true);
    aniBody->SetLocalY(footY);
    // A kept animation may have ended its last use in "start" or "finish", so it is begun afresh.
    charAni->Init();
    charAni->StartAnimation("idle", true);
    // The excepted gate stays at the local pose that AdoptAnimation reset.
    if (gateName != "DECO_BG0_FINISH") charAni->GetNode().SetLocalPosition(kAnimatedGateOffset);
  } else if (auto gates = GameObjectManager::Instance()->GetTriggerSpriteCollectionData(Land::SpecialLandTheme())) {
    // With neither an animation nor a sprite collection nothing is drawn, though passing the gate
    // still counts.
    sprite->SetActive(true);
    sprite->GetNode().SetLocalY(footY);
    sprite->SetSprite(std::move(gates), spriteName);
  }
}

void GameTrigger::PassGoGate() {
  GamePlay::Instance()->GoTrigger();
  // Other animated start gates stay in "idle", whereas PassEndGate plays "finish" on whichever
  // animation it has.
  if (charAni && gateName == "DECO_BG0_9_GO") charAni->StartAnimation("start", false);
}

void GameTrigger::PassEndGate() {
  GamePlay::Instance()->EndTrigger();
  if (charAni) charAni->StartAnimation("finish", false);
}

}  // namespace tambrel
