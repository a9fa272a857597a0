#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_collection.h"

namespace tambrel {

// A picture from a collection, standing in the world with its pivot on the node.
class Sprite : public Renderer {
  COMPONENT(Sprite, Renderer);

 public:
  // How the picture fills a size other than its own.
  enum class Fill { Stretched, Sliced, Tiled };
  BOOST_DESCRIBE_NESTED_ENUM(Fill, Stretched, Sliced, Tiled)

  // An empty name shows nothing. So does an unknown one, which is reported.
  void SetSprite(std::string_view name);
  void SetSprite(SpriteCollectionPtr newCollection, std::string_view name);
  const std::string& SpriteName() const { return sprite; }
  const SpriteCollectionPtr& Collection() const { return collection; }
  // Null while nothing is shown.
  const SpriteFrame* Frame() const { return frame; }
  // Changes whenever the name or the collection may have changed.
  uint32_t SpriteChanges() const { return spriteChanges; }
  // What it covers in the node's space.
  Rect Area() const;

  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;
  bool MakePlainQuad(PlainQuad& quad) override;
  void OnFieldsChanged() override;
  void CheckContent() override;

  Color color;
  float alpha = 1;  // Multiplies the colour's.
  Blend blend = Blend::Normal;
  Fill fill = Fill::Stretched;
  // In world units; a side of 0 is the picture's own.
  Vec2 size;
  // Mirror the picture about its pivot.
  bool flipX = false;
  bool flipY = false;

 protected:
  // SetSprite for a name whose frame in the collection was found before.
  void SetFoundSprite(std::string_view name, const SpriteFrame* found);

 private:
  // Finds the frame of the name in the collection.
  void FindFrame();
  void ShowFrame(const SpriteFrame* found);
  Rect UnflippedArea() const;
  Rect Flip(Rect area) const;

  SpriteCollectionPtr collection;
  const SpriteFrame* frame = nullptr;
  uint32_t spriteChanges = 0;
  // The frame's size in world units and its pivot, kept beside the fields that place the sprite: locating it each
  // frame then reads neither the frame nor the collection.
  Vec2 frameSize;
  Vec2 framePivot;
  std::string sprite;
};

}  // namespace tambrel
