/*
 * Builds a Rig from its parsed XML. ReadRig begins with an empty rig or a copy of the one it
 * extends, and RigReader lays the child elements over it in document order, so a name can be used
 * only once it is inherited or declared further up. Bones, slots, skins and animations refer to
 * each other by index and are not removed or reordered, which keeps inherited indices valid. An
 * animation is held twice: as written in `source`, and resolved over its bases.
 */
#include "engine/animation/rig_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/animation/key_reader.h"

namespace tambrel {
namespace {

using Property = RigTimeline::Property;

struct KeyedProperty {
  std::string name;
  Property property;
  KeyValueReader readValue;
};

template <class Item>
int RequireIndex(const std::vector<Item>& items, std::string_view name, std::string_view kind, const XmlElement& user) {
  const int index = IndexOfNamed(items, name);
  if (index == kNoIndex) user.Fail(fmt::format("there is no {} '{}'", kind, name));
  return index;
}

Placement ReadPlacement(const XmlElement& element, const Placement& fallback) {
  return {element.Pair("at", fallback.position), element.Number("rotate", fallback.rotation),
          element.Pair("scale", fallback.scale)};
}

// Adds a timeline in place of any for the same thing.
void Overlay(std::vector<RigTimeline>& timelines, const RigTimeline& added) {
  // Bone 2 and slot 2 share a target number, but no property belongs to both, so the pair tells
  // them apart. `added` must not lie in `timelines`, as erasing moves the elements it would refer
  // to.
  std::erase_if(timelines,
                [&](const RigTimeline& old) { return old.target == added.target && old.property == added.property; });
  timelines.push_back(added);
}

// Builds a rig from its file, on top of what it inherits.
class RigReader {
 public:
  explicit RigReader(Rig& rig) : rig(rig) {}

  void Read(const XmlElement& root) {
    rig.collection = root.Text("sprites", rig.collection);
    rig.spritePrefix = root.Text("prefix", rig.spritePrefix);
    rig.pixelsPerUnit = root.Number("unit", rig.pixelsPerUnit);
    rig.mix = root.Number("mix", rig.mix);
    if (rig.pixelsPerUnit <= 0) root.Fail("the unit must be above 0");
    // Code that falls back to the first skin needs one to exist. A file can still alter it with a
    // skin element named default, since it is not in `declared`.
    if (rig.skins.empty()) rig.skins.emplace_back().name = "default";

    for (const XmlElement& child : root.children) ReadChild(child);
    if (rig.bones.empty()) root.Fail("a rig needs a bone");
    // ReadAnimation resolved each one as things stood then, but its base may have changed since:
    // if walk goes from length 1 to 2, an inherited run based on it with no length of its own does
    // too.
    for (RigAnimation& animation : rig.animations) Resolve(animation);
    // Comes last because it reads the resolved timelines, not the sources.
    rig.MeasureReach();
  }

 private:
  void ReadChild(const XmlElement& element) {
    if (element.name == "bone") return ReadBone(element, kNoIndex);
    if (element.name == "slot") return ReadSlot(element);
    if (element.name == "split") return ReadSplit(element);
    if (element.name == "skin") return ReadSkin(element);
    if (element.name == "animation") return ReadAnimation(element);
    element.Fail(fmt::format("<{}> does not belong in a rig", element.name));
  }

  // The item that the element names: an inherited one, or else a new one at the end.
  template <class Item>
  int Declare(std::vector<Item>& items, const XmlElement& element) {
    const std::string& name = element.Require("name");
    // The element name is part of the key, so a bone and a slot may both be called arm, but two
    // bones in one file may not. Inherited items are not in the set, so naming one changes it.
    if (!declared.emplace(element.name, name).second) {
      element.Fail(fmt::format("there is already a {} '{}'", element.name, name));
    }
    // Adding may move the whole vector, so callers take references only after this, by index.
    if (IndexOfNamed(items, name) == kNoIndex) items.emplace_back().name = name;
    return IndexOfNamed(items, name);
  }

  void ReadBone(const XmlElement& element, int parent) {
    if (element.name != "bone") element.Fail(fmt::format("<{}> does not belong in a bone", element.name));
    element.AllowOnly({"name", "parent", "at", "rotate", "scale"});
    if (const std::string* name = element.Find("parent")) parent = RequireIndex(rig.bones, *name, "bone", element);
    const int index = Declare(rig.bones, element);
    // Only an inherited bone can fail here, as a new one goes to the end. MeasureReach relies on
    // the order: it reads a parent's result while working out the child's.
    if (parent >= index) element.Fail("a bone must come after its parent");

    RigBone& bone = rig.bones[index];
    // An inherited bone named at the top level without `parent` stays where it hangs.
    if (parent != kNoIndex) bone.parent = parent;
    bone.setup = ReadPlacement(element, bone.setup);
    // A child may add a bone and so leave `bone` dangling, which is why the index is handed on.
    for (const XmlElement& child : element.children) ReadBone(child, index);
  }

