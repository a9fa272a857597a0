/*
 * Follows the names that sources mention to the assets of the plan. A checker first gathers the
 * sprite collections and style names from the finished assets, and then goes through the sources
 * one by one, choosing the check by the file's ending. Errors go to the plan through Try, at the
 * level of a source and, in templates and styles, of a single element. It runs before slow assets
 * are made, so atlases, styles and rigs must have been planned with their bytes.
 */
#include "pack/references.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/animation/clip_reader.h"
#include "engine/animation/rig_reader.h"
#include "engine/assets/xml.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_collection.h"

namespace tambrel::pack {
namespace {

constexpr std::string_view kAtlasEnding = ".atlas";
constexpr std::string_view kClipsEnding = ".clips.xml";

// An attribute of a template's element that names an asset.
struct AssetReference {
  std::string_view tag;
  std::string_view attribute;
  // Appended to the attribute's value to give the asset's name, so it must match the ending under
  // which the planner adds it.
  std::string_view ending;
};

// An image whose collection is "icons" needs the asset "icons.atlas". An element may have several
// rows, since the whole table is gone through for it.
constexpr AssetReference kAssetReferences[] = {
    {"use", "template", ".prefab"},         {"skeleton", "rig", Rig::kSuffix},
    {"animator", "clips", kClipsEnding},    {"image", "collection", kAtlasEnding},
    {"sprite", "collection", kAtlasEnding}, {"animatedSprite", "collection", kAtlasEnding}};

// The attribute's value; empty if it is absent or depends on a parameter.
std::string Literal(const XmlElement& element, std::string_view attribute) {
  const std::string value = element.Text(attribute);
  // A value such as "icon_${kind}" is known only when the template is used, so it counts as absent
  // and the checks pass over it.
  return Contains(value, "${") ? "" : value;
}

// Holds what the checks look names up in. The plan is kept by reference and must outlive the
// checker; its assets are read, and its errors are added to.
class ReferenceChecker {
 public:
  explicit ReferenceChecker(Plan& plan) : plan(plan) {
    for (const auto& [name, asset] : plan.assets) {
      if (!name.ends_with(kAtlasEnding)) continue;
      const std::string collection = name.substr(0, name.size() - kAtlasEnding.size());
      // An atlas that cannot be read is noted and left out, and the others are still gathered.
      plan.Try([&] { collections.try_emplace(collection, collection, ReadAtlas(asset.origin, asset.bytes)); });
    }
    // The finished file is read, not the sources, so a style is known whichever source it came
    // from. The plan must hold "styles.xml" by now, since at() throws without it.
    for (const XmlElement& style : ParseXml("styles.xml", plan.assets.at("styles.xml").bytes).children) {
      styles.insert(style.Text("name"));
    }
  }

  void Check(const Source& source) {
    if (source.name.ends_with(".prefab.xml") || source.name.ends_with(".styles.xml")) {
      CheckElement(ParseXml(source.path, source.text));
    } else if (source.name.ends_with(Rig::kSuffix)) {
      CheckRig(source);
    } else if (source.name.ends_with(kClipsEnding)) {
      // Read for the errors that reading raises; the clips themselves are dropped.
      ReadClipFile(source.path, source.text);
    }
  }

 private:
  // The children are visited outside the Try, so a fault in an element does not hide those below
  // it. Within one element the first fault ends its checks.
  void CheckElement(const XmlElement& element) {
    plan.Try([&] {
      CheckAssets(element);
      CheckStyles(element);
      if (element.name == "image" || element.name == "sprite") CheckSprite(element);
    });
    for (const XmlElement& child : element.children) CheckElement(child);
  }

  void CheckAssets(const XmlElement& element) const {
    for (const auto& [tag, attribute, ending] : kAssetReferences) {
      // A row for another element gives an empty name, and so does an absent or parameterised
      // attribute; neither is looked up.
      const std::string name = tag == element.name ? Literal(element, attribute) : "";
      if (!name.empty() && !plan.Has(name + std::string(ending)))
        element.Fail(fmt::format("there is no {} \"{}\"", attribute, name));
    }
  }

  void CheckStyles(const XmlElement& element) const {
    const std::string names = Literal(element, "style");
    for (const std::string_view name : Words(names)) {
      if (!styles.contains(name)) element.Fail(fmt::format("there is no style \"{}\"", name));
    }
  }

  // Where the element names no collection, a style or the template's user may, so any will do.
  void CheckSprite(const XmlElement& element) const {
    // A collection that depends on a parameter also comes back empty here, and so lets any
    // collection do. With a written name, that collection alone must hold the sprite.
    const std::string sprite = Literal(element, "sprite");
    const std::string named = Literal(element, "collection");
    const auto holdsIt = [&](const auto& entry) {
      return (named.empty() || named == entry.first) && entry.second.FindSprite(sprite);
    };
    if (!sprite.empty() && std::ranges::none_of(collections, holdsIt))
      element.Fail(fmt::format("there is no sprite \"{}\"", sprite));
  }

  void CheckRig(const Source& source) {
    const XmlElement root = ParseXml(source.path, source.text);
    // The set starts with the rig's own name, so that a chain leading back to it is noticed.
    const Rig rig = ReadExtending(root, {source.Stem(Rig::kSuffix)});
    if (rig.collection.empty()) return;  // It is only there to be extended.
    const auto collection = collections.find(rig.collection);
    if (collection == collections.end()) root.Fail(fmt::format("there is no collection \"{}\"", rig.collection));
    // A missing sprite is reported as std::invalid_argument, which is passed on through the root
    // element so that the message names the place in the file.
    try {
      rig.CheckSprites(collection->second);
    } catch (const std::invalid_argument& error) {
      root.Fail(error.what());
    }
  }

  // `open` holds the names of this rig and of those that extend it.
  Rig ReadExtending(const XmlElement& root, std::set<std::string> open) {
    // ReadRig asks for the rig that this one extends, which is read the same way, down the whole
    // chain. If a extends b and b extends a, the set grows from {a} to {a, b}, and the second
    // request for a is refused. The set is passed by value, so one chain does not affect another.
    return ReadRig(root, [&](std::string_view extended) -> std::shared_ptr<const Rig> {
      const std::string name(extended);
      const auto asset = plan.assets.find(name + std::string(Rig::kSuffix));
      if (asset == plan.assets.end()) return nullptr;
      if (!open.insert(name).second) root.Fail("the rig extends itself");
      // Rigs that several others extend are read once. The reference stays valid while deeper
      // calls add entries, because a std::map does not move its elements. If reading throws, the
      // entry stays null and the next rig that needs it tries again.
      std::shared_ptr<const Rig>& rig = extendedRigs[name];
      if (!rig)
        rig = std::make_shared<const Rig>(ReadExtending(ParseXml(asset->second.origin, asset->second.bytes), open));
      return rig;
    });
  }

  Plan& plan;
  std::map<std::string, SpriteCollection> collections;
  std::set<std::string, std::less<>> styles;
  std::map<std::string, std::shared_ptr<const Rig>> extendedRigs;
};

}  // namespace

// The checker is built once, before any source is checked, because its tables serve them all.
void CheckReferences(const std::vector<Source>& sources, Plan& plan) {
  ReferenceChecker checker(plan);
  for (const Source& source : sources) plan.Try([&] { checker.Check(source); });
}

}  // namespace tambrel::pack
