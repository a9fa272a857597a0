#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/rig_reader.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_collection.h"

namespace tambrel {
namespace {

// The farthest from 0 that one number of the keys comes. No curve overshoots the way between two keys by half of it,
// and a smooth one stays between them.
float Farthest(const Keys& keys, int component) {
  const std::vector<Keys::Key>& all = keys.All();
  float farthest = std::abs(all.front().value[component]);
  for (size_t i = 1; i < all.size(); ++i) {
    const float from = all[i - 1].value[component];
    const float to = all[i].value[component];
    farthest = std::max(farthest, std::max(std::abs(from), std::abs(to)) + std::abs(to - from) / 2);
  }
  return farthest;
}

// How far a bone can move its children from its parent's origin, and by how much it can scale them, in one
// animation or in the set-up pose. Turns are left out: they move nothing farther off.
struct BoneSpan {
  Vec2 move;
  Vec2 scale;
};

// Widens the spans to take in the set-up pose, or the set-up pose as the animation changes it.
void Widen(std::vector<BoneSpan>& spans, const std::vector<RigBone>& bones, const RigAnimation* animation) {
  using Property = RigTimeline::Property;
  std::vector<BoneSpan> own(bones.size());
  for (size_t i = 0; i < bones.size(); ++i)
    own[i] = {glm::abs(bones[i].setup.position), glm::abs(bones[i].setup.scale)};
  const std::vector<RigTimeline> none;
  for (const RigTimeline& timeline : animation ? animation->timelines : none) {
    if (timeline.IsForSlot()) continue;
    BoneSpan& span = own[timeline.target];
    const Keys& keys = timeline.keys;
    switch (timeline.property) {
      case Property::X: span.move.x += Farthest(keys, 0); break;
      case Property::Y: span.move.y += Farthest(keys, 0); break;
      case Property::Move: span.move += Vec2(Farthest(keys, 0), Farthest(keys, 1)); break;
      case Property::Scale: span.scale *= Vec2(Farthest(keys, 0), Farthest(keys, 1)); break;
      case Property::ScaleX: span.scale.x *= Farthest(keys, 0); break;
      case Property::ScaleY: span.scale.y *= Farthest(keys, 0); break;
      default: break;
    }
  }
  // A fade mixes two poses, and so stays within the wider of the two.
  for (size_t i = 0; i < bones.size(); ++i) {
    spans[i] = {glm::max(spans[i].move, own[i].move), glm::max(spans[i].scale, own[i].scale)};
  }
}

}  // namespace

glm::mat3 Placement::Matrix() const {
  const float sine = std::sin(rotation * kDegToRad);
  const float cosine = std::cos(rotation * kDegToRad);
  return {Vec3(cosine, sine, 0) * scale.x, Vec3(-sine, cosine, 0) * scale.y, Vec3(position, 1)};
}

std::shared_ptr<const Rig> Rig::Load(std::string_view name) {
  const std::string asset = std::string(name).append(kSuffix);
  return Assets::Current().Load<const Rig>(asset, [&](const std::string& text) {
    return std::make_shared<const Rig>(ReadRig(ParseXml(asset, text), &Rig::Load));
  });
}

void Rig::MeasureReach() {
  std::vector<BoneSpan> spans(bones.size(), {Vec2(0), Vec2(0)});
  Widen(spans, bones, nullptr);
  for (const RigAnimation& each : animations) Widen(spans, bones, &each);

  // Bone by bone from the root, each after its parent: how far its origin can be from the skeleton's, and by how much
  // at most it can stretch its art, from its pixels to units.
  std::vector<float> origins(bones.size());
  std::vector<float> stretches(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const int parent = bones[i].parent;
    const float parentOrigin = parent == kNoIndex ? 0 : origins[parent];
    const float parentStretch = parent == kNoIndex ? 1 / pixelsPerUnit : stretches[parent];
    origins[i] = parentOrigin + parentStretch * glm::length(spans[i].move);
    stretches[i] = parentStretch * std::max(spans[i].scale.x, spans[i].scale.y);
  }

  reach.clear();
  const auto add = [&](int slot, int sprite) {
    if (sprite == kNoSprite) return;
    const bool known =
        std::ranges::any_of(reach, [&](const RigReach& each) { return each.slot == slot && each.sprite == sprite; });
    if (known) return;
    const RigSlot& shown = slots[slot];
    const Vec2 scale = glm::abs(shown.offset.scale);
    reach.push_back({slot, sprite, origins[shown.bone] + stretches[shown.bone] * glm::length(shown.offset.position),
                     stretches[shown.bone] * std::max(scale.x, scale.y)});
  };
  for (int slot = 0; slot < std::ssize(slots); ++slot) add(slot, slots[slot].sprite);
  for (const RigSkin& skin : skins) {
    for (const RigSkin::Slot& change : skin.slots) add(change.slot, change.sprite.value_or(kNoSprite));
  }
  for (const RigAnimation& each : animations) {
    for (const RigTimeline& timeline : each.timelines) {
      if (timeline.property != RigTimeline::Property::Sprite) continue;
      for (const Keys::Key& key : timeline.keys.All()) add(timeline.target, ToInt(key.value.x));
    }
  }
}

int Rig::PartCount() const { return 1 + static_cast<int>(std::ranges::count(drawOrder, kSplit)); }

std::vector<std::string> Rig::SpriteCandidates(int sprite, const RigSkin& skin) const {
  const std::string& plain = spriteNames[sprite];
  const std::string skinned = skin.prefix + plain + skin.suffix;
  return {spritePrefix + skinned, skinned, spritePrefix + plain, plain};
}

const SpriteFrame* Rig::FindSprite(int sprite, const RigSkin& skin, const SpriteCollection& sprites) const {
  if (sprite == kNoSprite) return nullptr;
  for (const std::string& name : SpriteCandidates(sprite, skin)) {
    if (const SpriteFrame* frame = sprites.FindSprite(name)) return frame;
  }
  return nullptr;
}

void Rig::CheckSprites(const SpriteCollection& sprites) const {
  const auto check = [&](const RigSkin& inSkin, int slot, int sprite) {
    if (sprite == kNoSprite || slots[slot].optional || FindSprite(sprite, inSkin, sprites)) return;
    throw std::invalid_argument(fmt::format("the collection '{}' has no sprite '{}' for the slot '{}'", collection,
                                            spriteNames[sprite], slots[slot].name));
  };
  const RigSkin& plain = skins.front();
  for (int slot = 0; slot < std::ssize(slots); ++slot) check(plain, slot, slots[slot].sprite);
  for (const RigSkin& each : skins) {
    for (const RigSkin::Slot& change : each.slots) check(each, change.slot, change.sprite.value_or(kNoSprite));
  }
  for (const RigAnimation& each : animations) {
    for (const RigTimeline& timeline : each.timelines) {
      if (timeline.property != RigTimeline::Property::Sprite) continue;
      for (const Keys::Key& key : timeline.keys.All()) check(plain, timeline.target, ToInt(key.value.x));
    }
  }
}

bool ParseField(std::string_view name, std::shared_ptr<const Rig>& rig) {
  rig = Rig::Load(name);
  return rig != nullptr;
}

}  // namespace tambrel
