/*
 * Lays the planned assets out on disk. Assets are grouped by destination. Served ones become
 * single files, the other groups one archive apiece, and AssetVersion.txt is collected along the
 * way and written last. Asset bytes must be in place by then, because a recipe or a make function
 * is not looked at here. The paths written are remembered, and whatever else lies in the bundles
 * folder is removed at the end.
 */
#include "pack/output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"

namespace tambrel::pack {
namespace {

// Versions are only ever compared for equality, so a digest serves: it changes with the content and with nothing
// else, and no counter has to be kept between builds.
int VersionOf(std::string_view bytes) {
  constexpr int kHexDigits = 7;  // Fits a signed 32-bit number.
  // Seven digits give at most 0x0fffffff, and the 1 added keeps a version from being 0: a digest
  // that starts with "00000ff" gives 256.
  return 1 + std::stoi(ToHex(Sha1(bytes)).substr(0, kHexDigits), nullptr, 16);
}

std::map<Destination, std::vector<ArchiveEntry>> EntriesByDestination(const Plan& plan) {
  // Both are there from the start, so that their archives are written even when no asset belongs
  // to them.
  std::map<Destination, std::vector<ArchiveEntry>> entries = {{Destination::BuiltIn(), {}},
                                                              {{Destination::Kind::Server}, {}}};
  for (const auto& [name, asset] : plan.assets) entries[asset.destination].push_back({name, asset.bytes, asset.origin});
  return entries;
}

// A movie's folder says which kind it is.
void ListMovie(const ArchiveEntry& movie, nlohmann::json& version) {
  // The longer folder must come first, since "Video/" fits its files too: "Video/AD/a.mp4" would
  // otherwise be listed among the ordinary movies as "AD/a.mp4".
  constexpr std::pair<std::string_view, const char*> kLists[] = {{"Video/AD/", "adMovieFileList"},
                                                                 {"Video/", "movieFileList"}};
  for (const auto& [folder, list] : kLists) {
    if (!movie.name.starts_with(folder)) continue;
    return version[list].push_back({{"fileName", movie.name.substr(folder.size())}, {"fileSize", movie.bytes.size()}});
  }
  // A movie outside those folders keeps its full name and has a single place, so of two such
  // movies the later by name stays.
  version["movieOpening"] = movie.name;
  version["movieOpeningSize"] = movie.bytes.size();
}

}  // namespace

void WriteOutput(const Plan& plan, const Path& folder) {
  std::vector<Path> files;
  const auto write = [&](const Path& file, std::string_view bytes) {
    // A file is recorded even when it is right already and not written again, since the clean-up
    // at the end goes by this list.
    if (ReadFile(file) != bytes && !WriteFile(file, bytes)) throw ContentError(file.string(), 0, "cannot be written");
    files.push_back(file);
  };

  const Path bundles = folder / "bundles";
  nlohmann::json version = plan.audioLists;
  // Set here so that both members exist even in a plan without bundles.
  version["bundle"] = version["bundleLink"] = nlohmann::json::object();
  for (const auto& [destination, entries] : EntriesByDestination(plan)) {
    if (destination.kind == Destination::Kind::Served) {
      for (const ArchiveEntry& entry : entries) {
        write(bundles / entry.name, entry.bytes);
        if (entry.name.ends_with(".mp4")) ListMovie(entry, version);
      }
      continue;
    }
    const std::string bytes = Archive::Write(entries);
    // The built-in and server archives lie beside the bundles folder and get no entry in the
    // version file.
    if (destination.kind != Destination::Kind::Bundle) {
      write(folder / (destination == Destination::BuiltIn() ? Assets::kBuiltInFile : "server.zip"), bytes);
      continue;
    }
    write(bundles / destination.bundle, bytes);
    version["bundle"][destination.bundle] = {{"version", VersionOf(bytes)}, {"size", bytes.size()}};
    for (const ArchiveEntry& entry : entries) version["bundleLink"][entry.name] = destination.bundle;
  }
  // Must follow the loop, which fills in the lists, and must go through write, or the clean-up
  // below would remove it.
  write(bundles / "AssetVersion.txt", version.dump(1));

  for (const Path& file : ListSourceFiles(bundles)) {
    if (std::ranges::find(files, file) == files.end()) std::filesystem::remove(file);
  }
}

}  // namespace tambrel::pack
