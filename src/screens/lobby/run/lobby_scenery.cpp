#include "screens/lobby/run/lobby_scenery.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/stage/element_options.h"
#include "run/stage/land_deco.h"
#include "screens/lobby/run/lobby_game.h"
#include "screens/lobby/run/lobby_player.h"

namespace tambrel {

DEFINE_COMPONENT(LobbyLand) { FIELDS(sprTile, sprFill); }

void LobbyLand::SetTile(const SpriteCollectionPtr& tiles) {
  if (!tiles) return;
  sprTile->SetSprite(tiles, Random::Range(0, 2) == 0 ? "L_2" : "L_1");
  sprFill->SetSprite(tiles, "L_113");
}

DEFINE_COMPONENT(LobbyDeco) { FIELDS(body, sprite); }

void LobbyDeco::Show(std::string_view code, float x, float y, const OptionDictionary& options) {
  constexpr int kForegroundOrder = 10;
  ShowAt(x + FloatOption(options, "LX", 0), y + FloatOption(options, "LY", 0));
  scrollValue = LandDeco::ScrollValueOf(options);
  LandDeco::PoseBody(*body, options);

  if (decoPrefab) decoPrefab->DestroyNow();
  const int prefabNumber = IntOption(options, "PREFAB", -1);
  if (prefabNumber >= 0) decoPrefab = LobbyGame::Instance()->GetDecoPrefabObject(prefabNumber - 1, *body);

  const bool hasTemplate = prefabNumber >= 0;
  sprite->SetActive(!hasTemplate);
  sprite->sortingOrder = body->LocalPosition().z < 0 ? kForegroundOrder : 0;
  const std::string collectionCode = hasTemplate || code.empty() ? "" : LandDeco::CollectionOf(code);
  // A collection that does not load leaves the picture as it was.
  if (const SpriteCollectionPtr collection =
          collectionCode.empty() ? nullptr : SpriteCollection::Load("Deco/Decos_" + collectionCode)) {
    sprite->SetSprite(collection, code);
  }
  LandDeco::Colour(*sprite, options);
}

void LobbyDeco::Refresh(const LobbyObject& player) { body->SetLocalX((player.GetX() - GetX()) * scrollValue); }

DEFINE_COMPONENT(LobbyRainbow) { FIELDS(band, sprBody, sprHead, sprTail); }

void LobbyRainbow::Show(int index, bool isHead, bool isLast, float x, float y) {
  ShowAt(x, y);
  isTail = isLast;
  isGrown = false;
  sprHead->SetActive(isHead);
  sprTail->SetActive(isTail);
  const SpriteCollectionPtr tiles = SpriteCollection::Load("Tile/Tiles_Rainbow");
  sprHead->SetSprite(tiles, "RL_1");
  sprTail->SetSprite(tiles, "RL_4");
  sprBody->SetSprite(tiles, Format("RL_3{0:00}", index % 10 + 1));
  band->SetLocalScale(Vec3(0));
}

void LobbyRainbow::Refresh(LobbyPlayer& player) {
  if (isGrown) return band->SetLocalScale(1, 1);
  // Any point past its start will do. Without this a long frame that carried the character over a whole piece would
  // leave that piece unseen, and past the tail the character would run on in the air at twice its speed for as long
  // as the screen is held.
  if (player.GetX() < GetX()) return;
  const float share = std::min((player.GetX() - GetX()) / RAINBOW_WIDTH, 1.0f);
  isGrown = share >= 0.99f;
  band->SetLocalScale(share, 1);
  player.RainbowDustEffectOn();
  if (!isGrown || !isTail) return;

  sprTail->SetSprite("RL_5");
  player.LeapOffRainbow();
  LobbyGame::Instance()->Effects().StartEffect(LobbyGlobalEffectManager::Kind::A_RAINBOW_STOOLJUMP,
                                               sprTail->GetNode().WorldPosition().x, GetY());
}

DEFINE_COMPONENT(LobbyShadow) { FIELDS(body); }

void LobbyShadow::Refresh(float x, float y, bool isRide) {
  constexpr float SIZE_RIDE_X = 2;
  ShowAt(x, PLAYER_LAND_Y);
  const float size = std::clamp(1 - 0.05f * (y - PLAYER_LAND_Y), 0.4f, 1.0f);
  body->SetLocalScale(isRide ? size * SIZE_RIDE_X : size, size);
}

}  // namespace tambrel
