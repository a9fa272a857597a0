/*
 * Turns map columns into ground heights and boxes in world coordinates, for Forecast to run
 * through. The constructor stores a column's tile before it notes that column's elements, because
 * things that stand on the ground take their height from `tiles.back()`. WatchField may follow, to
 * put the living monsters of the field in place of the map's. Speeds are divided by the runner's,
 * so that a drift is distance moved per unit the runner covers.
 */
#include "drive/autoplay/outlook.h"

#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/objects/subland_shape.h"
#include "run/runner/field_hit_box.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

using enum Outlook::Thing::Kind;

constexpr float kTile = MapDataManager::TILE_SIZE;
constexpr float kStarWorth = 10;
constexpr float kTreatWorth = 300;
constexpr int kFireRingGrade = 6;
constexpr Outlook::Thing kMonster{Foe, -2.8f, 2.8f, 0, 4};
constexpr Outlook::Thing kBall{Danger, -0.1f, 1.5f, -1, 1};

// Monsters with other codes are left out altogether, as neither a threat nor something to stomp
// on.
bool CanHurt(std::string_view monsterCode) {
  return monsterCode.starts_with("MONS") || monsterCode.starts_with("GOLD");
}

Outlook::Thing Placed(Outlook::Thing shape, float x, float y) {
  shape.left += x;
  shape.right += x;
  shape.bottom += y;
  shape.top += y;
  return shape;
}

// So tall that in practice only the sideways range chooses.
FieldHitBox Band(float left, float right) {
  FieldHitBox band;
  band.SetBoxRange(left, right, 1000, -1000);
  band.RefreshData(0, 0, 0);
  return band;
}

}  // namespace

Outlook::Outlook(MapDataManager& map, int firstColumn, int lastColumn, float speed)
    : speed(speed), firstColumn(firstColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    // A cliff lies at -100 on both sides, far below the height at which Forecast gives a runner
    // up.
    tiles.push_back(map.IsCliffIndexX(column) ? Tile{kNoGround, kNoGround}
                                              : Tile{map.GetLandingPosY(column, 0), map.GetLandingPosY(column, kTile)});
    for (const GameElementData& element : map.GetGameElementDatas(column)) Note(element);
  }
}

// Halfway along a tile that rises from 0 to 2 this gives 1. Past the last column, the ground goes
// on level from its right end. `x` must not lie before the first column.
float Outlook::GroundAt(float x) const {
  const float place = x / kTile - static_cast<float>(firstColumn);
  const auto index = static_cast<size_t>(place);
  if (index >= tiles.size()) return tiles.back().right;
  const Tile& tile = tiles[index];
  return tile.left + (tile.right - tile.left) * (place - static_cast<float>(index));
}

// The reference holds only until the next thing is added, as the vector may then move.
Outlook::Thing& Outlook::Add(const GameElementData& element, Thing shape) {
  return things.emplace_back(Placed(shape, element.GetX(), element.GetY()));
}

void Outlook::Note(const GameElementData& element) {
  switch (element.elementType) {
    using enum GameElementData::ElementType;
    case STAR:
    // Prizes have no width: Forecast pays them as the runner passes their left edge.
    case COIN: Add(element, {Prize, 0, 0, -1, 1, kStarWorth}); break;
    case ITEM:
    case RIDE:
    case PET: Add(element, {Prize, 0, 0, -1, 2, kTreatWorth}); break;
    case HURDLE: NoteHurdle(element); break;
    case MONSTER:
      if (CanHurt(element.elementCode)) {
        const bool flies = OptionIs(element.options, "FL", "Y");
        // One that does not fly is put on the ground of its column, whatever height the map gives.
        Thing& foe = things.emplace_back(Placed(kMonster, element.GetX(), flies ? element.GetY() : tiles.back().left));
        foe.wakeX = element.GetX() + FloatOption(element.options, "TIX", 0) * kTile;
        // With a DX of -10 and a runner at 40, the drift is -0.25: once the runner is 20 past
        // `wakeX`, the monster has moved 5 to the left.
        foe.drift = FloatOption(element.options, "DX", 0) / speed;
      }
      break;
    default: break;
  }
}

