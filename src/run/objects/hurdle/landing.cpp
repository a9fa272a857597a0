// The walking surface of a platform, and how a falling runner, monster or item comes down on it.

#include <algorithm>

#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

using SUB_TYPE = Hurdle::SUB_TYPE;

// One kind of platform: its width in tiles and how much its surface rises for each unit of x,
// negative when it runs downhill.
struct Shape {
  float tiles;
  float gradient;
};
// By SUB_TYPE. Maps are tuned to these rounded gradients.
constexpr Shape kShapes[] = {{0, 0},         {2, 0},    {3, 0},     {4, 0},        {3, 0.66666f},
                             {3, -0.66666f}, {4, 0.5f}, {4, -0.5f}, {6, 0.33333f}, {6, -0.33333f}};

// A chain is a little longer than it looks, at both ends.
constexpr float kHeadZone = 4.7f;
constexpr float kTailZone = 3.2f;
// Stands for "not above this piece" in both heights until HeightsUnder finds a surface.
constexpr float kNoSurface = -100;
// A fall from higher than this goes through an ice road.
constexpr float kIceBreakingFall = 5.2f;

}  // namespace

bool Hurdle::IsLandable() const { return GetBehaviour().isLandable; }

// The enum value is the index, so a new SUB_TYPE needs its entry at the same position in kShapes.
// A hurdle that can't be landed on takes the entry of NONE.
void Hurdle::SetLandingDatas() {
  const Shape& shape = kShapes[static_cast<size_t>(IsLandable() ? hurdleSubType : SUB_TYPE::NONE)];
  widthTileNum = shape.tiles;
  gradient = shape.gradient;
}

// localX is counted from the left end. A downhill line has a negative gradient, so it starts
// kSlopeRise up: at gradient -0.5 and localX 2 the result is GetY() + kSlopeRise - 1.
float Hurdle::GetLandingPosY(float localX) const {
  return GetY() + gradient * localX + (IsDownHill() ? kSlopeRise : 0);
}

// The right end is excluded, so where two pieces meet, a body exactly on the joint is over the
// second one only.
bool Hurdle::IsInnerPosX(float x) const { return GetX() <= x && x < GetX() + GetWidth(); }

bool Hurdle::IsInnerHeadPosX(float x) const { return GetX() - kHeadZone <= x && x < GetX() && IsHeadHurdle(); }

// The extra stretch starts where IsInnerPosX stops: with the end at 110 it covers 110 up to, but
// not including, 113.2. The four kinds named here get none.
bool Hurdle::IsInnerTailPosX(float x) const {
  const bool endsSharply =
      hurdleType == TYPE::ACCELLAND || IsIceRoad() || hurdleType == TYPE::STONE || hurdleType == TYPE::BLOCK;
  const float end = GetX() + GetWidth();
  return !endsSharply && end <= x && x < end + kTailZone && IsLastOfChain();
}

// Capped at 1 but not at 0: before the left end the result is negative, which FillRainbow has to
// cut off itself.
float Hurdle::GetInnerPosXPer(float x) const { return std::min((x - GetX()) / GetWidth(), 1.0f); }

Ref<Hurdle> Hurdle::FindPreviousPiece() const {
  return uniqueCode.empty() ? Ref<Hurdle>() : GameObjectManager::Instance()->GetUsingHurdle(uniqueCode, true);
}

Ref<Hurdle> Hurdle::FindNextPiece() const {
  if (IsLastOfChain()) return {};
  return GameObjectManager::Instance()->GetUsingHurdle(GetLinkedHurdleUniqueCode(), false);
}

// Gives the surface height under the body now and at its previous x. The CheckLanding methods
// compare the pair with the body's two heights to see whether it came down through the line since
// the last frame.
std::optional<Hurdle::Heights> Hurdle::HeightsUnder(const FieldObject& body) const {
  const float x = body.GetX();
  const float frontX = body.GetFrontX();
  Heights heights{kNoSurface, kNoSurface};
  if (IsInnerPosX(x) || IsInnerHeadPosX(x) || IsInnerTailPosX(x)) {
    heights = {LandingHeightAt(x), LandingHeightAt(body.GetLastX())};
  } else if (IsInnerPosX(frontX) && IsHeadHurdle()) {
    // The body's middle is still short of the head zone but its front is over the piece. The
    // front's previous x is worked out by taking this frame's Dx off.
    heights = {LandingHeightAt(frontX), LandingHeightAt(frontX - body.GetDx())};
  }
  return heights.now > kNoSurface ? std::optional(heights) : std::nullopt;
}

