#pragma once

#include <string>
#include <vector>

#include "pack/maps/map_book.h"

namespace tambrel::pack {

// The land under one column of a map.
struct LandTile {
  char sign = ' ';  // A blank is a gap.
  int row = 0;
  std::string theme;
  const MapLine* drawnAt = nullptr;
};

bool IsLandSign(char sign);

// The client's land line. Refuses a stretch that its fields, which have fixed lengths, cannot make up.
std::string LandLine(const std::vector<LandTile>& tiles);

}  // namespace tambrel::pack
