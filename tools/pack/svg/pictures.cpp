/*
 * Turns SVG sheets into planned pictures and atlases. PlanPictures sorts the sheets by name:
 * textures and movies are planned at once, while sheets of a collection are gathered until all
 * sources have been read. A collection is then arranged on pages, its sprites get their place on
 * them, and the atlas is planned beside its pages. Drawing itself is left to functions handed to
 * the plan with a recipe. Pictures that go to a bundle are planned in two qualities, except JPEGs
 * and textures marked as single.
 */
#include "pack/svg/pictures.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/picture.h"
#include "engine/base/strings.h"
#include "engine/render/atlas.h"
#include "pack/movie/movies.h"
#include "pack/svg/page_layout.h"
#include "pack/svg/sheet_reader.h"

namespace tambrel::pack {
namespace {

// Pixels for each unit of the viewBox.
constexpr float kDefaultScale = 2;
// What every graphics device takes, less a page's padding.
constexpr int kLongestSide = 4096 - 2 * Atlas::kPadding;

// Commas and spaces both separate, so "0,0 40 80" is fine. A wrong count of words, an unreadable
// word and an infinite number all end in the same refusal.
std::array<float, 4> ReadFourNumbers(const SheetSprite& sprite, std::string_view attribute, const std::string& value) {
  const std::string spaced = ReplaceAll(value, ",", " ");
  const std::vector<std::string_view> words = Words(spaced);
  std::array<float, 4> numbers;
  for (size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] = words.size() == numbers.size() ? ParseNumber<float>(words[i]).value_or(NAN) : NAN;
    if (!std::isfinite(numbers[i])) sprite.Refuse(fmt::format("{} needs four numbers", attribute));
  }
  return numbers;
}

float PositiveSetting(const SheetSprite& sprite, std::string_view name, float fallback) {
  const std::optional<std::string> value = sprite.Setting(name);
  // Text that is no number becomes 0 and is refused below. The check is written as a negation so
  // that NaN fails it too.
  const float number = value ? ParseNumber<float>(*value).value_or(0) : fallback;
  if (!(number > 0)) sprite.Refuse(fmt::format("{} needs a number above 0", name));
  return number;
}

// All but its place on a page.
SpriteFrame FrameOf(const SheetSprite& sprite) {
  const auto [x, y, width, height] = ReadFourNumbers(sprite, "viewBox", sprite.viewBox);
  if (width <= 0 || height <= 0) sprite.Refuse("the viewBox is empty");
  const auto [left, top, right, bottom] =
      ReadFourNumbers(sprite, "data-slice", sprite.Setting("data-slice").value_or("0 0 0 0"));
  // The borders are in viewBox units, and opposite ones may meet but not overlap.
  if (std::min({left, top, right, bottom}) < 0 || left + right > width || top + bottom > height) {
    sprite.Refuse("the borders of data-slice do not fit into the viewBox");
  }
  // The pivot is the drawing's origin as a fraction of the box, measured from the left and from
  // the bottom. A viewBox of "-10 -20 40 80" gives 0.25 and 0.75: the origin lies 10 of 40 units
  // from the left and 20 of 80 below the top.
  return {.name = sprite.id,
          .size = {width, height},
          .pivot = {-x / width, 1 + y / height},
          .border = {left, top, right, bottom}};
}

Placement PlacementOf(const SheetSprite& sprite, std::string document) {
  // A viewBox 12.5 wide at the default scale makes 25 pixels, which the rounding to even turns
  // into 26.
  const Vec2 size = FrameOf(sprite).size * PositiveSetting(sprite, "data-scale", kDefaultScale);
  if (std::max(size.x, size.y) > kLongestSide)
    sprite.Refuse(fmt::format("more than {} pixels long; lower its data-scale", kLongestSide));
  // Even, so that low quality is exactly half.
  const auto even = [](float pixels) { return 2 * std::max(1, static_cast<int>(std::lround(pixels / 2))); };
  // Position 0, 0 is right for a texture, which has its page to itself; Arrange sets it for the
  // sprites of a collection.
  return {std::move(document), 0, 0, even(size.x), even(size.y), sprite.element->file, sprite.element->line};
}

void AddPage(Plan& plan, const std::string& name, Destination destination, const Source& source, const Page& page) {
  // The function holds its own copy of the page, since the caller's may be gone when it runs.
  plan.Add(name + ".png", {std::move(destination), source.path, {}, page.Recipe(), [page] { return page.DrawPng(); }});
}

void AddJpeg(Plan& plan, const std::string& name, const Source& source, const Page& page) {
  // The prefix sets the recipe apart from that of a PNG of the same page.
  plan.AddMade(source, name, "jpeg " + page.Recipe(), [page] {
    constexpr int kChannels = 4, kQuality = 90;
    // DrawPng is the one way a Page gives out its pixels, so they are decoded from there.
    const Picture picture = Picture::Decode(page.DrawPng()).value();
    // stb takes a plain function pointer, so the lambda may capture nothing, and the string
    // reaches it through the context argument. It is called repeatedly with parts of the file,
    // hence the appending.
    const auto append = [](void* to, void* bytes, int count) {
      static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    std::string file;
    stbi_write_jpg_to_func(append, &file, picture.Width(), picture.Height(), kChannels, picture.Data(), kQuality);
    return file;
  });
}

// `before` and `after` stand around the quality mark in the name.
void AddInBothQualities(Plan& plan, const std::string& before, const std::string& after, const Source& source,
                        const Page& page) {
  // Bundle "shop" is split into "shop_hq" and "shop_lq". The low page has the layout of the high
  // one at half the size, so positions given as fractions of the page hold for both.
  const std::string& bundle = source.destination.bundle;
  const auto name = [&](Quality quality) { return fmt::format("{}{}{}", before, QualityMark(quality), after); };
  AddPage(plan, name(Quality::High), Destination::Bundle(bundle + "_hq"), source, page);
  AddPage(plan, name(Quality::Low), Destination::Bundle(bundle + "_lq"), source, page.Halved());
}

bool IsBundled(const Source& source) { return source.destination.kind == Destination::Kind::Bundle; }

void PlanTextures(const Source& source, const Sheet& sheet, Plan& plan) {
  // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, and the folder is empty.
  const std::string folder = source.name.substr(0, source.name.rfind('/') + 1);
  const std::vector<std::string> documents = sheet.Documents();
  for (size_t i = 0; i < documents.size(); ++i) {
    // Documents and sprites of a sheet run in parallel, so one index serves both.
    const SheetSprite& sprite = sheet.sprites[i];
    const Placement placement = PlacementOf(sprite, documents[i]);
    // The page is exactly as large as its texture, without padding, as there are no neighbours to
    // keep apart.
    const Page page{placement.width, placement.height, 0, {placement}};
    const std::optional<std::string> quality = sprite.Setting("data-quality");
    if (quality && quality != "single") sprite.Refuse("data-quality can only be \"single\"");
    if (sprite.id.ends_with(".jpg")) {
      AddJpeg(plan, folder + sprite.id, source, page);
    } else if (IsBundled(source) && !quality) {
      // A texture marked "single" falls through to the last case and stays in the bundle it was
      // written for, in one size.
      AddInBothQualities(plan, folder + sprite.id, "", source, page);
    } else {
      AddPage(plan, folder + sprite.id, source.destination, source, page);
    }
  }
}

// A sprite collection, gathered from its sheets.
class Collection {
 public:
  // Keeps a reference, so the source must outlive the collection. It stands for all sheets when
  // the atlas and the pages are planned.
  explicit Collection(const Source& firstSheet) : firstSheet(firstSheet) {}

  void Add(const Source& source, const Sheet& sheet) {
    // One atlas describes the sprites of all sheets, so they have to end up in one place.
    if (source.destination != firstSheet.destination) {
      source.Refuse(0, "the collection's other sheets go elsewhere, such as " + firstSheet.path);
    }
    const std::vector<std::string> documents = sheet.Documents();
    for (size_t i = 0; i < documents.size(); ++i) AddSprite(sheet.sprites[i], documents[i]);
    // Clips and page sets are held back because they may name sprites of a sheet that is yet to be
    // added.
    clips.insert(clips.end(), sheet.clips.begin(), sheet.clips.end());
    pageSets.insert(pageSets.end(), sheet.pages.begin(), sheet.pages.end());
  }

  // To be called once, after the last Add. Arranging comes before the uv, which need final
  // positions and page sizes, and the further names come after them.
  void AddTo(Plan& plan, const std::string& name) {
    for (const SheetClip& clip : clips) AddClip(clip);
    const std::vector<int> pageOfEach = Arrange();
    const std::vector<Page> pages = GatherPages(placements, pageOfEach, Atlas::kPadding);
    for (size_t i = 0; i < placements.size(); ++i) {
      const Vec2 pageSize(pages[pageOfEach[i]].width, pages[pageOfEach[i]].height);
      const Vec2 corner(placements[i].x, placements[i].y);
      atlas.sprites[i].page = pageOfEach[i];
      // A sprite of 16 by 16 pixels at 16, 32 on a page of 64 by 64 spans from 0.25, 0.5 to 0.5,
      // 0.75. The padding is left out.
      atlas.sprites[i].uv = {corner / pageSize, (corner + Vec2(placements[i].width, placements[i].height)) / pageSize};
    }
    // Further names become full copies of their sprite's frame, so they must wait until its page
    // and uv are set. Adding them earlier would also break the match between the indices of
    // sprites and placements.
    for (const auto& [alias, original] : aliases) {
      SpriteFrame frame = atlas.sprites[original];
      frame.name = alias;
      atlas.sprites.push_back(std::move(frame));
    }
    atlas.pageCount = static_cast<int>(pages.size());
    plan.Add(firstSheet, name + ".atlas", WriteAtlas(atlas));
    for (size_t i = 0; i < pages.size(); ++i) {
      const std::string number = fmt::format("_{}", i);
      if (IsBundled(firstSheet)) {
        AddInBothQualities(plan, name, number, firstSheet, pages[i]);
      } else {
        AddPage(plan, fmt::format("{}{}{}", name, QualityMark(Quality::High), number), firstSheet.destination,
                firstSheet, pages[i]);
      }
    }
  }

 private:
  void AddSprite(const SheetSprite& sprite, const std::string& document) {
    const float units = PositiveSetting(sprite, "data-units", 1);
    // The atlas has a single value for this, set by the first sprite; a sprite that gives none
    // counts as 1 and must agree as well.
    if (!atlas.sprites.empty() && units != atlas.artUnitsPerUnit) {
      sprite.Refuse(
          fmt::format("data-units is {} here and {} in the rest of the collection", units, atlas.artUnitsPerUnit));
    }
    atlas.artUnitsPerUnit = units;
    placements.push_back(PlacementOf(sprite, document));
    atlas.sprites.push_back(FrameOf(sprite));
    TakeName(sprite, sprite.id);
    const std::string otherNames = sprite.Setting("data-also").value_or("");
    for (const std::string_view alias : Words(otherNames)) {
      TakeName(sprite, std::string(alias));
      // The index is that of the sprite added just above.
      aliases.emplace_back(alias, atlas.sprites.size() - 1);
    }
  }

  // The sprites of no <pages> come first, then those of each name in the order first given.
  std::vector<int> Arrange() {
    // Set 0, with the empty name, takes the sprites that are not listed anywhere.
    std::vector<std::string> setNames{""};
    std::vector<size_t> setOfEach(placements.size(), 0);
    std::vector<bool> isPlaced(placements.size());
    for (const SheetPages& set : pageSets) {
      const auto known = std::ranges::find(setNames, set.name);
      // For a name not yet known this is the size of the list, which is the index it gets when
      // added on the next line.
      const size_t number = known - setNames.begin();
      if (known == setNames.end()) setNames.push_back(set.name);
      for (const std::string& sprite : set.sprites) {
        const size_t index = IndexOf(sprite, *set.element);
        // Listing a sprite twice under one name is harmless. isPlaced is needed because 0 in
        // setOfEach may also mean that nobody has listed it.
        if (isPlaced[index] && setOfEach[index] != number) {
          set.element->Fail(fmt::format("\"{}\" is already on the pages \"{}\"", sprite, setNames[setOfEach[index]]));
        }
        isPlaced[index] = true;
        setOfEach[index] = number;
      }
    }
    std::vector<int> pageOfEach(placements.size());
    int firstPage = 0;
    for (size_t number = 0; number < setNames.size(); ++number) {
      std::vector<size_t> members;
      for (size_t i = 0; i < placements.size(); ++i) {
        if (setOfEach[i] == number) members.push_back(i);
      }
      std::vector<Placement> set;
      // Each set is arranged by itself on copies, so that no page mixes sets; the positions are
      // copied back through members below.
      for (const size_t i : members) set.push_back(placements[i]);
      const std::vector<int> pageInSet = ArrangeOnPages(set, Atlas::kPadding);
      for (size_t j = 0; j < members.size(); ++j) {
        placements[members[j]] = set[j];
        pageOfEach[members[j]] = firstPage + pageInSet[j];
      }
      // If the first set fills pages 0 and 1, the next begins at 2. A set without sprites takes no
      // page, and has no highest number to ask for.
      if (!pageInSet.empty()) firstPage += std::ranges::max(pageInSet) + 1;
    }
    return pageOfEach;
  }

  // Of a sprite or one of its further names.
  size_t IndexOf(const std::string& spriteName, const XmlElement& blamed) const {
    // The index is also used for placements, so this relies on the further names not yet having
    // been added to the atlas.
    const auto sprite = std::ranges::find(atlas.sprites, spriteName, &SpriteFrame::name);
    if (sprite != atlas.sprites.end()) return sprite - atlas.sprites.begin();
    const auto alias = std::ranges::find(aliases, spriteName, &std::pair<std::string, size_t>::first);
    if (alias == aliases.end()) blamed.Fail(fmt::format("there is no sprite \"{}\"", spriteName));
    return alias->second;
  }

  void TakeName(const SheetSprite& sprite, const std::string& name) {
    // Names and further names share one map, so neither can repeat the other. A failed emplace
    // leaves the earlier entry in place, which the message then points to.
    const auto [place, isNew] = placeOfSprite.emplace(name, sprite.element->Place());
    if (!isNew) sprite.Refuse(fmt::format("the collection already has \"{}\", from {}", name, place->second));
  }

  void AddClip(const SheetClip& added) {
    for (const std::string& frame : added.clip.frames) {
      // Looks in the map of all names, so a clip may use a sprite's further names as well.
      if (!placeOfSprite.contains(frame)) added.element->Fail(fmt::format("there is no sprite \"{}\"", frame));
    }
    if (std::ranges::count(atlas.clips, added.clip.name, &SpriteClip::name) > 0) {
      added.element->Fail(fmt::format("the collection already has a clip \"{}\"", added.clip.name));
    }
    atlas.clips.push_back(added.clip);
  }

  const Source& firstSheet;
  Atlas atlas;
  std::vector<Placement> placements;                    // One for each sprite of `atlas`.
  std::vector<std::pair<std::string, size_t>> aliases;  // Further names, each with the index of its sprite.
  std::vector<SheetClip> clips;
  std::vector<SheetPages> pageSets;
  // Every name taken so far, further names included, with the place to quote when it is taken
  // again.
  std::map<std::string, std::string> placeOfSprite;
};

// "UI" for "UI.atlas.svg" and for "UI.atlas/buttons.svg".
std::optional<std::string> CollectionName(const Source& source) {
  // A sheet "shop/UI.atlas.svg" and a sheet "shop/UI.atlas/buttons.svg" both give "shop/UI", and
  // so feed the same collection.
  const size_t end =
      source.name.ends_with(".atlas.svg") ? source.name.rfind(".atlas.svg") : source.name.find(".atlas/");
  return end == std::string::npos ? std::nullopt : std::optional(source.name.substr(0, end));
}

}  // namespace

void PlanPictures(const Sources& sources, Plan& plan) {
  SheetReader reader(sources);
  std::map<std::string, Collection> collections;
  for (const Source* source : sources) {
    plan.Try([&] {
      if (const std::optional<std::string> name = CollectionName(*source)) {
        // The collection is created by its first sheet; for later ones try_emplace finds it and
        // leaves its first sheet unchanged.
        collections.try_emplace(*name, *source).first->second.Add(*source, reader.Read(*source));
      } else if (source->name.ends_with(".textures.svg")) {
        PlanTextures(*source, reader.Read(*source), plan);
      } else if (source->name.ends_with(".movie.svg")) {
        PlanMovie(*source, reader.Read(*source), plan);
      } else if (source->destination.kind != Destination::Kind::None) {
        source->Refuse(
            0, "a sheet is named X.atlas.svg, X.atlas/Y.svg or X.textures.svg; a file to include goes elsewhere");
      }
    });
  }
  // Has to follow the loop above, since any source might still add a sheet to a collection.
  for (auto& [name, collection] : collections) plan.Try([&] { collection.AddTo(plan, name); });
}

}  // namespace tambrel::pack
