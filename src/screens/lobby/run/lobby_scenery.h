#pragma once

#include <string_view>

#include "engine/render/sprite_collection.h"
#include "records/tables/parsing.h"
#include "screens/lobby/run/lobby_object.h"

namespace tambrel {

class LobbyPlayer;
class Sprite;

// One tile of the lobby's endless ground.
class LobbyLand final : public LobbyObject {
  COMPONENT(LobbyLand, LobbyObject);

 public:
  void SetTile(const SpriteCollectionPtr& tiles);

 private:
  Ref<Sprite> sprTile;
  Ref<Sprite> sprFill;
};

// A decoration of the lobby's map: a sprite, or a copy of one of the run's templates.
class LobbyDeco final : public LobbyObject {
  COMPONENT(LobbyDeco, LobbyObject);

 public:
  void Show(std::string_view code, float x, float y, const OptionDictionary& options);
  void Refresh(const LobbyObject& player);
  // Where it is drawn, which differs for one that drifts.
  float GetXWithBody() const { return GetX() + body->LocalPosition().x; }

 private:
  Ref<Node> body;
  Ref<Sprite> sprite;
  Ref<Node> decoPrefab;
  // The share of the character's advance that it keeps up with.
  float scrollValue = 0;
};

// One piece of a rainbow road. It grows under the character's feet.
class LobbyRainbow final : public LobbyObject {
  COMPONENT(LobbyRainbow, LobbyObject);

 public:
  static constexpr float RAINBOW_WIDTH = 4.8f;

  void Show(int index, bool isHead, bool isLast, float x, float y);
  void Refresh(LobbyPlayer& player);

 private:
  Ref<Node> band;
  Ref<Sprite> sprBody;
  Ref<Sprite> sprHead;
  Ref<Sprite> sprTail;
  bool isTail = false;
  bool isGrown = false;
};

// The patch of shade below the character.
class LobbyShadow final : public LobbyObject {
  COMPONENT(LobbyShadow, LobbyObject);

 public:
  void Refresh(float x, float y, bool isRide);

 private:
  Ref<Node> body;
};

}  // namespace tambrel
