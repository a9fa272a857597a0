#include "pack/packer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "pack/maps/maps.h"
#include "pack/output.h"
#include "pack/references.h"
#include "pack/sound/sounds.h"
#include "pack/svg/pictures.h"
#include "pack/tables.h"
#include "pack/templates.h"
#include "pack/texts.h"

namespace tambrel::pack {
namespace {

using Planner = void (*)(const Sources&, Plan&);

// The files with an ending, and who plans them. A planner with several rows gets all its files in one call.
struct SourceKind {
  std::string_view ending;
  Planner planner;
};

void PlanCopies(const Sources& sources, Plan& plan) {
  for (const Source* source : sources) plan.Try([&] { plan.Add(*source, source->name, source->text); });
}

// The first that fits is taken. Sounds are planned before the movies that use them.
constexpr SourceKind kSourceKinds[] = {
    {".tune", &PlanTunes},        {".sounds", &PlanEffects}, {".svg", &PlanPictures}, {".prefab.xml", &PlanTemplates},
    {".styles.xml", &PlanStyles}, {".texts", &PlanTexts},    {".table", &PlanTables}, {".rows", &PlanTables},
    {".maps", &PlanMaps},         {"", &PlanCopies},
};

Planner PlannerOf(const Source& source) {
  return std::ranges::find_if(kSourceKinds, [&](const SourceKind& kind) { return source.name.ends_with(kind.ending); })
      ->planner;
}

// The client passes over bundles whose names hold the other quality's mark.
void CheckBundleName(const Source& source) {
  const std::string& name = source.destination.bundle;
  if (source.destination.kind == Destination::Kind::Bundle &&
      (!IsPlainId(name) || Contains(name, "_hq") || Contains(name, "_lq"))) {
    source.Refuse(0, "a bundle's name is letters, digits, '_' and '-', without \"_hq\" or \"_lq\"");
  }
}

std::string DescribeFile(const Path& file) {
  std::error_code missing;
  return fmt::format("{} {} {}\n", std::filesystem::file_size(file, missing),
                     std::filesystem::last_write_time(file, missing).time_since_epoch().count(), file.native());
}

std::string DescribeFiles(const std::vector<Path>& files) {
  std::string description;
  for (const Path& file : files) description += DescribeFile(file);
  return description;
}

// Sizes and dates of the sources and of this program, and then of the output. While they stay as the last run left
// them, there is nothing to do.
std::string DescribeInput(const PackFolders& folders) {
  return DescribeFile("/proc/self/exe") + DescribeFiles(ListSourceFiles(folders.content));
}

std::string DescribeOutput(const PackFolders& folders) { return DescribeFiles(ListSourceFiles(folders.output)); }

}  // namespace

Plan PlanContent(const std::vector<Source>& sources) {
  Plan plan;
  std::map<Planner, Sources> sourcesOf;
  for (const Source& source : sources) {
    plan.Try([&] { CheckBundleName(source); });
    sourcesOf[PlannerOf(source)].push_back(&source);
  }
  // Every planner runs, once, since some assets must exist even when they are empty.
  std::vector<Planner> done;
  for (const SourceKind& kind : kSourceKinds) {
    if (std::ranges::count(done, kind.planner) > 0) continue;
    plan.Try([&] { kind.planner(sourcesOf[kind.planner], plan); });
    done.push_back(kind.planner);
  }
  plan.Try([&] { PlanResourceIndex(plan); });
  // After an error, references to the broken file would only bury it.
  if (plan.errors.empty()) CheckReferences(sources, plan);
  return plan;
}

std::vector<std::string> Pack(const PackFolders& folders, const Progress& progress) {
  std::filesystem::create_directories(folders.output);
  const Path stamp = folders.output / ".packed";
  const std::string input = DescribeInput(folders);
  if (ReadFile(stamp) == input + DescribeOutput(folders)) return {};

  const std::vector<Source> sources = ReadSources(folders.content);
  Plan plan = PlanContent(sources);
  if (plan.errors.empty()) MakeAssets(plan, folders.cache, progress);
  if (!plan.errors.empty()) return plan.errors;

  WriteOutput(plan, folders.output);
  if (!WriteFile(stamp, input + DescribeOutput(folders))) return {stamp.string() + ": cannot be written"};
  return {};
}

}  // namespace tambrel::pack
