// Which kind each code is, and what each kind does.

#include <algorithm>

#include "run/objects/hurdle.h"
#include "run/objects/subland_shape.h"

namespace tambrel {
namespace {

using TYPE = Hurdle::TYPE;

// Maps a hurdle's code to its kind, and its kind to the functions that the rest of the class calls
// through. SetHurdleType searches the code table once and stores the result; GetBehaviour then
// uses the stored kind as an index into a second table, whose rows must stand in the order of the
// enum. A new kind therefore needs an enumerator, a behaviour row at the same place and, if a
// stage can name it, a code.
struct Code {
  std::string_view code;
  TYPE type;
};

// Several codes may share a kind: the SL codes differ in shape, which the subtype holds, and AL
// and DL are both ACCELLAND. JUMP has a behaviour but no code, so SetHurdleType never yields it.
constexpr Code kCodes[] = {
    {"SL_1", TYPE::SUBLAND},
    {"SL_3", TYPE::SUBLAND},
    {"SL_4", TYPE::SUBLAND},
    {"SL_5", TYPE::SUBLAND},
    {"SL_6", TYPE::SUBLAND},
    {"SL_7", TYPE::SUBLAND},
    {"SL_8", TYPE::SUBLAND},
    {"SL_9", TYPE::SUBLAND},
    {"RL_1", TYPE::RAINBOWLAND},
    {"RL_3", TYPE::RAINBOWLAND},
    {"RL_4", TYPE::RAINBOWLAND},
    {"RL_5", TYPE::RAINBOWLAND},
    {"RL_6", TYPE::RAINBOWLAND},
    {"RL_7", TYPE::RAINBOWLAND},
    {"RL_8", TYPE::RAINBOWLAND},
    {"RL_9", TYPE::RAINBOWLAND},
    {"AL", TYPE::ACCELLAND},
    {"DL", TYPE::ACCELLAND},
    {"ICEROAD", TYPE::ICEROAD},
    {"STONE", TYPE::STONE},
    {"BLOCK", TYPE::BLOCK},
    {"PONG", TYPE::PONG},
    {"STK", TYPE::STAKE},
    {"CANDYSTK", TYPE::CANDYSTAKE},
    {"BB", TYPE::BEATBOARD},
    {"MC", TYPE::MOVING_CLOUD},
    {"LAUNCHER", TYPE::LAUNCHER},
    {"RNG", TYPE::RING},
    {"FB", TYPE::FIREBALL},
    {"IB", TYPE::ICEBALL},
    {"RFB", TYPE::REVERSE_FIREBALL},
    {"RIB", TYPE::REVERSE_ICEBALL},
    {"SB", TYPE::SQUIDBALL},
    {"CANDYBALL", TYPE::CANDYBALL},
    {"REDZONE", TYPE::SURVIVALREDZONE},
    {"MACE", TYPE::MACE},
};

}  // namespace

// The subtype comes from the shape's rise and its number of tiles, and a code without a shape has
// none.
Hurdle::SUB_TYPE Hurdle::HurdleCodeToSubType(std::string_view code) {
  using enum SUB_TYPE;
  const auto shape = SublandShape::Of(code);
  if (!shape) return NONE;
  const auto byWidth = [&](SUB_TYPE narrow, SUB_TYPE middling, SUB_TYPE wide, int leastTiles) {
    // The last size takes whatever the first two do not: a slope of 3 or 4 tiles gets its own
    // subtype and one of 5 or 6 the widest, while flat land starts from 2.
    return shape->tiles == leastTiles ? narrow : shape->tiles == leastTiles + 1 ? middling : wide;
  };
  if (shape->rise > 0) return byWidth(SUBLAND_UPHILL_3BLOCK, SUBLAND_UPHILL_4BLOCK, SUBLAND_UPHILL_6BLOCK, 3);
  if (shape->rise < 0) return byWidth(SUBLAND_DOWNHILL_3BLOCK, SUBLAND_DOWNHILL_4BLOCK, SUBLAND_DOWNHILL_6BLOCK, 3);
  return byWidth(SUBLAND_FLAT_2BLOCK, SUBLAND_FLAT_3BLOCK, SUBLAND_FLAT_4BLOCK, 2);
}

// The whole code must match, and an unknown one becomes NONE, whose row has no functions.
// CandyChange later replaces hurdleType without touching the code, so calling this again would
// undo the change.
void Hurdle::SetHurdleType() {
  const auto* found = std::ranges::find(kCodes, hurdleCode, &Code::code);
  hurdleType = found == std::end(kCodes) ? TYPE::NONE : found->type;
  hurdleSubType = HurdleCodeToSubType(hurdleCode);
}

bool Hurdle::IsBallHurdle() const {
  // The range leans on the enum's order: fire, ice, the two reversed balls and squid stand
  // together. The candy ball comes after the red zone, so it is tested by itself.
  return (hurdleType >= TYPE::FIREBALL && hurdleType <= TYPE::SQUIDBALL) || hurdleType == TYPE::CANDYBALL;
}

// A member left out of a row is null, false or empty, and callers test for that before they call.
// The candy ball, for one, has no onBreak, so it breaks without an effect of its own. The ice road
// mirrors with CheckLanding alone, so a remote player's frame does not advance its melting.
const Hurdle::Behaviour& Hurdle::GetBehaviour() const {
  using H = Hurdle;
  // Static, because the function returns a reference into the table.
  static constexpr Behaviour kBehaviours[] = {
      {.type = TYPE::NONE},
      {.type = TYPE::SUBLAND,
       .show = &H::ShowSubLand,
       .refresh = &H::CheckLanding,
       .mirror = &H::CheckLanding,
       .isLandable = true},
      {.type = TYPE::RAINBOWLAND,
       .setUp = &H::SetUpRainbow,
       .show = &H::ShowRainbow,
       .refresh = &H::RefreshRainbow,
       .mirror = &H::MirrorRainbow,
       .isLandable = true,
       .videoGuide = "G_RAINBOW"},
      {.type = TYPE::JUMP, .show = &H::ShowAnimated},
      {.type = TYPE::ACCELLAND,
       .setUp = &H::SetUpAccelLand,
       .show = &H::ShowAnimated,
       .refresh = &H::RefreshAccelLand,
       .mirror = &H::RefreshAccelLand,
       .isLandable = true},
      {.type = TYPE::STAKE,
       .setUp = &H::SetUpStake,
       .show = &H::ShowStake,
       .refresh = &H::RefreshStake,
       .onBreak = &H::BreakStake},
      {.type = TYPE::BEATBOARD,
       .setUp = &H::SetUpBeatBoard,
       .show = &H::ShowBeatBoard,
       .refresh = &H::RefreshBeatBoard,
       .mirror = &H::MirrorBeatBoard},
      {.type = TYPE::MOVING_CLOUD,
       .setUp = &H::SetUpCloud,
       .show = &H::ShowCloud,
       .refresh = &H::RefreshCloud,
       .videoGuide = "G_MOVEL"},
      {.type = TYPE::PONG,
       .setUp = &H::SetUpPong,
       .show = &H::ShowAnimated,
       .refresh = &H::RefreshPong,
       .mirror = &H::MirrorPong,
       .videoGuide = "G_PONG"},
      {.type = TYPE::ICEROAD,
       .setUp = &H::SetUpIceRoad,
       .show = &H::ShowIceRoad,
       .refresh = &H::RefreshIceRoad,
       .mirror = &H::CheckLanding,
       .isLandable = true,
       .videoGuide = "G_ICEROAD"},
      {.type = TYPE::LAUNCHER, .setUp = &H::SetUpLauncher, .show = &H::ShowAnimated, .refresh = &H::RefreshLauncher},
      {.type = TYPE::STONE,
       .setUp = &H::SetUpStone,
       .show = &H::ShowStone,
       .refresh = &H::RefreshStone,
       .onBreak = &H::BreakStone,
       .isLandable = true,
       .videoGuide = "G_STONE"},
      {.type = TYPE::CANDYSTAKE,
       .setUp = &H::SetUpStake,
       .show = &H::ShowStake,
       .refresh = &H::RefreshStake,
       .onBreak = &H::BreakStake},
      {.type = TYPE::RING,
       .setUp = &H::SetUpRing,
       .show = &H::ShowRing,
       .refresh = &H::RefreshRing,
       .videoGuide = "G_FRING"},
      {.type = TYPE::FIREBALL,
       .setUp = &H::SetUpBall,
       .show = &H::ShowBall,
       .refresh = &H::RefreshBall,
       .onBreak = &H::BreakBall,
       .videoGuide = "G_FBALL"},
      {.type = TYPE::ICEBALL,
       .setUp = &H::SetUpBall,
       .show = &H::ShowBall,
       .refresh = &H::RefreshBall,
       .onBreak = &H::BreakBall,
       .videoGuide = "G_IBALL"},
      {.type = TYPE::REVERSE_FIREBALL,
       .setUp = &H::SetUpReverseBall,
       .refresh = &H::RefreshReverseBall,
       .onBreak = &H::BreakBall},
      {.type = TYPE::REVERSE_ICEBALL,
       .setUp = &H::SetUpReverseBall,
       .refresh = &H::RefreshReverseBall,
       .onBreak = &H::BreakBall},
      {.type = TYPE::SQUIDBALL,
       .setUp = &H::SetUpBall,
       .show = &H::ShowBall,
       .refresh = &H::RefreshBall,
       .onBreak = &H::BreakBall,
       .videoGuide = "G_FBALL"},
      {.type = TYPE::SURVIVALREDZONE,
       .setUp = &H::SetUpRedZone,
       .show = &H::ShowRedZone,
       .refresh = &H::RefreshRedZone},
      {.type = TYPE::CANDYBALL, .setUp = &H::SetUpCandyBall, .show = &H::ShowCandyBall, .refresh = &H::RefreshBall},
      {.type = TYPE::MACE,
       .setUp = &H::SetUpMace,
       .show = &H::ShowMace,
       .refresh = &H::RefreshMace,
       .onBreak = &H::BreakMace},
      {.type = TYPE::BLOCK,
       .setUp = &H::SetUpBlock,
       .show = &H::ShowBlock,
       .refresh = &H::RefreshBlock,
       .mirror = &H::MirrorBlock,
       .isLandable = true,
       .videoGuide = "G_BLOCK"},
  };
  // BLOCK stands for the last enumerator here; a kind added after it must take its place in this
  // line.
  static_assert(std::size(kBehaviours) == static_cast<size_t>(TYPE::BLOCK) + 1);
  // Catches a row that is put in out of order, which would otherwise give a kind its neighbour's
  // functions.
  static_assert(std::ranges::is_sorted(kBehaviours, {}, &Behaviour::type));
  // The index is not checked at run time, so hurdleType must lie between NONE and BLOCK.
  return kBehaviours[static_cast<size_t>(hurdleType)];
}

}  // namespace tambrel
