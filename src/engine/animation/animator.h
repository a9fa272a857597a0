#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

struct Clip;
struct ClipSet;

// Plays keyframe clips on the nodes under it, by name or as states with triggers and parameters, and raises their
// events. Disabling it pauses it; hiding its node ends the clip, and showing it plays the start clip afresh.
// An unknown name does nothing and is reported as missing. See docs/content/animation.md.
class Animator final : public Component {
  COMPONENT(Animator, Component);

 public:
  Animator();
  ~Animator() override;

  // Takes the clip's first pose at once; events come only as time advances. A clip that is already looping goes on
  // undisturbed. Asked while the node is hidden, the clip waits and plays in place of the start clip.
  void Play(std::string_view clipName);
  // The start clip, or else the first.
  void Play();
  // Leaves the nodes as they stand.
  void Stop();
  // Forgets triggers and parameters and begins again as if just shown.
  void Reset();
  // Stops and poses the nodes at that moment of a clip, raising no events.
  void Sample(std::string_view clipName, float seconds);
  // Moves on by hand. A handler that hides, stops or restarts the animator drops the rest of the step.
  void Advance(float seconds);

  // A trigger waits until a clip can take it; while the node is hidden it is ignored.
  void SetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }

  bool HasClip(std::string_view clipName) const;
  float ClipLength(std::string_view clipName) const;
  // The clip that is playing or was last played; empty for none.
  std::string_view CurrentClip() const;
  bool IsPlaying() const { return playing; }

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  bool ReadElement(const XmlElement& element) override;
  void CheckContent() override;

  float speed = 1;
  bool realTime = false;

 private:
  // What exists once the clips have been bound to the nodes.
  struct Machine;

  Machine& GetMachine();
  const Clip* FindClip(std::string_view clipName) const;
  const Clip* StartClip() const;
  void Enter(const Clip& clip);
  void TakeTransition();
  bool RaiseEventsUpTo(double seconds);
  bool PoseAt(float seconds);

  std::shared_ptr<const ClipSet> clips;
  std::string start;

  // The clips written inside the template, until it has been read to its end.
  std::unique_ptr<XmlElement> inlineClips;
  std::unique_ptr<Machine> machine;
  const Clip* current = nullptr;
  float time = 0;
  size_t nextEvent = 0;
  bool playing = false;
  // Rises whenever a clip starts or stops, which is how a step learns that a handler has taken over.
  uint32_t run = 0;
};

}  // namespace tambrel
