/*
 * Plays a rig's animations and poses its bones on demand. Advance, SetTrackTime and SetSkin move
 * the state on and mark the pose stale; CurrentPose rebuilds it when a Bone asks for it, or when
 * Play needs a pose to fade from. It starts from a set-up pose kept for the rig and skin, lays the
 * animation over it, mixes in the pose being faded from, and works out the matrices last.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/fault.h"
#include "engine/scene/time.h"

namespace tambrel {

Vec2 Bone::WorldPosition() const { return Vec2(skeleton->CurrentPose().matrices[index][2]); }

float Bone::WorldRotation() const {
  const Vec3& xAxis = skeleton->CurrentPose().matrices[index][0];
  return std::atan2(xAxis.y, xAxis.x) * kRadToDeg;
}

Vec2 Bone::WorldScale() const {
  const glm::mat3& matrix = skeleton->CurrentPose().matrices[index];
  // The matrices also turn art pixels into units, which this takes out: at 50 pixels per unit an
  // unscaled bone has axes 0.02 long, giving 1. A mirrored axis still gives a positive scale.
  return Vec2(glm::length(matrix[0]), glm::length(matrix[1])) * skeleton->rig->pixelsPerUnit;
}

float Bone::LocalRotation() const { return skeleton->CurrentPose().bones[index].rotation; }

Bone Bone::Parent() const {
  const int parent = skeleton->rig->bones[index].parent;
  return parent == kNoIndex ? Bone() : Bone(skeleton, parent);
}

DEFINE_COMPONENT(Skeleton, "skeleton") { FIELDS(rig, animation, skin, loop, timeScale, realTime, color); }

void Skeleton::Play(std::string_view name) {
  if (name == animation) return;
  const RigAnimation* next = rig ? FindNamed(rig->animations, name) : nullptr;
  if (!next && !name.empty()) return ReportMissing("animation", name);

  // What has never been seen or asked for has no pose to fade from.
  if (wasSeen) fadingPose = CurrentPose();
  // The way back to the set-up pose takes the rig's own time. During a fade the pose kept above is
  // the mixed one, so a new fade starts from what was shown.
  fadeSeconds = fadeLeft = wasSeen ? (next ? next->mix : rig->mix) : 0;
  animation = name;
  Start(next);
}

void Skeleton::Play(std::string_view name, bool looping) {
  // Set before Play, as Start copies it to `playingLoops`. If the name is already playing, that
  // track keeps its old looping.
  loop = looping;
  Play(name);
}

void Skeleton::Start(const RigAnimation* next) {
  playing = next;
  playingLoops = loop;
  SetTrackTime(0);
}

void Skeleton::Advance(float seconds) {
  if (!(seconds > 0)) return;
  // A frozen track holds its pose: only a fade can move it then.
  const bool trackMoves = playing && timeScale > 0 && (playingLoops || !completed);
  // Must come before the fade is counted down: a step of 0.02 that uses up the last 0.01 still
  // needs one rebuild without the old pose.
  poseIsStale = poseIsStale || fadeLeft > 0 || trackMoves;
  // The fade ignores the time scale, or a frozen skeleton would never reach its new pose.
  fadeLeft = std::max(fadeLeft - seconds, 0.0f);
  if (!playing || !(timeScale > 0)) return;

  const double before = trackTime;
  const double length = playing->length;
  trackTime += seconds * timeScale;
  const bool cycles = playingLoops && length > 0;
  // A loop completes a cycle when the count of whole lengths rises: with length 2, going from 3.5
  // to 4.5 takes it from 1 to 2. A loop of length 0 ends once, like an animation that does not
  // loop.
  const bool reachedEnd = cycles ? std::floor(trackTime / length) > std::floor(before / length)
                                 : !completed && TrackTime() >= playing->length;
  if (!reachedEnd) return;
  // Set before the signal, since a listener may call Play or SetTrackTime, which clear it again.
  completed = true;
  onComplete(playing->name);
}

bool Skeleton::HasAnimation(std::string_view name) const { return rig && FindNamed(rig->animations, name); }

std::vector<std::string> Skeleton::AnimationNames() const {
  std::vector<std::string> names;
  if (!rig) return names;
  for (const RigAnimation& each : rig->animations) names.push_back(each.name);
  return names;
}

float Skeleton::AnimationLength() const { return playing ? playing->length : 0; }

void Skeleton::SetTrackTime(float seconds) {
  trackTime = playing && seconds > 0 ? seconds : 0;
  completed = false;
  poseIsStale = true;
}

bool Skeleton::HasSkin(std::string_view name) const { return rig && FindNamed(rig->skins, name); }

void Skeleton::SetSkin(std::string_view name) {
  if (!HasSkin(name)) return ReportMissing("skin", name);
  skin = name;
  poseIsStale = true;
}

Bone Skeleton::FindBone(std::string_view name) {
  const int index = rig ? IndexOfNamed(rig->bones, name) : kNoIndex;
  return index == kNoIndex ? Bone() : Bone(this, index);
}

void Skeleton::OnCreate() { AddMissingParts(); }

void Skeleton::Animate() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void Skeleton::OnFieldsChanged() {
  Renderer::OnFieldsChanged();
  const RigAnimation* named = rig ? FindNamed(rig->animations, animation) : nullptr;
  // Compares the animations, not their names, so the same name in another rig starts anew.
  if (named != playing) Start(named);
}

void Skeleton::CheckContent() {
  Renderer::CheckContent();
  if (!rig) throw std::invalid_argument("a skeleton needs a rig");
  if (!animation.empty() && !HasAnimation(animation)) {
    throw std::invalid_argument(fmt::format("the rig has no animation '{}'", animation));
  }
  if (!skin.empty() && !HasSkin(skin)) throw std::invalid_argument(fmt::format("the rig has no skin '{}'", skin));
  CheckSprites();
}

const RigSkin& Skeleton::Skin() const {
  const RigSkin* named = FindNamed(rig->skins, skin);
  return named ? *named : rig->skins.front();
}

const Pose& Skeleton::CurrentPose() {
  if (!poseIsStale) return pose;
  // The set-up pose comes from the rig and the skin alone, so it is worked out once for them and copied from then on.
  const RigSkin& shownSkin = Skin();
  if (setupRig != rig || setupSkin != &shownSkin) {
    setup.SetUp(*rig, shownSkin);
    setupParents.clear();
    for (const RigBone& bone : rig->bones) setupParents.push_back(bone.parent);
    drawnSlots.clear();
    int part = 0;
    // Slots after a split belong to the next part: 4, kSplit, 5 puts 4 in part 0 and 5 in part 1.
    // No timeline moves a slot's offset, so its matrix is made once here.
    for (const int index : rig->drawOrder) {
      if (index == Rig::kSplit) {
        ++part;
        continue;
      }
      const RigSlot& slot = rig->slots[index];
      drawnSlots.push_back({index, slot.bone, part, slot.additive, slot.offset.Matrix()});
    }
    setupRig = rig;
    setupSkin = &shownSkin;
    segmentsOf = nullptr;
  }
  pose.bones = setup.bones;
  pose.slots = setup.slots;
  if (playing) {
    if (segmentsOf != playing) segments.assign(playing->timelines.size(), {});
    segmentsOf = playing;
    pose.Apply(*playing, PhaseAt(trackTime, playing->length, playingLoops), segments);
  }
  // With 0.15 of 0.2 seconds left, the old pose weighs 0.75. The mix changes the bones, so the
  // matrices have to follow it.
  if (fadeLeft > 0) pose.MixWith(fadingPose, fadeLeft / fadeSeconds);
  pose.ComputeMatrices(setupParents, rig->pixelsPerUnit);
  poseIsStale = false;
  quadsAreStale = true;
  wasSeen = true;
  return pose;
}

}  // namespace tambrel
