/*
 * Reads the files of a content folder into sources and works out from each path where its asset
 * goes. ReadSources lists the files in a fixed order, reads each one and builds a Source, whose
 * constructor derives destination and name from the folders in the path.
 */
#include "pack/source.h"

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

constexpr std::string_view kBundleEnding = ".bundle";

Destination DestinationOfFolder(const std::string& folder) {
  if (folder == "builtin") return Destination::BuiltIn();
  if (folder == "server") return {Destination::Kind::Server};
  if (folder == "served") return {Destination::Kind::Served};
  // A folder "shop.bundle" gives the bundle "shop".
  if (folder.ends_with(kBundleEnding))
    return Destination::Bundle(folder.substr(0, folder.size() - kBundleEnding.size()));
  return {};
}

}  // namespace

Source::Source(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {
  // The parameter of the same name has been moved from by now, hence the member.
  const std::vector<std::string> parts = Split(this->path, '/');
  name = parts.back();
  // From the inside out, so that a feature may itself be called "server". The first two parts are never the folder.
  for (auto part = parts.end() - 1; part - parts.begin() > 2;) {
    destination = DestinationOfFolder(*--part);
    if (destination.kind == Destination::Kind::None) continue;
    // For "content/shop/builtin/UIPopup/A.xml" the loop passes over "UIPopup", stops at "builtin"
    // and leaves the name "UIPopup/A.xml".
    name = Join({part + 1, parts.end()}, "/");
    break;
  }
}

void Source::Refuse(int line, const std::string& message) const { throw ContentError(path, line, message); }

std::vector<Path> ListSourceFiles(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) files.push_back(entry.path());
  }
  // The directory iterator promises no order, so sorting is what makes the result the same from
  // run to run.
  std::ranges::sort(files, {}, [](const Path& file) -> const std::string& { return file.native(); });
  return files;
}

std::vector<Source> ReadSources(const Path& folder) {
  std::vector<Source> sources;
  for (const Path& file : ListSourceFiles(folder)) {
    const std::string path = "content/" + file.lexically_relative(folder).generic_string();
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw ContentError(path, 0, "cannot be read");
    sources.emplace_back(path, std::move(*text));
  }
  return sources;
}

}  // namespace tambrel::pack
