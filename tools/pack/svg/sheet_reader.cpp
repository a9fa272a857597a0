/*
 * Turns one SVG file, with all that it includes, into a Sheet. Reading goes in a fixed order:
 * includes and palettes are resolved first, the file's own elements are added over them, and the
 * root's settings are laid on every sprite gathered so far. An include runs the same reading on
 * the other file with a copy of the scope, then renames the result and hands it back to be
 * absorbed. Parsed files stay in the reader, because sheets keep pointers to their elements.
 */
#include "pack/svg/sheet_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

constexpr const char* kCommonPalette = "content/palette.svg";
constexpr std::string_view kSettingNames[] = {"data-also", "data-quality", "data-scale", "data-slice", "data-units",
                                              // Of movies.
                                              "data-hop", "data-keys", "data-seconds", "data-sound"};

// Runs `read`, and blames the element for a bad value.
void At(const XmlElement& element, const std::function<void()>& read) {
  try {
    read();
  } catch (const BadValue& error) {
    element.Fail(error.what());
  }
}

Settings ReadSettings(const XmlElement& element, const Variables& variables) {
  Settings settings;
  for (const auto& [name, value] : element.attributes) {
    if (!name.starts_with("data-")) continue;
    if (std::ranges::count(kSettingNames, name) == 0) element.Fail("there is no setting " + name);
    settings.emplace(name, variables.Expand(value));
  }
  return settings;
}

SpriteClip ReadClip(const XmlElement& element, const Variables& variables) {
  element.AllowOnly({"name", "fps", "loop", "frames"});
  SpriteClip clip;
  clip.name = variables.Expand(element.Require("name"));
  clip.fps = element.Number("fps", clip.fps);
  clip.loop = element.Flag("loop", clip.loop);
  const std::string frames = variables.Expand(element.Require("frames"));
  for (const std::string_view frame : Words(frames)) clip.frames.emplace_back(frame);
  if (clip.frames.empty() || clip.fps <= 0) element.Fail("a <clip> needs frames, and an fps above 0");
  return clip;
}

SheetPages ReadPages(const XmlElement& element, const Variables& variables) {
  element.AllowOnly({"name", "sprites"});
  SheetPages pages{.name = variables.Expand(element.Require("name")), .element = &element};
  const std::string sprites = variables.Expand(element.Require("sprites"));
  for (const std::string_view sprite : Words(sprites)) pages.sprites.emplace_back(sprite);
  if (pages.name.empty() || pages.sprites.empty()) element.Fail("<pages> needs a name and sprites");
  return pages;
}

// Adds the file's own elements to a sheet that already holds what the file includes.
class OwnElements {
 public:
  OwnElements(const XmlElement& root, const Variables& variables, const std::vector<Tint>& tints, Sheet& sheet)
      : root(root), variables(variables), writer(variables, tints), sheet(sheet) {}

  void AddChildren(const XmlElement& parent) {
    for (const XmlElement& element : parent.children) At(element, [&] { Add(element, parent); });
  }

 private:
  void Add(const XmlElement& element, const XmlElement& parent) {
    const std::string& kind = element.name;
    if (kind == "palette" || kind == "include" || kind == "title" || kind == "desc") return;
    // What stands in defs is added like the root's children, but with another parent, so a symbol
    // there becomes a definition and no sprite.
    if (kind == "defs") return AddChildren(element);
    if (kind == "style") return sheet.styles.push_back(writer.Element(element));
    if (kind == "clip") return sheet.clips.push_back({ReadClip(element, variables), &element});
    if (kind == "pages") return sheet.pages.push_back(ReadPages(element, variables));

    const std::string id = variables.Expand(element.Require("id"));
    sheet.Define(id, writer.Element(element), element);
    if (kind == "symbol" && &parent == &root) AddSprite(element, id);
  }

  void AddSprite(const XmlElement& symbol, const std::string& id) {
    // Define has just put this symbol in place of any included one, so the included sprite goes
    // too; otherwise two sprites would share the id.
    std::erase_if(sheet.sprites, [&](const SheetSprite& replaced) { return replaced.id == id; });
    sheet.sprites.push_back({id,
                             variables.Expand(symbol.Require("viewBox")),
                             ReadSettings(symbol, variables),
                             {},
                             writer.OpeningGroup(root),
                             &symbol});
  }

  const XmlElement& root;
  const Variables& variables;
  MarkupWriter writer;
  Sheet& sheet;
};

}  // namespace

// Overwrites any value and marks the name, so that palettes read later in this scope, or in scopes
// copied from it, leave it alone.
void SheetReader::Scope::Fix(const std::string& name, std::string value) {
  variables.values[name] = std::move(value);
  fixed.insert(name);
}

