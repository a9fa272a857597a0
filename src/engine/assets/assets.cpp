/*
 * Finds assets by name across several archives and caches what is parsed from them. Find sets the
 * order for lookups: mounted archives, then the built-in one, then the supplier. LoadParsed reads
 * through it, runs the caller's parser, which may load further assets in turn, and shares the
 * result until ReleaseUnused drops it.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <set>

#include "engine/base/fault.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/world_state.h"

namespace tambrel {

std::string_view QualityMark(Quality quality) { return quality == Quality::High ? "_HQ" : "_LQ"; }

Assets& Assets::Current() { return WorldState<Assets>(); }

// The built-in file is optional; without it, lookups pass on to the supplier.
Assets::Assets() {
  const Path file = ShareFolder() / kBuiltInFile;
  if (std::filesystem::exists(file)) builtIn = Archive::Open(file);
}

void Assets::SetBuiltIn(std::shared_ptr<Archive> archive) { builtIn = std::move(archive); }

// Put in front, so that the newest mount hides entries of the same name in older ones.
void Assets::Mount(std::shared_ptr<Archive> archive) { mounted.insert(mounted.begin(), std::move(archive)); }

void Assets::Unmount(const std::shared_ptr<Archive>& archive) {
  if (const auto found = std::ranges::find(mounted, archive); found != mounted.end()) mounted.erase(found);
}

void Assets::MountFiles(const std::vector<ArchiveEntry>& files) {
  const auto archive = Archive::FromBytes("memory", Archive::Write(files));
  // Parsed forms of the replaced names are dropped, whatever their type, so the next load reads
  // the new files. Present holders keep the old ones.
  std::erase_if(cache, [&](const auto& entry) { return archive->Has(entry.first.first); });
  Mount(archive);
}

std::shared_ptr<Archive> Assets::Find(std::string_view name) const {
  for (const auto& archive : mounted) {
    if (archive->Has(name)) return archive;
  }
  if (builtIn && builtIn->Has(name)) return builtIn;
  auto supplied = supplier ? supplier(name) : nullptr;
  return supplied && supplied->Has(name) ? supplied : nullptr;
}

bool Assets::Has(std::string_view name) const { return Find(name) != nullptr; }

std::optional<std::string> Assets::Read(std::string_view name) const {
  const auto archive = Find(name);
  return archive ? archive->Read(name) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view prefix, std::string_view suffix) const {
  // The set merges names that occur in several archives, and sorts them. The supplier is not
  // asked.
  std::set<std::string> names;
  const auto collect = [&](const Archive& archive) {
    for (std::string& name : archive.Names()) {
      if (name.starts_with(prefix) && name.ends_with(suffix)) names.insert(std::move(name));
    }
  };
  for (const auto& archive : mounted) collect(*archive);
  if (builtIn) collect(*builtIn);
  return {names.begin(), names.end()};
}

SourceLocation Assets::Locate(std::string_view name, int line) const {
  SourceLocation location{std::string(name), line};
  const auto archive = Find(name);
  const std::string origin = archive ? archive->Origin(name) : "";
  if (origin.empty()) return location;
  for (const std::string& span : Split(origin, '\n')) {
    const std::vector<std::string> fields = Split(span, '\t');
    const int firstLine = fields.size() > 1 ? ParseNumber<int>(fields[1]).value_or(1) : 1;
    if (firstLine >= 1 && firstLine <= std::max(line, 1)) location = {fields[0], line - (firstLine - 1)};
  }
  return location;
}

std::shared_ptr<void> Assets::LoadParsed(std::type_index type, std::string_view name, const Parser& parse) {
  // The type is part of the key, so one file can be cached in several parsed forms.
  const CacheKey key(name, type);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  // A key still in this list is being parsed further up the call stack, as when a loads b and b
  // loads a. Without the check that would recurse without end.
  if (std::ranges::find(beingParsed, key) != beingParsed.end()) throw ContentError(name, 0, "depends on itself");
  std::optional<std::string> bytes = Read(name);
  if (!bytes) return nullptr;

  std::shared_ptr<void> parsed;
  beingParsed.push_back(key);
  try {
    parsed = parse(std::move(*bytes));
  } catch (const ContentError& error) {
    beingParsed.pop_back();
    // Parsers count lines in the joined file; this turns them into lines of the source. A name
    // that no archive has passes through unchanged.
    const SourceLocation source = Locate(error.file, error.line);
    throw ContentError(source.file, source.line, error.problem);
  } catch (...) {
    beingParsed.pop_back();
    throw;
  }
  beingParsed.pop_back();
  // A null result is not cached, so the next load parses again.
  if (parsed) cache.emplace(key, parsed);
  return parsed;
}

// A use count of 1 means that the cache is the sole holder.
void Assets::ReleaseUnused() {
  // Again and again, since a released asset may have been the last holder of another.
  while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

}  // namespace tambrel
