/*
 * Builds a ClipSet from XML in three passes over the same children: the clips with their events
 * and timelines, then the links between clips, then a check that no clip starts an endless run
 * that takes no time. The passes share one `set`, whose lists of targets, calls, texts, triggers
 * and parameters grow as names are met, and clips refer to those entries by index. A problem is
 * reported through the element it was found in, and ends the reading.
 */
#include "engine/animation/clip_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/animation/key_reader.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

using Property = ClipTarget::Property;

// A shorter loop would raise its events without bound in one frame.
constexpr float kShortestLoop = 0.001f;

// Names must match exactly. "rotatex" is not found here, so PropertyOf goes on to judge it as a
// field and makes it a NumberField.
constexpr std::pair<std::string_view, Property> kNodeProperties[] = {
    {"x", Property::X},
    {"y", Property::Y},
    {"z", Property::Z},
    {"at", Property::At},
    {"move", Property::Move},
    {"rotate", Property::Rotate},
    {"rotateX", Property::RotateX},
    {"rotateY", Property::RotateY},
    {"scale", Property::Scale},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"active", Property::Active},
};

// The name tells how a field's keys are spelled, since "000000" could be a number or a colour.
Property PropertyOf(std::string_view attribute) {
  for (const auto& [name, property] : kNodeProperties) {
    if (name == attribute) return property;
  }
  // Only the part after the last dot counts, in lower case: "image.fillColor" is judged as
  // "fillcolor" and is a ColorField, but "color.size" is judged as "size" and is a NumberField.
  const std::string field = ToLower(Split(attribute, '.').back());
  if (Contains(field, "color")) return Property::ColorField;
  return field == "sprite" || field == "spritename" ? Property::TextField : Property::NumberField;
}

// Builds a set of clips from their elements.
class ClipReader {
 public:
  ClipSet Read(const XmlElement& parent) {
    set.file = parent.file;
    for (const XmlElement& child : parent.children) set.clips.push_back(ReadClip(child));
    // ReadClip adds one clip per child or fails, so child i and clip i belong together. Links wait
    // for this second pass because `next` and `from` may name clips that stand further down.
    for (size_t i = 0; i < set.clips.size(); ++i) ReadTransitions(parent.children[i], set.clips[i]);
    // Follows `next`, so it has to wait until the links of all clips are set.
    for (size_t i = 0; i < set.clips.size(); ++i) CheckTakesTime(parent.children[i], static_cast<int>(i));
    if (const std::string* start = parent.Find("start")) set.start = RequireClip(*start, parent);
    // A member is not moved on return by itself. This empties the reader, so one reader serves for
    // one Read.
    return std::move(set);
  }

 private:
  int RequireClip(std::string_view name, const XmlElement& user) const {
    const int index = IndexOfNamed(set.clips, name);
    if (index == kNoIndex) user.Fail(fmt::format("there is no clip '{}'", name));
    return index;
  }

  Clip ReadClip(const XmlElement& element) {
    if (element.name != "clip") element.Fail(fmt::format("<{}> stands where a <clip> should", element.name));
    element.AllowOnly({"name", "length", "loop", "curve", "base", "reverse", "next", "trigger", "when", "from"});
    Clip clip;
    clip.name = element.Require("name");
    // References go by name and find the first match, so a second clip of the same name could
    // never be reached.
    if (FindNamed(set.clips, clip.name)) element.Fail(fmt::format("there is already a clip '{}'", clip.name));
    clip.loop = element.Flag("loop", false);
    // The clip being read is not in the set yet, so a base must stand earlier in the file and a
    // clip cannot be its own base. Only length and timelines are taken over; events, `loop` and
    // links are not.
    if (const std::string* baseName = element.Find("base")) {
      const Clip& base = set.clips[RequireClip(*baseName, element)];
      clip.length = base.length;
      clip.timelines = base.timelines;
    }
    // Done before the children are read, so only inherited keys are turned round and the clip's
    // own run as written. Reverse is a toggle: reversing a clip whose base was itself reversed
    // plays forward again.
    if (element.Flag("reverse", false)) {
      for (ClipTimeline& timeline : clip.timelines) timeline.keys.Reverse();
    }
    // Must come before the children, whose times are divided by it. Inherited keys are kept as
    // phases, so a new length stretches them: at phase 0.5, a key of a 2 second base falls at 2
    // seconds in a clip of 4.
    clip.length = ReadLength(element, clip.length);

    const Curve curve = ReadCurve(element, Curve::Smooth);
    for (const XmlElement& child : element.children) {
      child.name == "event" ? ReadEvent(child, clip) : ReadTimelines(child, clip, curve);
    }
    return clip;
  }

