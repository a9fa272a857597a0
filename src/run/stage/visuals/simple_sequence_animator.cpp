/*
 * Keeps one node active at a time and moves on when endTime has passed, with each change of frame
 * going through BeginFrame.
 */
#include "run/stage/visuals/simple_sequence_animator.h"

#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(SimpleSequenceAnimator) { FIELDS(objs, fps, isReset); }

void SimpleSequenceAnimator::Update() {
  if (objs.empty() || fps <= 0) return;
  // lastFps begins at 0, so the first update with a positive fps also starts at node 0.
  if (fps != lastFps || isReset) {
    lastFps = fps;
    isReset = false;
    BeginFrame(0);
  } else if (Time::Now() > endTime) {
    // Wraps round: with 3 nodes, 2 is followed by 0.
    BeginFrame((sequenceIndex + 1) % objs.size());
  }
}

void SimpleSequenceAnimator::BeginFrame(size_t index) {
  sequenceIndex = index;
  endTime = Time::Now() + 1.0f / static_cast<float>(fps);
  SetSequence(index);
}

void SimpleSequenceAnimator::SetSequence(size_t index) {
  for (size_t i = 0; i < objs.size(); ++i) objs[i]->SetActive(i == index);
}

}  // namespace tambrel
