#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_collection.h"
#include "engine/scene/callback.h"

namespace tambrel {

class Skeleton;

// One bone of one skeleton, as it stands now. Like a Ref it may be empty, and using an empty one throws.
// "World" is the skeleton's own space: that of its node.
class Bone {
 public:
  Bone() = default;

  explicit operator bool() const { return static_cast<bool>(skeleton); }

  Vec2 WorldPosition() const;
  float WorldX() const { return WorldPosition().x; }
  float WorldY() const { return WorldPosition().y; }
  // Where its x axis points, from -180 to 180 degrees.
  float WorldRotation() const;
  Vec2 WorldScale() const;
  float LocalRotation() const;
  // Empty for a root.
  Bone Parent() const;

 private:
  friend class Skeleton;

  Bone(Ref<Skeleton> skeleton, int index) : skeleton(skeleton), index(index) {}

  Ref<Skeleton> skeleton;
  int index = 0;
};

// Shows a rig and plays one of its animations at a time. The pose is worked out only when it is drawn or asked for,
// so it is always current and a skeleton out of view costs next to nothing. Hiding it pauses it.
class Skeleton final : public Renderer {
  COMPONENT(Skeleton, Renderer);

 public:
  // Cross-fades to an animation, which loops if `loop` is set now. The name that is playing, or has played to its
  // end, is ignored; an empty one returns to the set-up pose; an unknown one does nothing and is reported as missing.
  void Play(std::string_view name);
  void Play(std::string_view name, bool looping);
  // Moves on by hand, by `seconds` times the time scale.
  void Advance(float seconds);

  bool HasAnimation(std::string_view name) const;
  std::vector<std::string> AnimationNames() const;
  // Empty when there is none.
  const std::string& CurrentAnimation() const { return animation; }
  // Seconds since the animation began, not wrapped for loops, and its length. Both are 0 without an animation.
  float TrackTime() const { return static_cast<float>(trackTime); }
  float AnimationLength() const;
  void SetTrackTime(float seconds);

  bool HasSkin(std::string_view name) const;
  // Empty for the rig's first skin, until one is set.
  const std::string& CurrentSkin() const { return skin; }
  // An unknown name does nothing and is reported as missing.
  void SetSkin(std::string_view name);

  // Empty when the rig has no such bone.
  Bone FindBone(std::string_view name);
  // Its renderers from back to front: itself, and one more for each <split/> of the rig.
  std::vector<Ref<Renderer>> Parts();

  // From now on a dissolve runs over the body as it stands now, and moves with the node rather than with each pose:
  // from the left edge to the right, centred on the origin, and from the origin up to the body's height.
  void PinDissolveArea();
  bool IsDissolveAreaPinned() const { return dissolveArea.has_value(); }

  // Null while it has no rig, or the rig's collection is missing.
  const SpriteCollectionPtr& Collection();

  void OnCreate() override;
  void Animate() override;
  void OnFieldsChanged() override;
  void CheckContent() override;
  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override { DrawPart(list, 0); }

  bool loop = true;
  float timeScale = 1;
  bool realTime = false;
  Color color;  // Tints every part.
  // Tells the animation's name as it reaches its end: once, or for a loop in each step that completes a cycle.
  Signal<std::string_view> onComplete;

 private:
  friend class Bone;
  friend class SkeletonPart;

  Bounds DissolveBounds(const Bounds& drawn) override;

  // A slot's sprite, placed in the skeleton's space: its corners from the top left, clockwise.
  struct PlacedSprite {
    int part = 0;
    int page = 0;
    bool additive = false;
    Vec2 corners[4];
    Rect uv;
    Color color;
  };

  // What placing a slot's sprite needs of the rig, in the order they are drawn.
  struct DrawnSlot {
    int slot = 0;
    int bone = 0;
    int part = 0;
    bool additive = false;
    glm::mat3 offset{1};
  };

  void Start(const RigAnimation* next);
  const RigSkin& Skin() const;
  const Pose& CurrentPose();

  void AddMissingParts();
  void FindSprites();
  void CheckSprites();
  // Poses it if it moved, and places its sprites for that pose.
  void Place();
  void PlaceQuads();
  // Exactly around what it draws now.
  std::optional<Bounds> PosedBounds();
  void DrawPart(DrawList& list, int part);

  std::shared_ptr<const Rig> rig;
  std::string animation;
  std::string skin;

  const RigAnimation* playing = nullptr;
  bool playingLoops = false;
  bool completed = false;
  double trackTime = 0;

  Pose pose;
  Pose fadingPose;
  // The set-up pose of `setupRig` in `setupSkin`, which every pose starts from, and the parent of each bone: what
  // posing needs of the rig, kept together. Holding the rig keeps its skins.
  Pose setup;
  std::vector<int> setupParents;
  std::vector<DrawnSlot> drawnSlots;
  std::shared_ptr<const Rig> setupRig;
  const RigSkin* setupSkin = nullptr;
  // Where each timeline of `segmentsOf` was sampled last.
  std::vector<Keys::Segment> segments;
  const RigAnimation* segmentsOf = nullptr;
  float fadeSeconds = 0;
  float fadeLeft = 0;
  bool poseIsStale = true;
  bool wasSeen = false;  // Posed, or asked for its bounds.

  SpriteCollectionPtr collection;
  const RigSkin* spritesSkin = nullptr;     // The skin that `sprites` were found for.
  std::vector<const SpriteFrame*> sprites;  // One for each of the rig's sprite names.
  // How far from its origin, in its units, its art can reach in any pose with those sprites; below 0 while unknown.
  float reach = -1;
  bool boundsAreRough = false;  // The last bounds it gave were those of any pose, not of the present one.
  std::vector<PlacedSprite> quads;
  Rect area;
  // In the skeleton's space.
  std::optional<Rect> dissolveArea;
  bool quadsAreStale = true;
};

}  // namespace tambrel
