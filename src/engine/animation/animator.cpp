/*
 * Runs one current clip at a time: requests choose it, Enter starts it, and Advance moves it on by
 * raising due events and posing the nodes. Writing a pose or raising an event can run foreign code
 * that calls back into the animator, so each step remembers `run` and gives up when it has
 * changed. While `playing` is true, `current` is set. The Machine ties the shared clip set to this
 * animator's nodes and holds its triggers and parameters.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/clip.h"
#include "engine/animation/clip_binding.h"
#include "engine/animation/clip_reader.h"
#include "engine/base/fault.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

// Bounds the work that one step can ask of a short loop.
constexpr float kLongestStep = 600;

int IndexOrReport(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  ReportMissing(kind, name);
  return kNoIndex;
}

}  // namespace

struct Animator::Machine {
  Machine(const ClipSet& set, Node& root)
      : set(set),
        binding(set, root),
        triggers(set.triggers.size()),
        parameters(set.parameters.size()),
        spent(set.clips.size()) {}

  // Parameters keep their values, so a condition that still holds can start its clip again
  // afterwards.
  void ForgetRequests() {
    std::fill(triggers.begin(), triggers.end(), false);
    std::fill(spent.begin(), spent.end(), false);
  }

  // The first clip that is asked for and may follow the current one. Its request is used up.
  const Clip* TakeRequest(const Clip* current) {
    const auto holds = [&](const ClipCondition& condition) {
      return parameters[condition.parameter] == condition.value;
    };
    const auto isCurrent = [&](int index) { return &set.clips[index] == current; };
    const Clip* taken = nullptr;
    // The loop runs to the end even once a clip is taken, because later clips whose conditions are
    // false must still have `spent` cleared.
    for (size_t i = 0; i < set.clips.size(); ++i) {
      const Clip& clip = set.clips[i];
      if (!std::ranges::all_of(clip.conditions, holds)) {
        spent[i] = false;
        continue;
      }
      // A clip with a trigger needs it set as well as its conditions true. One with neither
      // trigger nor conditions is never asked for here.
      const bool asked = clip.trigger == kNoIndex ? !clip.conditions.empty() && !spent[i] : triggers[clip.trigger];
      // A request barred by `from` stays pending, and is taken once a clip that it may follow is
      // current.
      if (taken || !asked || !(clip.from.empty() || std::ranges::any_of(clip.from, isCurrent))) continue;
      if (clip.trigger != kNoIndex) triggers[clip.trigger] = false;
      spent[i] = true;
      taken = &clip;
    }
    return taken;
  }

  const ClipSet& set;
  ClipBinding binding;
  std::vector<bool> triggers;
  std::vector<int> parameters;
  // Conditions start their clip once, and again only after they have been false.
  std::vector<bool> spent;
};

DEFINE_COMPONENT(Animator, "animator") { FIELDS(clips, start, speed, realTime); }

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(std::string_view clipName) {
  const Clip* clip = FindClip(clipName);
  if (clip && !(playing && clip == current && clip->loop)) Enter(*clip);
}

void Animator::Play() {
  if (const Clip* clip = StartClip()) return Play(clip->name);
  if (clips && !clips->clips.empty()) Play(clips->clips.front().name);
}

void Animator::Stop() {
  playing = false;
  ++run;
}

void Animator::Reset() {
  Stop();
  current = nullptr;
  GetMachine().ForgetRequests();
  std::ranges::fill(machine->parameters, 0);
  if (IsActiveAndEnabled()) OnEnable();
}

void Animator::Sample(std::string_view clipName, float seconds) {
  const Clip* clip = FindClip(clipName);
  if (!clip) return;
  Stop();
  current = clip;
  PoseAt(clip->loop ? PhaseAt(seconds, clip->length, true) * clip->length : seconds);
}

void Animator::Advance(float seconds) {
  TakeTransition();
  // A negative step counts as 0, so a negative speed holds the clip still and does not run it
  // backwards.
  double until = time + static_cast<double>(seconds > 0 ? std::min(seconds, kLongestStep) : 0);
  while (playing && RaiseEventsUpTo(until)) {
    const Clip& clip = *current;
    if (until < clip.length) {
      PoseAt(static_cast<float>(until));
      return;
    }
    // For a loop of length 1 at 0.75, a step of 1.5 gives 2.25: the remaining events are raised,
    // two lengths come off in turn, and the pose ends at 0.25.
    until -= clip.length;
    if (!clip.loop && !PoseAt(clip.length)) return;
    playing = clip.loop || clip.next != kNoIndex;
    if (!playing) return;
    // Set directly and not through Enter, which would pose at 0 and raise `run`; the time left
    // over is spent in the next clip.
    if (!clip.loop) current = &clips->clips[clip.next];
    time = 0;
    nextEvent = 0;
  }
}

void Animator::SetTrigger(std::string_view name) {
  const int index = IndexOrReport(GetMachine().set.triggers, name, "animator trigger");
  if (index == kNoIndex || !IsActiveInHierarchy()) return;
  machine->triggers[index] = true;
  if (IsActiveAndEnabled()) TakeTransition();
}

void Animator::SetInteger(std::string_view name, int value) {
  const int index = IndexOrReport(GetMachine().set.parameters, name, "animator parameter");
  if (index == kNoIndex) return;
  machine->parameters[index] = value;
  // Taken at once, so that setting 1, 0 and 1 in a row clears `spent` in between and can start the
  // clip again.
  if (IsActiveAndEnabled()) TakeTransition();
}

bool Animator::HasClip(std::string_view clipName) const { return clips && FindNamed(clips->clips, clipName); }

float Animator::ClipLength(std::string_view clipName) const {
  const Clip* clip = FindClip(clipName);
  return clip ? clip->length : 0;
}

std::string_view Animator::CurrentClip() const { return current ? std::string_view(current->name) : ""; }

void Animator::OnEnable() {
  if (const Clip* clip = current ? nullptr : StartClip()) Enter(*clip);
  // The first pose may have hidden or disabled this animator, hence the fresh check.
  if (IsActiveAndEnabled()) TakeTransition();
}

void Animator::OnDisable() {
  ++run;
  // Where the node is still active, only the component was disabled: clip and time stay, so that
  // enabling it resumes there.
  if (IsActiveInHierarchy()) return;
  playing = false;
  current = nullptr;
  if (machine) machine->ForgetRequests();
}

void Animator::Animate() { Advance(speed * (realTime ? Time::RealDelta() : Time::Delta())); }

bool Animator::ReadElement(const XmlElement& element) {
  if (element.name != "clip") return false;
  if (!inlineClips) inlineClips = std::make_unique<XmlElement>();
  inlineClips->file = element.file;
  inlineClips->children.push_back(element);
  return true;
}

void Animator::CheckContent() {
  if (const auto written = std::move(inlineClips)) {
    if (clips) throw std::invalid_argument("an animator takes its clips from a file or from its element, not both");
    clips = std::make_shared<const ClipSet>(ReadClips(*written));
  }
  if (!clips) throw std::invalid_argument("an animator needs clips");
  if (!start.empty() && !HasClip(start)) throw std::invalid_argument(fmt::format("there is no clip '{}'", start));
  // Binding now makes a clip that names an unknown node, field or operation throw during this
  // check and not when it first plays.
  GetMachine();
}

Animator::Machine& Animator::GetMachine() {
  if (!clips) clips = std::make_shared<const ClipSet>();
  // The machine keeps a reference to the set, so `clips` must not be replaced once it exists.
  if (!machine) machine = std::make_unique<Machine>(*clips, GetNode());
  return *machine;
}

const Clip* Animator::FindClip(std::string_view clipName) const {
  const Clip* clip = clips ? FindNamed(clips->clips, clipName) : nullptr;
  if (!clip) ReportMissing("clip", clipName);
  return clip;
}

const Clip* Animator::StartClip() const {
  if (!start.empty()) return FindClip(start);
  return clips && clips->start != kNoIndex ? &clips->clips[clips->start] : nullptr;
}

void Animator::Enter(const Clip& clip) {
  ++run;
  current = &clip;
  nextEvent = 0;
  playing = true;
  // The state is complete before the pose, since the writes can run hooks that stop or replace
  // this clip. Events at 0 wait for Advance.
  PoseAt(0);
}

void Animator::TakeTransition() {
  if (const Clip* clip = GetMachine().TakeRequest(current)) Enter(*clip);
}

// Each handler sees the pose of its own moment. False when one of them has taken over.
bool Animator::RaiseEventsUpTo(double seconds) {
  const uint32_t thisRun = run;
  while (nextEvent < current->events.size() && current->events[nextEvent].time <= seconds) {
    // The index moves on before the handler runs, so an Advance called from inside it does not
    // raise the same event again.
    const ClipEvent& event = current->events[nextEvent++];
    PoseAt(event.time);
    machine->binding.Raise(event);
    if (run != thisRun) return false;
  }
  return true;
}

// False when the hooks of a node that it showed or hid have taken over.
bool Animator::PoseAt(float seconds) {
  const uint32_t thisRun = run;
  const float phase = PhaseAt(seconds, current->length, false);
  // Set before the writes, because a hook may enter another clip, and the time that this sets must
  // stand.
  time = seconds;
  for (const ClipTimeline& timeline : current->timelines) {
    GetMachine().binding.Write(timeline, phase);
    if (run != thisRun) return false;
  }
  return true;
}

}  // namespace tambrel
