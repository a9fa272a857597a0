// Spikes that spring up or hang down, and the thrown stake that falls and becomes a step. Candy stakes score instead.

#include "engine/render/animated_sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

enum Step { kFalling = 2, kLanded = 3 };

// A landed stake is two tiles wide and two rows high.
constexpr int kStackRows = 2;
constexpr float kThrowSpeed = -10;

}  // namespace

void Hurdle::SetUpStake() {
  actionStep = kStepReady;
  isHitObject = true;
  if (hurdleType == TYPE::CANDYSTAKE) {
    isCandyChanged = true;
    scorePoint = kCandyStakeScore;
  }
  if (IsThrownStake()) {
    hitbox.SetBoxRange(0, 2.72f, 6, 1.43f);
  } else if (OptionIs(options, "DIR", "D")) {
    hitbox.SetBoxRange(0, 2.28f, 0, -4.67f);
  } else {
    hitbox.SetBoxRange(0, 2.28f, 4.67f, 0);
  }
  SetStakeAniName();
  triggerIndexX = IntOption(options, "TIX", -20);
  gravity = FloatOption(options, "G", 53);
}

void Hurdle::SetStakeAniName() {
  const bool isUnderWater = LandTheme::IsUnderground(Land::SpecialLandTheme());
  animatingName = isUnderWater && IsThrownStake() ? hurdleCode : "STK";
  if (IsThrownStake()) animatingName += "_T";
  animatingName += isUnderWater ? "_WATER_" : hurdleType == TYPE::CANDYSTAKE ? "_CANDY_" : "_";
  animatingName += GetOptionValueNotNull("THM");
}

void Hurdle::ShowStake() {
  PlayAnimatedLook();
  sprHurdleMain->GetNode().SetLocalZ(OptionIs(options, "DIR", "U") ? 0 : 2);
  if (!IsThrownStake() && OptionIs(options, "DIR", "D")) LookNode(Look::Common).SetLocalScale(1, -1);
}

void Hurdle::RefreshStake(Player& runner) {
  if (actionStep == kStepReady && runner.GetIndexX() - GetIndexX() >= triggerIndexX) {
    sprHurdleMain->Play(animatingName + "_ACTIVE");
    actionStep = IsThrownStake() ? kFalling : STEP_END;
    if (IsThrownStake()) {
      isMovingObject = true;
      SetJump(kThrowSpeed);
    }
    PlaySound("SFX_STICK_START");
  } else if (actionStep == kFalling) {
    const float landY = MapDataManager::Instance()->GetLandingPosY(GetX());
    if (landY >= GetY()) LandStake(landY);
  }
}

void Hurdle::LandStake(float landY) {
  // One that turns to candy after it has landed comes here again, and stays where it is: raising the land under it
  // a second time would leave a step that nothing stands on.
  if (!isAddStack) {
    isAddStack = true;
    for (const int column : {GetIndexX(), GetIndexX() + 1}) MapDataManager::Instance()->AddStackNum(column, kStackRows);
    SetY(landY);
  }
  if (hurdleType == TYPE::CANDYSTAKE) {
    hitbox.SetBoxRange(-2.5f, 2, 1.8f, 0.3f);
  } else {
    isHitObject = false;
  }
  sprHurdleMain->Play(animatingName + "_LAND");
  RenderPos();
  isMovingObject = false;
  actionStep = kLanded;
}

void Hurdle::BreakStake() {
  if (isAddStack) {
    for (const int column : {GetIndexX(), GetIndexX() + 1}) MapDataManager::Instance()->SetStackNumTo(column, 0);
    Player& runner = GamePlay::Instance()->LocalRunner();
    if (runner.IsWallBumped() && runner.GetWallBumpedIndex() == GetIndexX()) runner.RemoveWallTileIndex();
  }
  StartEffectAt(hurdleType == TYPE::CANDYSTAKE ? EffectKind::STAR : EffectKind::MONSTER_HIT_1,
                {hitbox.GetBaseCenterX(), hitbox.GetBaseCenterY()});
}

}  // namespace tambrel
