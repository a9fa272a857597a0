#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace tambrel {

// One file to be written into an archive.
struct ArchiveEntry {
  std::string name;
  std::string bytes;
  // The source it was made from, for error messages. A file joined from several sources has a line for each:
  // its path, a tab, and the line of the joined file at which it begins.
  std::string origin = {};
};

// A zip file of assets: the built-in resources, or one bundle. It may have been downloaded, so nothing in it is
// trusted.
class Archive {
 public:
  static constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;

  // Both throw ContentError for anything that is not a zip file. `label` names the archive in errors.
  static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
  static std::shared_ptr<Archive> FromBytes(std::string label, std::string bytes);

  // The bytes of a zip file. The same entries always give the same bytes.
  static std::string Write(const std::vector<ArchiveEntry>& entries);

  // Use Open or FromBytes.
  explicit Archive(std::string label) : label(std::move(label)) {}

  bool Has(std::string_view name) const;
  // Nothing for an unknown name. Throws ContentError for a damaged or oversized entry.
  std::optional<std::string> Read(std::string_view name) const;
  // In alphabetical order.
  std::vector<std::string> Names() const;
  std::string Origin(std::string_view name) const;

 private:
  struct Closer {
    void operator()(zip* handle) const;
  };

  void Index();

  std::string label;
  std::string memory;  // What `handle` reads, unless it reads a file.
  std::unique_ptr<zip, Closer> handle;
  std::map<std::string, std::size_t, std::less<>> indexOfName;
};

}  // namespace tambrel
