#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "records/tables/parsing.h"
#include "run/runner/field_object.h"

namespace tambrel {

class Player;
class ShieldDistortioner;
class Sprite;

// Scenery that a map places: a sprite from a decoration collection, or a copy of one of the scene's templates.
class LandDeco final : public FieldObject {
  COMPONENT(LandDeco, FieldObject);

 public:
  // The collection that holds a decoration's sprite: "2_1" for "DECO_BG2_1_A". Empty for a code that names none.
  static std::string CollectionOf(std::string_view decoCode);
  // What a decoration's options say, here and in the lobby's run.
  static float ScrollValueOf(const OptionDictionary& options);
  static void PoseBody(Node& body, const OptionDictionary& options);
  static void Colour(Sprite& sprite, const OptionDictionary& options);

  // An empty code shows nothing.
  void Init(std::string_view decoCode, float x, float y, const OptionDictionary& options);
  void Refresh(const Player& player);
  // Where it is drawn, which differs for one that scrolls.
  float GetXWithBody() const { return GetX() + scrollOffset; }

 private:
  void ShowSprite(std::string_view decoCode, const OptionDictionary& options);
  // Templates are numbered from 1.
  void ShowTemplate(int number, float lightIntensity);

  Ref<Node> body;
  Ref<Sprite> sprite;
  Ref<Node> decoPrefabRoot;
  Ref<ShieldDistortioner> shieldDistortioner;

  Ref<Node> decoPrefab;
  // The share of the runner's advance that it keeps up with.
  float scrollValue = 0;
  float scrollOffset = 0;
  float zDepths = 0;
};

}  // namespace tambrel
