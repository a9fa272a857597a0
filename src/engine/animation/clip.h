#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/animation/named.h"

namespace tambrel {

// Something that clips write: a property of a node, or a field of one of its components.
struct ClipTarget {
  enum class Property {
    X,
    Y,
    Z,
    At,
    Move,
    Rotate,
    RotateX,
    RotateY,
    Scale,
    ScaleX,
    ScaleY,
    Active,
    NumberField,
    ColorField,
    TextField,
  };

  std::string node;  // Names joined by '/'; empty for the animator's own node.
  std::string attribute;
  Property property = Property::X;
  int line = 0;
};

struct ClipTimeline {
  int target = 0;  // In ClipSet::targets.
  Keys keys;
};

// An operation that clips call.
struct ClipCall {
  std::string node;  // Empty: the animator's node, or else its nearest ancestor that answers.
  std::string operation;
  std::string argument;
  int line = 0;
};

struct ClipEvent {
  float time = 0;
  int call = 0;  // In ClipSet::calls.
};

struct ClipCondition {
  int parameter = 0;  // In ClipSet::parameters.
  int value = 0;
};

// Keys and events over time, and the ways into and out of them as a state.
struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTimeline> timelines;
  std::vector<ClipEvent> events;  // By time.

  int trigger = kNoIndex;  // In ClipSet::triggers.
  std::vector<ClipCondition> conditions;
  std::vector<int> from;  // The clips that the trigger and conditions may leave; empty for any.
  int next = kNoIndex;
};

// The clips of an animator, shared by all its copies. See docs/content/animation.md.
struct ClipSet {
  static constexpr std::string_view kSuffix = ".clips.xml";

  // Null when there is no such file; throws ContentError for a broken one.
  static std::shared_ptr<const ClipSet> Load(std::string_view name);

  std::string file;
  std::vector<Clip> clips;
  int start = kNoIndex;
  std::vector<ClipTarget> targets;
  std::vector<ClipCall> calls;
  std::vector<std::string> texts;  // The keys of a text field are indexes into these.
  std::vector<std::string> triggers;
  std::vector<std::string> parameters;
};

// Templates name a clip file by its path.
bool ParseField(std::string_view name, std::shared_ptr<const ClipSet>& clips);

}  // namespace tambrel