SheetReader::SheetReader(const Sources& sources) {
  // The sources are kept by pointer and must outlive the reader.
  for (const Source* source : sources) sourceOfPath.emplace(source->path, source);
  if (const auto palette = sourceOfPath.find(kCommonPalette); palette != sourceOfPath.end()) {
    Scope scope;
    ReadFile(*palette->second, scope);
    // Only the values are kept, not the marks in `fixed`, so a file's own palette can override the
    // common one.
    commonPalette = scope.variables;
  }
}

Sheet SheetReader::Read(const Source& source) {
  Scope scope{commonPalette};
  return ReadFile(source, scope);
}

Sheet SheetReader::ReadFile(const Source& source, Scope& scope) {
  // Each file is parsed once. Entries of a std::map do not move, so element pointers in earlier
  // sheets stay valid when more files are parsed.
  if (!parsed.contains(&source)) parsed.emplace(&source, ParseXml(source.path, source.text));
  const XmlElement& root = parsed.at(&source);
  if (root.name != "svg") root.Fail("the root must be <svg>");
  scope.openFiles.push_back(&source);

  Sheet sheet;
  ReadIncludes(root, scope, sheet);
  OwnElements(root, scope.variables, scope.tints, sheet).AddChildren(root);
  At(root, [&] {
    for (const auto& [name, value] : ReadSettings(root, scope.variables)) {
      // This overwrites what an included file's root has set: with data-scale 2 there and 1 here
      // the sheet setting is 1. A symbol's own setting still wins when it is looked up.
      for (SheetSprite& sprite : sheet.sprites) sprite.sheetSettings[name] = value;
    }
  });
  return sheet;
}

void SheetReader::ReadIncludes(const XmlElement& parent, Scope& scope, Sheet& sheet) {
  for (const XmlElement& element : parent.children) {
    At(element, [&] {
      if (element.name == "defs") ReadIncludes(element, scope, sheet);
      // An include inside defs brings definitions and styles, but no sprites, clips or pages.
      if (element.name == "include") sheet.Absorb(Include(element, scope), parent.name == "svg");
      if (element.name != "palette") return;
      for (const auto& [name, value] : element.attributes) {
        // The first palette to set a name wins. Its value is expanded with what is known so far,
        // so it can use names from palettes and includes above it.
        if (!scope.fixed.contains(name)) scope.Fix(name, scope.variables.Expand(value));
      }
    });
  }
}

Sheet SheetReader::Include(const XmlElement& include, Scope& scope) {
  const auto attribute = [&](const char* name) { return scope.variables.Expand(include.Text(name)); };
  const Source& source = FindIncluded(include, attribute("href"));
  if (std::ranges::count(scope.openFiles, &source) > 0) include.Fail(source.path + " includes itself");

  // A copy, so that the marks, tints and open files of this include do not reach its siblings. The
  // same file may thus be included twice side by side.
  Scope inner = scope;
  std::vector<std::string> given;
  for (const auto& [name, value] : include.attributes) {
    if (name == "href" || name == "prefix" || name == "suffix" || name == "tint") continue;
    // Expanded in the outer scope but fixed in the inner one, which puts it above the included
    // file's own palette.
    inner.Fix(name, scope.variables.Expand(value));
    given.push_back(name);
  }
  if (const std::string tint = attribute("tint"); !tint.empty()) {
    const std::vector<std::string_view> words = Words(tint);
    if (words.size() != 2) include.Fail("a tint is written \"COLOUR PERCENT\"");
    inner.tints.insert(inner.tints.begin(), Tint::Read(words[0], words[1], scope.variables));
  }

  Sheet sheet = ReadFile(source, inner);
  sheet.Rename(attribute("prefix"), attribute("suffix"));
  // The included palette fills gaps in this file's. What was meant for the one include does not.
  for (const std::string& name : given) inner.variables.values.erase(name);
  // merge takes over only the names that are lacking here, so a value this file already has stays.
  // Names gained this way are not fixed, and a later palette here can still change them.
  scope.variables.values.merge(inner.variables.values);
  return sheet;
}

const Source& SheetReader::FindIncluded(const XmlElement& include, const std::string& href) const {
  // From content/ui/a.svg, both ../b.svg and /b.svg lead to content/b.svg. The dots must be
  // resolved, as the path is looked up as text.
  const Path path = href.starts_with('/') ? Path("content" + href) : Path(include.file).parent_path() / href;
  const auto found = sourceOfPath.find(path.lexically_normal().generic_string());
  if (found == sourceOfPath.end()) include.Fail(fmt::format("there is no file {}", path.lexically_normal().string()));
  return *found->second;
}

}  // namespace tambrel::pack
