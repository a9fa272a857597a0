#pragma once

#include <vector>

#include "engine/animation/animated_field.h"
#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace tambrel {

// The nodes, fields and operations that a set of clips names, as found under one animator.
class ClipBinding {
 public:
  // Throws ContentError, with the clip's file and line, for one that is not there. The set must outlive the binding.
  ClipBinding(const ClipSet& set, Node& root);

  void Write(const ClipTimeline& timeline, float phase);
  void Raise(const ClipEvent& event) const;

 private:
  struct Target {
    Ref<Node> node;
    AnimatedField field;
    // For `move`: the offset last applied, and where that left the node.
    Vec2 offset{0};
    Vec2 movedTo{0};
  };

  Target BindTarget(const ClipTarget& target, Node& root) const;
  Component& BindCall(const ClipCall& call, Node& root) const;
  Node& FindNode(const std::string& path, Node& root, int line) const;
  [[noreturn]] void Fail(int line, std::string_view problem) const;
  static void Move(Target& target, Vec2 offset);

  const ClipSet& set;
  std::vector<Target> targets;
  std::vector<Ref<Component>> callees;
};

}  // namespace tambrel
