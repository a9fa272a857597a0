#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/archive.h"

namespace tambrel {

enum class Quality { High, Low };

// "_HQ" or "_LQ": what the name of a downloaded picture carries.
std::string_view QualityMark(Quality quality);

// A line of a file below content/.
struct SourceLocation {
  std::string file;
  int line = 0;
};

// The world's assets, by their whole name ("UIPopup/UIPopupCoupon.prefab"). A name is looked for in the mounted
// archives, newest first, then in the built-in one, and last is asked of the supplier.
class Assets {
 public:
  // Answers with the archive that holds a name, opening it if need be, or with nothing.
  using Supplier = std::function<std::shared_ptr<Archive>(std::string_view name)>;

  // Below the share folder.
  static constexpr std::string_view kBuiltInFile = "builtin.zip";

  static Assets& Current();

  // Starts with the built-in archive that was packed beside the program, if there is one.
  Assets();

  // Null for none.
  void SetBuiltIn(std::shared_ptr<Archive> archive);
  const std::shared_ptr<Archive>& BuiltIn() const { return builtIn; }
  void Mount(std::shared_ptr<Archive> archive);
  // What was parsed from it stays usable.
  void Unmount(const std::shared_ptr<Archive>& archive);
  // Mounts files held in memory, in place of any of the same name that were loaded before.
  void MountFiles(const std::vector<ArchiveEntry>& files);
  void SetSupplier(Supplier newSupplier) { supplier = std::move(newSupplier); }

  Quality GetQuality() const { return quality; }
  void SetQuality(Quality newQuality) { quality = newQuality; }

  // The archive that holds a name, or null.
  std::shared_ptr<Archive> Find(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Nothing for an unknown name. Throws ContentError for a damaged archive.
  std::optional<std::string> Read(std::string_view name) const;
  // The names in the mounted and built-in archives that begin and end so, in alphabetical order.
  std::vector<std::string> List(std::string_view prefix, std::string_view suffix = {}) const;
  // Where a line of an asset was written: the asset's own name when its source is unknown.
  SourceLocation Locate(std::string_view name, int line = 0) const;

  // The asset as `parse(std::string bytes)` makes it, a shared_ptr to T; made once and then shared. Null for an
  // unknown name. `parse` may load further assets. It throws ContentError with the asset's name for a file, which
  // reaches the caller with the source's file and line in its place.
  template <class T, class Parse>
  std::shared_ptr<T> Load(std::string_view name, Parse parse) {
    return std::static_pointer_cast<T>(LoadParsed(typeid(T), name, [&](std::string bytes) {
      return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(parse(std::move(bytes))));
    }));
  }

  // Forgets the parsed assets that nobody else holds.
  void ReleaseUnused();

 private:
  using CacheKey = std::pair<std::string, std::type_index>;
  using Parser = std::function<std::shared_ptr<void>(std::string bytes)>;

  std::shared_ptr<void> LoadParsed(std::type_index type, std::string_view name, const Parser& parse);

  std::shared_ptr<Archive> builtIn;
  std::vector<std::shared_ptr<Archive>> mounted;
  Supplier supplier;
  Quality quality = Quality::High;
  std::map<CacheKey, std::shared_ptr<void>> cache;
  std::vector<CacheKey> beingParsed;
};

}  // namespace tambrel
