#include "run/stage/land.h"

#include <algorithm>

#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_state.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/visuals/shield_distortioner.h"
#include "ui/scenery/game_on_pre_render_sender.h"

namespace tambrel {
namespace {

constexpr float kPixel = 1.0f / 20;
constexpr float kSlopeHeight = 2 * FieldObject::kTileSize;
constexpr float kSideZ = -0.1f;
constexpr size_t kLeft = 0;
constexpr size_t kRight = 1;

// The sprites of one shape. A downhill is its uphill, mirrored.
struct LandLook {
  LandType type;
  std::string_view tile;
  std::string_view fill;
  std::string_view leftSide;
  std::string_view rightSide;
};

constexpr LandLook kLooks[] = {
    {LandType::Flat4, "L_1", "L_113", "L_101", "L_101"}, {LandType::Flat3, "L_9", "L_112", "L_101", "L_101"},
    {LandType::Up3, "L_3", "L_112", "L_103", "L_104"},   {LandType::Down3, "L_3", "L_112", "L_104", "L_103"},
    {LandType::Up4, "L_5", "L_113", "L_105", "L_106"},   {LandType::Down4, "L_5", "L_113", "L_106", "L_105"},
    {LandType::Up6, "L_7", "L_112", "L_107", "L_108"},   {LandType::Down6, "L_7", "L_112", "L_108", "L_107"},
};
constexpr std::string_view kSecondFlatTile = "L_2";
constexpr std::string_view kSideFill = "L_111";

const LandLook& LookOf(LandType type) {
  const auto look = std::ranges::find(kLooks, type, &LandLook::type);
  return look == std::end(kLooks) ? kLooks[0] : *look;
}

SpriteCollectionPtr TilesOf(int themeCode) {
  GameObjectManager& objects = *GameObjectManager::Instance();
  if (themeCode == Land::THEME_CALCULATEZONE) return objects.GetTileSpriteCollectionData_CalculateZone();
  const int special = Land::SpecialLandTheme();
  return objects.GetTileSpriteCollectionData(special >= 0 ? special : themeCode);
}

}  // namespace

DEFINE_COMPONENT(Land) { FIELDS(sprTile, sprFill, sides, sprSides, sprSideFills, shieldDistortioner); }

int& Land::SpecialLandTheme() {
  struct Theme {
    int value = -1;
  };
  return WorldState<Theme>().value;
}

void Land::Init() {
  FieldObject::Init();
  for (const Ref<Node>& side : sides) side->SetActive(false);
  GameOnPreRenderSender::AddOnPreRender(shieldDistortioner.Get(), &ShieldDistortioner::RefreshShader);
}

void Land::SetLaterPiece(const Land& later) { shieldDistortioner->FetchAhead(*later.shieldDistortioner); }

void Land::SetType(LandType type, SIDE side, int themeCode) {
  landType = type;
  isSecondTile = type == LandType::Flat4 && Random::Range(0, 2) == 1;

  const float width = TileCountOf(type) * kTileSize;
  const bool isUphill = GradientOf(type) > 0;
  const bool isDownhill = GradientOf(type) < 0;
  sprTile->GetNode().SetLocalX(isDownhill ? width : 0);
  sprTile->GetNode().SetLocalScale(isDownhill ? -1 : 1, 1);
  // The extra pixel closes the seam to the next piece.
  sprFill->size.x = width + kPixel;

  const bool hasRightSide = side == SIDE::RIGHT || side == SIDE::BOTH;
  sides.at(kLeft)->SetActive(side == SIDE::LEFT || side == SIDE::BOTH);
  sides.at(kLeft)->SetLocalPosition(0, isDownhill ? kSlopeHeight : 0, kSideZ);
  sides.at(kRight)->SetActive(hasRightSide);
  sides.at(kRight)->SetLocalPosition(width, isUphill ? kSlopeHeight : 0, kSideZ);
  if (hasRightSide) AddLandWall(side);

  // A test play has no stage record to name its theme: the first piece decides.
  if (GameData::Get().IsTestPlay() && themeCode != THEME_CALCULATEZONE && SpecialLandTheme() < 0) {
    GamePlay::Instance()->SetGroundSetting(themeCode, true);
  }
  SetTheme(themeCode);
}

void Land::SetTheme(int themeCode) {
  const SpriteCollectionPtr tiles = TilesOf(themeCode);
  const LandLook& look = LookOf(landType);
  sprTile->SetSprite(tiles, isSecondTile ? kSecondFlatTile : look.tile);
  sprFill->SetSprite(tiles, look.fill);
  sprSides.at(kLeft)->SetSprite(tiles, look.leftSide);
  sprSides.at(kRight)->SetSprite(tiles, look.rightSide);
  for (const Ref<Sprite>& sideFill : sprSideFills) sideFill->SetSprite(tiles, kSideFill);
}

void Land::AddLandWall(SIDE side) {
  constexpr float kOffsetX = 9;
  constexpr float kLength = 12;
  const float depth = side == SIDE::BOTH ? 6 : 10;
  // Not the piece's x alone: a whole x such as 16 is also the code of the sixteenth element of the map, and a firm
  // block of that code puts up a wall under it. The piece would replace the block's wall, and take it away when it is
  // placed again, so that items and monsters ran through the block. The word keeps the two apart.
  wallCode = Format("land {0}", mapIndex);
  GameObjectManager::Instance()->walls.AddWall(wallCode, GetX() + kOffsetX, GetIndexY() - depth, kLength);
}

void Land::RemoveLandWall() {
  if (!wallCode.empty()) GameObjectManager::Instance()->walls.RemoveWall(wallCode);
  wallCode.clear();
}

void Land::SetSpriteColor(float brightness) {
  sprTile->color = sprFill->color = {brightness, brightness, brightness, sprTile->color.a};
}

}  // namespace tambrel