  void ReadEvent(const XmlElement& element, Clip& clip) {
    element.AllowOnly({"at", "call", "node", "value"});
    // An event without `at` falls at the end of the clip.
    const float time = element.Number("at", clip.length);
    if (time < 0 || time > clip.length) element.Fail(fmt::format("{} is outside the length of {}", time, clip.length));
    // Keeps events sorted by time, and those of equal time in the order they are written.
    const auto place = std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time);
    // The number of calls so far is the index that the call added next will get, so these two
    // steps must stay in this order.
    clip.events.insert(place, {time, static_cast<int>(set.calls.size())});
    set.calls.push_back({element.Text("node"), element.Require("call"), element.Text("value"), element.line});
  }

  void ReadTimelines(const XmlElement& element, Clip& clip, Curve curve) {
    // Any element that is not an event, <key> or <self> is taken as a node of that name. <key>
    // gives the node as an attribute, for paths that cannot be an element's name.
    const std::string node = element.name == "key"    ? element.Require("node")
                             : element.name == "self" ? ""
                                                      : element.name;
    for (const XmlAttribute& attribute : element.attributes) {
      if (attribute.name == "node" || attribute.name == "curve" || attribute.name == "shift") continue;
      const int target = TargetIndex(node, attribute.name, element.line);
      Keys keys = ReadKeys(element, attribute, clip.length, curve, ValueReader(set.targets[target].property));
      // `shift` is in the same unit as the length and becomes a phase: 0.5 in a clip of length 2
      // shifts by 0.25. Without a length there is nothing to divide by, and no shift.
      if (clip.length > 0) keys.Shift(element.Number("shift", 0) / clip.length);
      // A clip has at most one timeline per target, and the latest wins. This is how a clip's own
      // keys replace those from its base.
      std::erase_if(clip.timelines, [&](const ClipTimeline& old) { return old.target == target; });
      clip.timelines.push_back({target, std::move(keys)});
    }
  }

  // Targets are shared by all clips of the set, so the same node and attribute give the same index
  // everywhere; replacing timelines relies on that. The line kept is that of the first mention.
  int TargetIndex(const std::string& node, const std::string& attribute, int line) {
    const auto isIt = [&](const ClipTarget& target) { return target.node == node && target.attribute == attribute; };
    const auto index = std::ranges::find_if(set.targets, isIt) - set.targets.begin();
    if (index == std::ssize(set.targets)) set.targets.push_back({node, attribute, PropertyOf(attribute), line});
    return static_cast<int>(index);
  }

  KeyValueReader ValueReader(Property property) {
    switch (property) {
      case Property::At:
      case Property::Move: return KeyValues::Pair;
      case Property::Scale: return KeyValues::Scale;
      case Property::NumberField: return KeyValues::Numbers;
      case Property::ColorField: return KeyValues::HexColor;
      // This reader adds to the set's own texts through a reference, so it must not be kept longer
      // than the set.
      case Property::TextField: return KeyValues::Names(set.texts);
      default: return KeyValues::Number;
    }
  }

  void ReadTransitions(const XmlElement& element, Clip& clip) {
    if (const std::string* next = element.Find("next")) clip.next = RequireClip(*next, element);
    if (clip.loop && clip.next != kNoIndex) element.Fail("a clip that loops has no next");
    if (const std::string* trigger = element.Find("trigger")) clip.trigger = InternName(set.triggers, *trigger);
    const std::string from = element.Text("from");
    for (const std::string_view name : Words(from)) clip.from.push_back(RequireClip(name, element));
    const std::string when = element.Text("when");
    for (const std::string_view condition : Words(when)) {
      const auto sides = Split(condition, '=');
      const auto value = ParseNumber<int>(sides.back());
      // "speed=2" gives two sides and the value 2. A lone "2" parses as a number too, so the count
      // of sides must be checked as well; it also turns away "a=b=2".
      if (sides.size() != 2 || !value) element.Fail(fmt::format("'{}' is not parameter=integer", condition));
      clip.conditions.push_back({InternName(set.parameters, sides.front()), *value});
    }
  }

  // Walks from one clip along `next` until one takes time or ends the chain. If as many steps as
  // there are clips go by without that, the walk must be in a ring. Two empty clips that name each
  // other use up both steps and fail; a short loop stays on itself until the steps run out.
  void CheckTakesTime(const XmlElement& element, int first) const {
    int index = first;
    for (size_t step = 0; step < set.clips.size(); ++step) {
      const Clip& clip = set.clips[index];
      if (clip.length >= kShortestLoop || (!clip.loop && clip.next == kNoIndex)) return;
      if (!clip.loop) index = clip.next;
    }
    element.Fail("the clip repeats without taking any time");
  }

  ClipSet set;
};

}  // namespace

ClipSet ReadClipFile(std::string_view file, std::string_view text) {
  const XmlElement root = ParseXml(file, text);
  if (root.name != "clips") root.Fail("the outermost element must be <clips>");
  root.AllowOnly({"start"});
  return ReadClips(root);
}

// Checks neither the name nor the attributes of the parent, so clips can also stand inside an
// element of another kind.
ClipSet ReadClips(const XmlElement& parent) { return ClipReader().Read(parent); }

}  // namespace tambrel
