/*
 * Plans one text asset for each map and group, and for each variant of them. All sources are read
 * into one book first, so a map can use a pattern from any file. Maps come before groups, because
 * a group looks up its maps among the assets already planned.
 */
#include "pack/maps/maps.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "pack/maps/track.h"

namespace tambrel::pack {
namespace {

// The limit is on the difference, so a range may hold 101 values.
constexpr int kLongestRange = 100;

// "1..3,7" is 1, 2, 3 and 7.
std::vector<std::string> ReadValues(const MapLine& heading, std::string_view list) {
  std::vector<std::string> values;
  for (const std::string& item : Split(list, ',')) {
    const size_t dots = item.find("..");
    if (dots == item.npos) {
      values.push_back(item);
      continue;
    }
    const auto first = ParseNumber<uint16_t>(item.substr(0, dots));
    const auto last = ParseNumber<uint16_t>(item.substr(dots + 2));
    if (!first || !last || *last < *first || *last - *first > kLongestRange)
      heading.Refuse(fmt::format("\"{}\" is not a range such as 1..8", item));
    // The counter is an int because a 16-bit one would wrap after 65535 and never end the loop.
    for (int value = *first; value <= *last; ++value) values.push_back(std::to_string(value));
  }
  return values;
}

// One set of variables for each asset that the block stands for: every combination of the values after "for".
std::vector<Variables> Variants(const MapBlock& block) {
  // Begins with one empty set, so a block without "for" still stands for one asset.
  std::vector<Variables> variants(1);
  const auto keyword = std::ranges::find(block.settings, "for");
  if (keyword == block.settings.end()) return variants;
  for (auto loop = keyword + 1; loop != block.settings.end(); ++loop) {
    const auto [name, list] = block.heading.Setting(*loop);
    std::vector<Variables> combined;
    // Each loop multiplies the sets, with the last one varying fastest: "for a=1..2 b=x,y" gives
    // 1x, 1y, 2x and 2y.
    for (const Variables& variant : variants) {
      for (const std::string& value : ReadValues(block.heading, list))
        combined.emplace_back(variant).values[name] = value;
    }
    variants = std::move(combined);
  }
  return variants;
}

// Sets the heading's variables, and returns the option line that those in capitals make.
std::string ReadOptions(const MapBlock& block, const std::string& name, Variables& variables) {
  std::string options = "NAME:" + name;
  // Settings are read in order and expanded with what is known so far, so one may use the loop
  // variables and the settings before it.
  for (auto setting = block.settings.begin(); setting != block.settings.end() && *setting != "for"; ++setting) {
    const auto [key, value] = block.heading.Setting(block.heading.Expand(*setting, variables));
    // The emplace fails for a loop variable of the same name as well. NAME is refused because the
    // line already starts with it.
    if (key == "NAME" || !variables.values.emplace(key, value).second) block.heading.Refuse(key + " is given twice");
    // These characters separate the options in the line.
    if (value.find_first_of(",:") != value.npos) block.heading.Refuse("a value cannot hold , or :");
    // A key counts as capitals when ToUpper leaves it unchanged. "THEME=3 gap=2" adds ",THEME:3"
    // to the line, while gap remains a variable only.
    if (key == ToUpper(key)) options += fmt::format(",{}:{}", key, value);
  }
  return options;
}

std::string MapText(const MapBook& book, const MapBlock& block, const std::string& name, Variables variables) {
  const std::string options = ReadOptions(block, name, variables);
  // The comma makes the whole key match. Track reads THEME without a check of its own, so it must
  // be known to be set before anything is laid.
  if (!Contains(options, ",THEME:")) block.heading.Refuse("a map needs THEME=number");
  Track track(book);
  track.Lay(block, 0, variables);
  return fmt::format("{}\n{}\n{}", options, track.Lands(), track.Elements());
}

// With no line end after the last line: the client would read one more, empty section.
std::string GroupText(const Plan& plan, const MapBlock& block, const std::string& name, Variables variables) {
  // Called for its checks and for the variables it sets; a group has no option line.
  ReadOptions(block, name, variables);
  std::vector<std::string> sections;
  for (const MapLine& line : block.lines) {
    std::vector<std::string> choices = Split(line.Expand(line.text, variables), '|');
    for (std::string& choice : choices) {
      choice = std::string(Trim(choice));
      // A choice is looked up after expansion and trimming, and must be a map, not another group.
      const auto map = plan.assets.find(choice + ".txt");
      if (map == plan.assets.end() || map->second.destination.bundle != "map")
        line.Refuse(fmt::format("there is no map \"{}\"", choice));
    }
    sections.push_back(Join(choices, "|"));
  }
  return Join(sections, "\n");
}

void PlanBlock(const MapBook& book, const MapBlock& block, Plan& plan) {
  for (const Variables& variables : Variants(block)) {
    const std::string name = block.heading.Expand(block.name, variables);
    // Also catches a block whose name leaves out its loop variable, since its second variant would
    // get the same name.
    if (plan.Has(name + ".txt"))
      block.heading.Refuse(fmt::format("the name {} is taken; maps and groups share their names", name));
    const bool isMap = block.kind == "map";
    plan.Add(name + ".txt", {Destination::Bundle(isMap ? "map" : "gmap"), block.heading.source->path,
                             isMap ? MapText(book, block, name, variables) : GroupText(plan, block, name, variables)});
  }
}

}  // namespace

void PlanMaps(const Sources& sources, Plan& plan) {
  // Errors from earlier planning do not stop the maps; only new ones do.
  const size_t earlierErrors = plan.errors.size();
  MapBook book;
  // Each source is tried by itself, so one broken file does not hide the errors of the next.
  for (const Source* source : sources) plan.Try([&] { book.Add(*source); });
  for (const std::string_view kind : {"map", "group"}) {
    // Whatever names a broken pattern or map would be refused too, and bury the cause.
    if (plan.errors.size() > earlierErrors) return;
    for (const MapBlock& block : book.products) {
      if (block.kind == kind) plan.Try([&] { PlanBlock(book, block, plan); });
    }
  }
}

}  // namespace tambrel::pack
