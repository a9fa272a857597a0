// Joins platforms that are laid end to end into chains, which a runner crosses without leaving the ground.

#include "run/objects/subland_shape.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

constexpr int kShortestSubland = 2;
constexpr int kSublandLengths[] = {kShortestSubland, 3, 4, 6};

bool Continues(const GameElementData& piece, int tilesBack, const GameElementData& next, SublandShape nextShape) {
  const std::optional<SublandShape> shape = SublandShape::Of(piece.elementCode);
  if (!shape || shape->tiles != tilesBack) return false;
  // No downhill follows a block.
  if (shape->tiles == kShortestSubland && nextShape.rise < 0) return false;
  return piece.indexY + shape->RightRise() == next.indexY + nextShape.LeftRise();
}

}  // namespace

void MapDataManager::LinkHurdle(GameElementData& hurdle, ElementColumns& columns, int column) {
  bool isLinked = false;
  const std::optional<SublandShape> shape = SublandShape::Of(hurdle.elementCode);
  if (shape) {
    for (const int tilesBack : kSublandLengths) {
      if (column < tilesBack) break;
      for (GameElementData& piece : columns[column - tilesBack]) {
        if (!Continues(piece, tilesBack, hurdle, *shape)) continue;
        piece.LinkTo(hurdle);
        isLinked = true;
      }
    }
  }
  if (!isLinked) hurdle.StartChain();
}

}  // namespace tambrel
