/*
 * Merges parsed SVG content and writes it out again as one small document per sprite. An included
 * sheet is renamed first and then absorbed, the file's own elements are defined over it, and the
 * documents are written last. These steps share one map from id to definition. Its markup is cut
 * into pieces that declare or refer to ids, so ids can be renamed and followed without parsing the
 * text again.
 */
#include "pack/svg/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace tambrel::pack {

std::optional<std::string> SheetSprite::Setting(std::string_view name) const {
  for (const Settings* settings : {&ownSettings, &sheetSettings}) {
    if (const auto found = settings->find(name); found != settings->end()) return found->second;
  }
  return std::nullopt;
}

void Sheet::Absorb(Sheet included, bool withSprites) {
  for (auto& [id, definition] : included.definitions) {
    // try_emplace leaves `definition` unmoved when the id is taken, so its markup can still be
    // compared below. The same element may thus arrive through two includes.
    const auto [place, isNew] = definitions.try_emplace(id, std::move(definition));
    const Definition& first = place->second;
    if (isNew || first.markup.Text() == definition.markup.Text()) continue;
    definition.element->Fail(fmt::format(
        "\"{}\" was included before, drawn otherwise ({}); give the <include> a prefix", id, first.element->Place()));
  }
  std::ranges::move(included.styles, std::back_inserter(styles));
  if (!withSprites) return;
  for (SheetSprite& sprite : included.sprites) {
    if (std::ranges::find(sprites, sprite.id, &SheetSprite::id) == sprites.end()) sprites.push_back(std::move(sprite));
  }
  std::ranges::move(included.clips, std::back_inserter(clips));
  std::ranges::move(included.pages, std::back_inserter(pages));
}

void Sheet::Define(const std::string& id, Markup markup, const XmlElement& element) {
  Definition& definition = definitions[id];
  // An entry that [] has just made has no element yet; one from another file came by an include
  // and is replaced.
  if (definition.element && definition.element->file == element.file)
    element.Fail(fmt::format("the id \"{}\" is also used on line {}", id, definition.element->line));
  definition = {std::move(markup), &element};
}

void Sheet::Rename(const std::string& prefix, const std::string& suffix) {
  if (prefix.empty() && suffix.empty()) return;
  std::set<std::string> declared;
  // The ids are copied, since the owners' keys are views of the very piece ids that change below.
  for (const auto& [id, owner] : OwnersOfIds()) declared.emplace(id);
  const auto rename = [&](std::string& id) {
    // With the prefix a_, a declared star becomes a_star. A reference to an id that is not
    // declared here stays as it is, so the including file can supply it.
    if (declared.contains(id)) id = prefix + id + suffix;
  };
  const auto renameIn = [&](Markup& markup) {
    for (Markup::Piece& piece : markup.pieces) rename(piece.id);
  };

  for (auto& [id, definition] : std::exchange(definitions, {})) {
    renameIn(definition.markup);
    definitions.emplace(prefix + id + suffix, std::move(definition));
  }
  std::ranges::for_each(styles, renameIn);
  for (SheetSprite& sprite : sprites) {
    rename(sprite.id);
    renameIn(sprite.openingGroup);
  }
  for (SheetClip& each : clips) {
    each.clip.name = prefix + each.clip.name + suffix;
    std::ranges::for_each(each.clip.frames, rename);
  }
  for (SheetPages& each : pages) std::ranges::for_each(each.sprites, rename);
}

std::vector<std::string> Sheet::Documents() const {
  const Owners owners = OwnersOfIds();
  std::vector<std::string> documents;
  for (const SheetSprite& sprite : sprites) documents.push_back(Document(sprite, owners));
  return documents;
}

// Finds the top-level definition around each declared id, so a nested id leads to the whole
// element. The keys are views into `definitions` and last only while it is unchanged.
Sheet::Owners Sheet::OwnersOfIds() const {
  Owners owners;
  for (const auto& [id, definition] : definitions) {
    for (const Markup::Piece& piece : definition.markup.pieces) {
      if (!piece.declares) continue;
      const auto [first, isNew] = owners.emplace(piece.id, &definition);
      if (isNew) continue;
      piece.element->Fail(
          fmt::format("the id \"{}\" is also used in the element at {}", piece.id, first->second->element->Place()));
    }
  }
  return owners;
}

std::string Sheet::Document(const SheetSprite& sprite, const Owners& owners) const {
  std::vector<const Markup*> used = {&sprite.openingGroup, &definitions.at(sprite.id).markup};
  for (const Markup& style : styles) used.push_back(&style);
  std::string defs;
  // `used` grows while it is walked, hence the index. If the symbol refers to a and a refers to b,
  // both are appended in turn. The search by address below gives each definition one entry, so
  // circular references end too.
  for (size_t i = 0; i < used.size(); ++i) {
    // The opening group stays out of the defs, as it goes around the final use element, where the
    // format string closes it.
    if (i > 0) defs += used[i]->Text();
    for (const Markup::Piece& piece : used[i]->pieces) {
      if (piece.declares) continue;
      const auto owner = owners.find(piece.id);
      if (owner == owners.end()) piece.element->Fail(fmt::format("nothing has the id \"{}\"", piece.id));
      const bool wantsBox = piece.element->name == "use" && piece.element->Find("width");
      if (wantsBox && owner->second->element->name != "symbol")
        piece.element->Fail("only a symbol can be given a width");
      if (std::ranges::find(used, &owner->second->markup) == used.end()) used.push_back(&owner->second->markup);
    }
  }
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none"><defs>{}</defs>{}<use href="#{}"/></g></svg>)",
      sprite.viewBox, defs, sprite.openingGroup.Text(), sprite.id);
}

}  // namespace tambrel::pack
