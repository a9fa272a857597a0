#pragma once

#include <vector>

namespace tambrel {

class MapDataManager;
struct GameElementData;

// A stretch of the stage as a player sizes it up: the ground, and a box for each thing that matters.
class Outlook {
 public:
  static constexpr float kNoGround = -100;

  struct Thing {
    // A solid can be stood on, and stops a runner at its side.
    enum class Kind { Prize, Danger, Mace, Foe, Platform, Ice, Solid, Springboard, Drum };

    // How far it has moved by the time that the runner is there.
    float ShiftAt(float runnerX) const { return runnerX > wakeX ? (runnerX - wakeX) * drift : 0; }

    Kind kind;
    float left, right, bottom, top;
    // A prize's worth, a platform's factor of speed, or the power of a throw.
    float value = 0;
    // A platform's top, from its left end.
    float gradient = 0;
    // Once the runner has passed `wakeX`, it moves so many units for each of the runner's.
    float wakeX = 0;
    float drift = 0;
  };

  // Reads these columns, for a runner of that speed.
  Outlook(MapDataManager& map, int firstColumn, int lastColumn, float speed);

  // In a run, monsters die and walk, and balls come from behind: this takes them from the field instead.
  void WatchField(float runnerX);

  float GroundAt(float x) const;

  float speed;
  std::vector<Thing> things;

 private:
  struct Tile {
    float left, right;
  };

  void Note(const GameElementData& element);
  void NoteHurdle(const GameElementData& hurdle);
  void NotePlatform(const GameElementData& hurdle);
  // `shape` is measured from the element's place.
  Thing& Add(const GameElementData& element, Thing shape);

  int firstColumn;
  std::vector<Tile> tiles;
};

}  // namespace tambrel
