// The rainbow road: a tap near it puts the runner on it, it fills with colour underfoot, and its end throws the runner.

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

enum Step { kInUse = 2, kLeft = 3 };

// Of the flat piece, which the art is drawn for.
constexpr float kPieceWidth = 4.8f;
constexpr float kPieceHeight = 1.5f;
constexpr float kDefaultBonus = 1.5f;
// Measured up or down from the piece's own y, not from its sloping surface.
constexpr float kReach = 6;
constexpr int kFillSprites = 10;

}  // namespace

void Hurdle::SetUpRainbow() {
  // Other codes keep the landing height they were given, and ShowRainbow lifts their art by the
  // difference from kPieceHeight.
  if (hurdleCode != "RL_1") return;
  optionLandingHeight = kPieceHeight;
  actionStep = kStepReady;
  if (optionAcceleration == 0) optionAcceleration = kDefaultBonus;
}

void Hurdle::ShowRainbow() {
  const auto collection = GameObjectManager::Instance()->GetTileSpriteCollectionData_Rainbow();
  // A landing height of 2.5 lifts the drawing by 1, so that the art stays level with the surface
  // the runner stands on.
  const float lift = hurdleCode == "RL_1" ? 0 : optionLandingHeight - kPieceHeight;
  const float startY = lift + (IsDownHill() ? kSlopeRise : 0);
  const float endY = lift + (IsUpHill() ? kSlopeRise : 0);
  LookNode(Look::Tiles).SetActive(true);

  // A slope is the flat piece, turned and stretched. The fill is a child of the body.
  sprSLMain->SetSprite(collection, "RL_2");
  Node& body = sprSLMain->GetNode();
  body.SetLocalPosition(0, startY);
  body.SetLocalAngle(std::atan(gradient) * kRadToDeg);
  // The length is that of the sloping line, not of its base. A flat piece 9.6 wide gets a scale of
  // 2.
  body.SetLocalScale(std::hypot(GetWidth(), endY - startY) / kPieceWidth, 1);

  const int link = std::max(Util::ParseInt(GetMyLinkNumber()), 0);
  sprSLMain_Sub->SetActive(true);
  // The fill colours repeat every ten links: link 0 gives RL_301, link 9 gives RL_310 and link 10
  // gives RL_301 again.
  sprSLMain_Sub->SetSprite(collection, Format("RL_3{0:D2}", link % kFillSprites + 1));
  sprSLMain_Sub->GetNode().SetLocalScale(0, 1);

  sprSLHead->SetActive(IsHeadHurdle());
  sprSLHead->SetSprite(collection, "RL_1");
  sprSLHead->GetNode().SetLocalPosition(0, startY - 1, -0.2f);
  sprSLTail->SetActive(IsLastOfChain());
  // Set on every showing, because LeapOffRainbow leaves RL_5 here.
  sprSLTail->SetSprite(collection, "RL_4");
  sprSLTail->GetNode().SetLocalPosition(GetWidth(), endY, -0.2f);
  sprSLTail->GetNode().SetLocalScale(1, 1);
}

void Hurdle::RefreshRainbow(Player& runner) {
  const float x = runner.GetX();
  // The head zone is included, so a tap just before the road begins already works.
  if (IsInnerHeadPosX(x) || IsInnerPosX(x)) {
    isLandbleRainbow = OfferRainbow(runner);
    if (isLandbleRainbow && runner.IsLandingRainbow() && (actionStep == kStepReady || actionStep == kInUse)) {
      actionStep = kInUse;
      LandRainBow(runner);
    }
  } else if (isLandbleRainbow && IsLastOfChain() && runner.IsLandAbleRainbow()) {
    // Only the last piece takes the offer back. If the others did, a piece just left behind could
    // cancel the offer of the one ahead.
    runner.SetAbleRainbow(false);
    isLandbleRainbow = false;
  }

  if (runner.GetLandingOnHurdle().Get() == this) {
    if (actionStep != kLeft) FillRainbow(runner);
  } else if (actionStep == kInUse) {
    // The runner has left this piece, perhaps before the fill reached the end, so it is completed
    // here.
    sprSLMain_Sub->GetNode().SetLocalScale(1, 1);
  }
}

// Leaves the fill, the step and the offer flag alone; those follow the runner given to
// RefreshRainbow.
void Hurdle::MirrorRainbow(Player& remote) {
  if (IsInnerPosX(remote.GetX()) && OfferRainbow(remote) && remote.IsLandingRainbow()) LandRainBow(remote);
  if (remote.GetLandingOnHurdle().Get() != this || !IsLastOfChain()) return;
  remote.RemoveLandingHurdle(true);
  remote.JumpFirstLeap();
}

bool Hurdle::OfferRainbow(Player& runner) const {
  const bool isInReach = std::abs(runner.GetY() - GetY()) <= kReach && runner.IsAir();
  // The answer is written either way, so a runner that drifts out of reach loses an earlier offer.
  runner.SetAbleRainbow(isInReach);
  return isInReach;
}

// From above or from below.
void Hurdle::LandRainBow(Player& runner) {
  // There is no crossing test as in CheckLanding, which is what lets a runner be lifted onto the
  // road from underneath.
  const auto heights = HeightsUnder(runner);
  if (!runner.IsLandAbleRainbow() || !heights || heights->now < 0) return;
  Carry(runner, heights->now);
  runner.RainbowDustEffectOn();
  runner.PlayRandomSound_Rainbow();
}

void Hurdle::FillRainbow(Player& runner) {
  actionStep = kInUse;
  const float filled = std::max(GetInnerPosXPer(runner.GetX()), 0.0f);
  sprSLMain_Sub->GetNode().SetLocalScale(filled, 1);
  // Leaps slightly before the end: on a piece 4.8 wide, from about 4.75 on. Waiting for exactly 1
  // could let the runner step off the piece first.
  if (filled >= 0.99f && IsLastOfChain()) LeapOffRainbow(runner);
}

void Hurdle::LeapOffRainbow(Player& runner) {
  // From here on RefreshRainbow no longer fills this piece, so the leap can't be started twice.
  actionStep = kLeft;
  runner.RemoveLandingHurdle(true);
  sprSLTail->SetSprite("RL_5");
  runner.JumpFirstLeap();
  StartEffectAt(EffectKind::A_RAINBOW_STOOLJUMP, {GetWidth(), 0});
  GameObjectManager::Instance()->ClearSkillRainbow();
  runner.StopLoopSound_Rainbow();
}

}  // namespace tambrel
