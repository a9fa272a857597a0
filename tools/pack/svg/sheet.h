#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "pack/svg/markup.h"

namespace tambrel::pack {

// The attributes "data-…" that say how a symbol is packed.
using Settings = std::map<std::string, std::string, std::less<>>;

// A symbol that becomes a sprite or a texture.
struct SheetSprite {
  std::string id;
  std::string viewBox;
  Settings ownSettings;
  Settings sheetSettings;
  Markup openingGroup;  // Carries the drawing attributes of its file's <svg>.
  const XmlElement* element = nullptr;

  std::optional<std::string> Setting(std::string_view name) const;
  [[noreturn]] void Refuse(const std::string& message) const { element->Fail(message); }
};

// A <clip> of frames.
struct SheetClip {
  SpriteClip clip;
  const XmlElement* element = nullptr;
};

// A <pages>: sprites that go on pages of their own, so that a screen which shows only them holds no other page.
struct SheetPages {
  std::string name;
  std::vector<std::string> sprites;
  const XmlElement* element = nullptr;
};

// An SVG file with its includes and variables resolved. It points into the reader that made it.
class Sheet {
 public:
  // Takes over what an included sheet holds; its sprites and clips only if asked. What this sheet has already must
  // be the same there.
  void Absorb(Sheet included, bool withSprites);
  // Adds an element of this sheet's own file, in place of an included one with the same id.
  void Define(const std::string& id, Markup markup, const XmlElement& element);
  // Puts something around every id that is declared here.
  void Rename(const std::string& prefix, const std::string& suffix);

  // One stand-alone SVG document for each sprite, holding only the definitions that it uses. Refuses an id that is
  // declared twice or not at all.
  std::vector<std::string> Documents() const;

  std::vector<SheetSprite> sprites;
  std::vector<SheetClip> clips;
  std::vector<SheetPages> pages;
  std::vector<Markup> styles;

 private:
  // An element directly below <svg> or <defs>.
  struct Definition {
    Markup markup;
    const XmlElement* element = nullptr;
  };
  using Owners = std::map<std::string_view, const Definition*>;

  Owners OwnersOfIds() const;
  std::string Document(const SheetSprite& sprite, const Owners& owners) const;

  std::map<std::string, Definition> definitions;
};

}  // namespace tambrel::pack