bool Hurdle::CanLand(const Player& runner) const {
  return IsLandable() && !runner.IsDying() && !runner.IsLandingOnHurdle() && runner.IsFall();
}

// A landing is a crossing: the runner was above the line last frame and is on or below it now. On
// a flat surface at 5, going from 5.4 to 4.8 lands; going from 4.9 to 4.6 doesn't, as the runner
// was already underneath.
void Hurdle::CheckLanding(Player& runner) {
  if (!CanLand(runner)) return;
  const auto heights = HeightsUnder(runner);
  if (!heights) return;
  // Comes before the height tests, so it happens while the runner is still above the platform, and
  // the flag keeps it from repeating every frame. Ice roads skip it; their breaking test below
  // reads the same jump top.
  if (IsHeadHurdle() && !IsIceRoad() && heights->last < runner.GetJumpTopPosY() && !fallingCheckFlag) {
    fallingCheckFlag = true;
    runner.ChangeJumpTopPosY();
  }
  if (runner.GetY() > heights->now) return;
  if (heights->last >= runner.GetLastY() && !IsCaughtAtJoint(runner)) return;

  // With the ice at 4, a jump top of 9 is a drop of 5 and the runner is carried; a top of 10 is a
  // drop of 6 and it falls on through.
  if (!IsIceRoad() || runner.GetJumpTopPosY() - heights->now <= kIceBreakingFall) {
    Carry(runner, heights->now);
  } else if (runner.GetControllPlayer()) {
    actionStep = kStepIceRoadBreaking;
    ClearGlassEffect();
  }
}

// Where two pieces meet at an angle, this one's line runs above the piece before it, so a runner that was over that
// piece seems to come from below.
bool Hurdle::IsCaughtAtJoint(const Player& runner) {
  if (IsHeadHurdle() || IsUpHill()) return false;
  // A downhill piece is highest at its start, so that height is used in place of the line
  // continued back to the runner's previous x.
  if (IsDownHill()) return LandingHeightAt(GetX()) < runner.GetLastY();

  // Looked up once and then kept; while nothing is found, the next call asks again.
  if (!linkedParentHurdle) linkedParentHurdle = FindPreviousPiece();
  const Ref<Hurdle> parent = linkedParentHurdle;
  if (!parent || !parent->IsUpHill() || !parent->IsInnerPosX(runner.GetLastX())) return false;
  return optionLandingHeight + parent->GetLandingPosY(runner.GetLastX() - GetX()) < runner.GetLastY();
}

void Hurdle::Carry(Player& runner, float height) {
  runner.SetLandingHurdle(this, height);
  runner.RenderPos();
}

// Monsters get one unit of slack: with the surface at 5, one that was at 4.5 last frame still
// lands, where a runner would be refused.
bool Hurdle::CheckLanding(Monster& monster) {
  if (!IsLandable() || hurdleType == TYPE::RAINBOWLAND) return false;
  const auto heights = HeightsUnder(monster);
  if (!heights || heights->last >= monster.GetLastY() + 1 || heights->now < monster.GetY()) return false;
  monster.SetLandingHurdle(this, heights->now);
  monster.RenderPos();
  if (hurdleType == TYPE::BLOCK) NoteLandedMonster(monster);
  return true;
}

bool Hurdle::CheckLanding(Item& item) {
  if (!IsLandable() || (hurdleType == TYPE::BLOCK && isUpSideClose)) return false;
  const auto heights = HeightsUnder(item);
  if (!heights || heights->last >= item.GetLastY() || heights->now < item.GetY()) return false;
  // The item rests above the surface by half the landing height, or a quarter on stone: with the
  // surface at 6 and a landing height of 2, at 7 or 6.5.
  item.SetY(heights->now + optionLandingHeight * (hurdleType == TYPE::STONE ? 0.25f : 0.5f));
  item.RenderPos();
  return true;
}

}  // namespace tambrel
