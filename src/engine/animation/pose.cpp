/*
 * Computes where a rig's bones stand and how its slots look. SetUp restores the resting state,
 * Apply lays an animation over it, MixWith blends in an earlier pose, and ComputeMatrices turns
 * the result into matrices. Apply changes what is there, so without a new SetUp its effects would
 * pile up.
 */
#include "engine/animation/pose.h"

#include <cmath>

namespace tambrel {

void Pose::SetUp(const Rig& rig, const RigSkin& skin) {
  bones.clear();
  slots.clear();
  for (const RigBone& bone : rig.bones) bones.push_back(bone.setup);
  for (const RigSlot& slot : rig.slots) slots.push_back({slot.sprite, slot.color * skin.color});
  // Comes last, because a slot's own colour replaces the one already tinted by the skin.
  for (const RigSkin::Slot& change : skin.slots) {
    if (change.sprite) slots[change.slot].sprite = *change.sprite;
    if (change.color) slots[change.slot].color = *change.color;
  }
}

void Pose::Apply(const RigAnimation& animation, float phase, std::vector<Keys::Segment>& segments) {
  using Property = RigTimeline::Property;
  for (size_t i = 0; i < animation.timelines.size(); ++i) {
    const auto& [target, property, keys] = animation.timelines[i];
    // `segments` needs an entry for each timeline, and should stay with this animation between
    // calls to save searches. Sprites are indices, so they are held, not blended.
    const Vec4 value =
        property == Property::Sprite ? keys.SampleHeld(phase, segments[i]) : keys.Sample(phase, segments[i]);
    switch (property) {
      case Property::Rotate: bones[target].rotation += value.x; break;
      case Property::X: bones[target].position.x += value.x; break;
      case Property::Y: bones[target].position.y += value.x; break;
      case Property::Move: bones[target].position += Vec2(value); break;
      case Property::Scale: bones[target].scale *= Vec2(value); break;
      case Property::ScaleX: bones[target].scale.x *= value.x; break;
      case Property::ScaleY: bones[target].scale.y *= value.x; break;
      case Property::Sprite: slots[target].sprite = ToInt(value.x); break;
      case Property::Color: slots[target].color = slots[target].color * KeyToColor(value); break;
      case Property::Alpha: slots[target].color.a *= value.x; break;
    }
  }
}

void Pose::MixWith(const Pose& earlier, float weight) {
  for (size_t i = 0; i < bones.size(); ++i) {
    Placement& bone = bones[i];
    const Placement& old = earlier.bones[i];
    bone.position = Lerp(bone.position, old.position, weight);
    bone.scale = Lerp(bone.scale, old.scale, weight);
    // Turns the short way: from 350 to 10 degrees the remainder is 20, not -340.
    bone.rotation += std::remainder(old.rotation - bone.rotation, 360.0f) * weight;
  }
  // Sprites are not mixed; this pose keeps its own.
  for (size_t i = 0; i < slots.size(); ++i) slots[i].color = Lerp(slots[i].color, earlier.slots[i].color, weight);
}

void Pose::ComputeMatrices(const std::vector<int>& parents, float pixelsPerUnit) {
  const glm::mat3 toUnits = Placement{.scale = Vec2(1 / pixelsPerUnit)}.Matrix();
  matrices.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const int parent = parents[i];
    // A parent must come before its children, as its matrix is read here already finished. The
    // scale to units enters only at the roots and reaches the rest through them.
    matrices[i] = (parent == kNoIndex ? toUnits : matrices[parent]) * bones[i].Matrix();
  }
}

}  // namespace tambrel
