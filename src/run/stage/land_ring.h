#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace tambrel {

class Land;

// The pieces that all ground is drawn with. They are handed out in turn, so the one taken is always the oldest.
class LandRing {
 public:
  // Hides the scene's own piece, and starts handing out from the beginning.
  void Reset(Ref<Land> firstPiece);
  // Fills the ring with copies of that piece.
  void Grow();
  Land& TakeNext();

  // Hides the pieces that reach into the columns, and tells the map of the hole.
  void SetSinkHole(int startIndex, int endIndex);
  void HideLands();
  void ShowLands();
  // Hides up to `count` pieces that begin beyond the column.
  void RemoveLands(int startIndex, int count);
  void ChangeAllLandsTheme(int themeCode);
  void ChagneAllLandsColor(float brightness);

  const std::vector<Ref<Land>>& Pieces() const { return landObjs; }

 private:
  std::vector<Ref<Land>> landObjs;
  size_t landObjectReadyIndex = 0;
};

}  // namespace tambrel