  void ReadSlot(const XmlElement& element) {
    element.AllowOnly(
        {"name", "bone", "sprite", "at", "rotate", "scale", "color", "blend", "optional", "before", "after"});
    // Asked before Declare, which would add the slot and make it look inherited.
    const bool isNew = !FindNamed(rig.slots, element.Require("name"));
    const int index = Declare(rig.slots, element);
    RigSlot& slot = rig.slots[index];
    if (isNew || element.Find("bone")) {
      slot.bone = RequireIndex(rig.bones, element.Text("bone", slot.name), "bone", element);
    }
    if (isNew || element.Find("sprite")) slot.sprite = InternName(rig.spriteNames, element.Text("sprite", slot.name));
    slot.offset = ReadPlacement(element, slot.offset);
    slot.color = element.HexColor("color", slot.color);
    slot.optional = element.Flag("optional", slot.optional);
    if (const std::string* blend = element.Find("blend")) {
      if (*blend != "add" && *blend != "normal") element.Fail("blend is 'add' or 'normal'");
      slot.additive = *blend == "add";
    }
    if (isNew || element.Find("before") || element.Find("after")) {
      // Taken out first, so that a moved slot stands in the order only once.
      std::erase(rig.drawOrder, index);
      PutInDrawOrder(element, index);
    }
  }

  void ReadSplit(const XmlElement& element) {
    element.AllowOnly({"before", "after"});
    PutInDrawOrder(element, Rig::kSplit);
  }

  void PutInDrawOrder(const XmlElement& element, int entry) {
    const std::string* before = element.Find("before");
    const std::string* neighbour = before ? before : element.Find("after");
    if (!neighbour) return rig.drawOrder.push_back(entry);
    const auto place = std::ranges::find(rig.drawOrder, RequireIndex(rig.slots, *neighbour, "slot", element));
    // Every other slot entered the order when it was declared, so only the slot being placed can
    // be missing.
    if (place == rig.drawOrder.end()) element.Fail("a slot cannot be placed beside itself");
    // The order runs from back to front: with 0, 1, 2, putting 3 after 0 gives 0, 3, 1, 2.
    rig.drawOrder.insert(before ? place : place + 1, entry);
  }

  void ReadSkin(const XmlElement& element) {
    element.AllowOnly({"name", "prefix", "suffix", "color"});
    RigSkin& skin = rig.skins[Declare(rig.skins, element)];
    skin.prefix = element.Text("prefix", skin.prefix);
    skin.suffix = element.Text("suffix", skin.suffix);
    skin.color = element.HexColor("color", skin.color);
    for (const XmlElement& child : element.children) {
      if (child.name != "slot") child.Fail(fmt::format("<{}> does not belong in a skin", child.name));
      child.AllowOnly({"name", "sprite", "color"});
      // Added behind any inherited changes, not in place of them, so a slot can have several.
      RigSkin::Slot& change = skin.slots.emplace_back();
      change.slot = RequireIndex(rig.slots, child.Require("name"), "slot", child);
      if (const std::string* sprite = child.Find("sprite")) change.sprite = InternName(rig.spriteNames, *sprite);
      if (child.Find("color")) change.color = child.HexColor("color", {});
    }
  }

  void ReadAnimation(const XmlElement& element) {
    element.AllowOnly({"name", "base", "length", "mix", "curve", "replace"});
    const int index = Declare(rig.animations, element);
    RigAnimation& animation = rig.animations[index];
    RigAnimation::Source& source = animation.source;
    if (element.Flag("replace", false)) source = {};
    if (const std::string* base = element.Find("base")) {
      source.base = RequireIndex(rig.animations, *base, "animation", element);
    }
    // A loop can arise when an inherited run is based on walk and this file bases walk on run.
    // Inherit would then recurse without end.
    for (int base = source.base; base != kNoIndex; base = rig.animations[base].source.base) {
      if (base == index) element.Fail("the animation is based on itself");
    }
    if (element.Find("mix")) source.mix = element.Number("mix", 0);

    Resolve(animation);
    const float length = ReadLength(element, animation.length);
    // Stored only when written or changed, so that otherwise the length goes on following the
    // base.
    if (length != animation.length || element.Find("length")) source.length = length;
    const Curve curve = ReadCurve(element, Curve::Smooth);
    for (const XmlElement& child : element.children) {
      // Copied first, so that keys written on the same element replace the copied ones of that
      // property.
      if (child.Find("like")) CopyTimelines(child, animation, length);
      ReadTimelines(child, source, length, curve);
    }
  }