void Outlook::NoteHurdle(const GameElementData& hurdle) {
  const std::string& code = hurdle.elementCode;
  const auto option = [&](std::string_view key, float fallback) { return FloatOption(hurdle.options, key, fallback); };
  const auto shoot = [&](float y, float startDistance, float ballSpeed) {
    Thing& ball = things.emplace_back(Placed(kBall, hurdle.GetX(), y));
    // The ball sets off when the runner is `startDistance` short of the hurdle. At 16, with a ball
    // speed of -25 and a runner at 50, they meet after the runner has covered about 10.7.
    ball.wakeX = hurdle.GetX() - startDistance;
    ball.drift = ballSpeed / speed;
  };

  if (code == "STK" && OptionIs(hurdle.options, "THR", "Y")) {
    // It has come down by the time that the runner is there.
    things.push_back(Placed({Danger, 0, 2 * kTile, 0, 6}, hurdle.GetX(), tiles.back().left));
  } else if (code == "STK") {
    Add(hurdle,
        OptionIs(hurdle.options, "DIR", "D") ? Thing{Danger, 0, 2.3f, -4.7f, 0} : Thing{Danger, 0, 2.3f, 0, 4.7f});
  } else if (code == "FB" || code == "IB") {
    shoot(hurdle.GetY(), 60 + speed, option("DX", code == "FB" ? -25 : -14));
  } else if (code == "LAUNCHER") {
    shoot(tiles.back().left + 10, option("SD", 16), -25);
    Add(hurdle, {Prize, 0, 0, 0, 0, kTreatWorth});
  } else if (code == "RNG") {
    Add(hurdle, {Prize, 0, 0, 0, 0, 2 * kTreatWorth});
    // Other grades are a mere prize. This one also hurts above and below, with a gap of 8.8 around
    // its middle.
    if (IntOption(hurdle.options, "GRD", 1) != kFireRingGrade) return;
    Add(hurdle, {Danger, -1, 1, 4.4f, 6});
    Add(hurdle, {Danger, -1, 1, -6, -4.4f});
  } else if (code == "MACE") {
    // The whole reach of the ball: an arm of 7 and 1.5 for the ball itself. Where in it the ball
    // is, Forecast works out.
    Add(hurdle, {Mace, -8.5f, 8.5f, -8.5f, 8.5f});
  } else if (code == "BB") {
    Add(hurdle, {Springboard, -2, 0.5f, 0, 3, option("DY", 100)});
  } else if (code == "PONG") {
    Add(hurdle, {Drum, -2.5f, 2.5f, 0, 3, option("DY", 50)});
  } else if (code == "STONE") {
    // The last 1 is the factor of speed on its top. Left at 0, it would bring a runner who stands
    // there to a halt in the forecast.
    Add(hurdle, {Solid, 0, 4 * kTile, 0, 7, 1});
  } else if (code == "BLOCK") {
    Add(hurdle, {Solid, 0, 2 * kTile, 0, 4, 1});
  } else if (code.starts_with("RL_")) {
    Add(hurdle, {Prize, 0, 0, -2, 2, kStarWorth});
  } else {
    // Codes that are no platform either are dropped there.
    NotePlatform(hurdle);
  }
}

void Outlook::NotePlatform(const GameElementData& hurdle) {
  const std::string& code = hurdle.elementCode;
  if (code == "AL" || code == "DL" || code == "ICEROAD") {
    Add(hurdle, {code == "ICEROAD" ? Ice : Platform, 0, 4 * kTile, 0, 2.2f, FloatOption(hurdle.options, "VAL", 1)});
  } else if (const std::optional<SublandShape> shape = SublandShape::Of(code); shape && hurdle.isLandableSubland) {
    // Floating land bears a runner a little beyond its ends.
    const float overhang = shape->rise == 0 ? 2.5f : 0;
    // The height at the left end, from which Forecast measures the slope. That is why only level
    // land gets an overhang. A rise of 2 over 4 tiles makes a gradient of 0.5.
    const float top = 3 + static_cast<float>(shape->LeftRise()) * kTile;
    Add(hurdle, {Platform, -overhang, static_cast<float>(shape->tiles) * kTile + overhang, 0, top, 1}).gradient =
        static_cast<float>(shape->rise) / static_cast<float>(shape->tiles);
  }
}

void Outlook::WatchField(float runnerX) {
  GameObjectManager& field = *GameObjectManager::Instance();
  const auto addMoving = [&](const Thing& shape, const FieldObject& object) {
    Thing& thing = things.emplace_back(Placed(shape, object.GetX(), object.GetY()));
    // The place is the present one, so the drift counts from where the runner is now.
    thing.wakeX = runnerX;
    thing.drift = object.GetMoveDx() / speed;
  };

  // Without this, dead monsters would stay and living ones would be there twice.
  std::erase_if(things, [](const Thing& thing) { return thing.kind == Foe; });
  for (const Ref<Monster>& monster : field.GetHitUsingMonster_Bubble(Band(runnerX - 5, runnerX + 100))) {
    if (monster->IsAlive() && CanHurt(monster->GetMonsterCode())) addMoving(kMonster, *monster);
  }
  const Ref<Hurdle> ball = field.GetHitBallHurdle(Band(runnerX - 50, runnerX + 5));
  // Only a ball that moves forward can catch up from behind. Those that come the other way stay as
  // the map gave them.
  if (ball && ball->GetMoveDx() > 0) addMoving({Danger, -2, -0.5f, -1, 1}, *ball);
}

}  // namespace tambrel
