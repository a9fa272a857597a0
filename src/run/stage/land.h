#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "run/runner/field_object.h"
#include "run/stage/game_land_data.h"

namespace tambrel {

class ShieldDistortioner;
class Sprite;

// One piece of the ground: a top tile, the earth below it, and a face at each end that meets a drop.
class Land final : public FieldObject {
  COMPONENT(Land, FieldObject);

 public:
  enum class SIDE { NONE, LEFT, RIGHT, BOTH };

  static constexpr int THEME_CALCULATEZONE = LandTheme::kCalculateZone;

  // The theme that all land is drawn in; -1 when the map's own themes hold.
  static int& SpecialLandTheme();

  void Init();
  void SetMapIndex(int index) { mapIndex = index; }
  int GetMapIndex() const { return mapIndex; }
  // Lays the piece out where it stands. A face on the right brings a wall with it.
  void SetType(LandType type, SIDE side, int themeCode);
  void SetTheme(int themeCode);
  void RemoveLandWall();
  // From 0 for black to 1.
  void SetSpriteColor(float brightness);
  // The piece whose shield distortion is refreshed a little after this one's.
  void SetLaterPiece(const Land& later);

 private:
  void AddLandWall(SIDE side);

  Ref<Sprite> sprTile;
  Ref<Sprite> sprFill;
  // Left, then right.
  std::vector<Ref<Node>> sides;
  std::vector<Ref<Sprite>> sprSides;
  std::vector<Ref<Sprite>> sprSideFills;
  Ref<ShieldDistortioner> shieldDistortioner;

  LandType landType = LandType::Flat4;
  // Flat land has two tiles to choose from.
  bool isSecondTile = false;
  int mapIndex = 0;
  // Empty while the piece has no wall.
  std::string wallCode;
};

}  // namespace tambrel