  void ReadTimelines(const XmlElement& element, RigAnimation::Source& source, float length, Curve curve) {
    for (const XmlAttribute& attribute : element.attributes) {
      if (attribute.name == "like" || attribute.name == "shift" || attribute.name == "curve") continue;
      const KeyedProperty& keyed = properties[RequireIndex(properties, attribute.name, "key named", element)];
      AddTimeline(element, source, length,
                  {.property = keyed.property, .keys = ReadKeys(element, attribute, length, curve, keyed.readValue)});
    }
  }

  void CopyTimelines(const XmlElement& element, RigAnimation& animation, float length) {
    const std::string& model = element.Require("like");
    // Resolved again to take in the elements read above as well as the bases. The loop walks this
    // list while AddTimeline writes to the source's, so neither disturbs the other.
    Resolve(animation);
    bool found = false;
    for (const RigTimeline& timeline : animation.timelines) {
      if (model != (timeline.IsForSlot() ? rig.slots[timeline.target].name : rig.bones[timeline.target].name)) continue;
      AddTimeline(element, animation.source, length, timeline);
      found = true;
    }
    if (!found) element.Fail(fmt::format("'{}' has no keys so far", model));
  }

  void AddTimeline(const XmlElement& element, RigAnimation::Source& source, float length, RigTimeline timeline) {
    // The property picks the list: on an element named arm, `rotate` goes to the bone arm and
    // `alpha` to the slot arm.
    timeline.target = timeline.IsForSlot() ? RequireIndex(rig.slots, element.name, "slot", element)
                                           : RequireIndex(rig.bones, element.name, "bone", element);
    // From seconds to a share of the animation: 0.25 in a length of 0.5 shifts by 0.5. A length of
    // 0 cannot be divided by.
    if (length > 0) timeline.keys.Shift(element.Number("shift", 0) / length);
    Overlay(source.timelines, timeline);
  }

  // Lays what was written for the animation over what its bases give.
  void Resolve(RigAnimation& animation) const {
    animation.length = 0;
    animation.mix = rig.mix;
    animation.timelines.clear();
    Inherit(animation, animation.source);
  }

  void Inherit(RigAnimation& animation, const RigAnimation::Source& source) const {
    // The farthest base goes first, so each nearer animation overrides it.
    if (source.base != kNoIndex) Inherit(animation, rig.animations[source.base].source);
    animation.length = source.length.value_or(animation.length);
    animation.mix = source.mix.value_or(animation.mix);
    for (const RigTimeline& timeline : source.timelines) Overlay(animation.timelines, timeline);
  }

  Rig& rig;
  std::set<std::pair<std::string, std::string>> declared;
  // Must stay below `rig`, as members are initialized in order of declaration and the sprite
  // reader is made from `rig.spriteNames`.
  const std::vector<KeyedProperty> properties = {
      {"rotate", Property::Rotate, KeyValues::Number}, {"x", Property::X, KeyValues::Number},
      {"y", Property::Y, KeyValues::Number},           {"move", Property::Move, KeyValues::Pair},
      {"scale", Property::Scale, KeyValues::Scale},    {"scaleX", Property::ScaleX, KeyValues::Number},
      {"scaleY", Property::ScaleY, KeyValues::Number}, {"sprite", Property::Sprite, KeyValues::Names(rig.spriteNames)},
      {"color", Property::Color, KeyValues::HexColor}, {"alpha", Property::Alpha, KeyValues::Number},
  };
};

}  // namespace

Rig ReadRig(const XmlElement& root, const RigFinder& findRig) {
  if (root.name != "rig") root.Fail("the outermost element must be <rig>");
  root.AllowOnly({"extends", "sprites", "prefix", "unit", "mix"});
  Rig rig;
  if (const std::string* name = root.Find("extends")) {
    const auto extended = findRig(*name);
    if (!extended) root.Fail(fmt::format("there is no rig '{}'", *name));
    rig = *extended;
  }
  RigReader(rig).Read(root);
  return rig;
}

}  // namespace tambrel
