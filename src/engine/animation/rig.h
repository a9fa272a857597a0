#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/animation/named.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tambrel {

class SpriteCollection;
struct SpriteFrame;

// Where something stands in its parent's plane, in art pixels and degrees.
struct Placement {
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};

  glm::mat3 Matrix() const;
};

struct RigBone {
  std::string name;
  int parent = kNoIndex;  // Always before this bone.
  Placement setup;
};

// A place on a bone that shows one sprite at a time.
struct RigSlot {
  std::string name;
  int bone = 0;
  int sprite = 0;  // In Rig::spriteNames.
  Placement offset;
  Color color;
  bool additive = false;
  bool optional = false;  // Its sprites need not exist.
};

// Another look for the same rig: variants of its sprites, a tint, and changes to single slots.
struct RigSkin {
  struct Slot {
    int slot = 0;
    std::optional<int> sprite;
    std::optional<Color> color;
  };

  std::string name;
  std::string prefix;
  std::string suffix;
  Color color;
  std::vector<Slot> slots;
};

// The keys of one property of one bone or slot.
struct RigTimeline {
  enum class Property { Rotate, X, Y, Move, Scale, ScaleX, ScaleY, Sprite, Color, Alpha };

  int target = 0;
  Property property = Property::Rotate;
  Keys keys;

  bool IsForSlot() const { return property >= Property::Sprite; }
};

struct RigAnimation {
  std::string name;
  float length = 0;
  float mix = 0;  // Seconds of cross-fade into it.
  std::vector<RigTimeline> timelines;

  // As written, so that a rig that extends this one can change an animation together with those based on it.
  struct Source {
    int base = kNoIndex;
    std::optional<float> length;
    std::optional<float> mix;
    std::vector<RigTimeline> timelines;
  } source;
};

// How far a slot's art can come from its skeleton's origin in any pose: a point p of a sprite that it shows, in that
// sprite's pixels from its pivot, lies within `origin + stretch * length(p)` units of it.
struct RigReach {
  int slot = 0;
  int sprite = 0;
  float origin = 0;
  float stretch = 0;
};

// The bones, slots, skins and animations of a figure, shared by all its skeletons. See docs/content/animation.md.
struct Rig {
  static constexpr std::string_view kSuffix = ".rig.xml";
  static constexpr int kNoSprite = 0;
  static constexpr int kSplit = -1;

  // Null when there is no such rig; throws ContentError for a broken one.
  static std::shared_ptr<const Rig> Load(std::string_view name);

  std::string collection;
  std::string spritePrefix;
  float pixelsPerUnit = 1;
  float mix = 0.08f;
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;
  std::vector<int> drawOrder;  // Slots from back to front, with kSplit between parts.
  std::vector<std::string> spriteNames{""};
  std::vector<RigSkin> skins;  // The first is "default".
  std::vector<RigAnimation> animations;
  // One for each sprite that each slot can show in some skin or animation, whatever the animations, their times and
  // the fades between them do. Worked out as the rig is read, so a rig made otherwise has none.
  std::vector<RigReach> reach;

  int PartCount() const;
  // Fills in `reach`.
  void MeasureReach();
  // The names under which a collection may hold a sprite for that skin, the most specific first.
  std::vector<std::string> SpriteCandidates(int sprite, const RigSkin& skin) const;
  const SpriteFrame* FindSprite(int sprite, const RigSkin& skin, const SpriteCollection& sprites) const;
  // Every sprite that a slot can come to show must exist, unless the slot is optional. Throws std::invalid_argument.
  void CheckSprites(const SpriteCollection& sprites) const;
};

// Templates name a rig by its path.
bool ParseField(std::string_view name, std::shared_ptr<const Rig>& rig);

}  // namespace tambrel
