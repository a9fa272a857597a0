#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source.h"

namespace tambrel::pack {

// One asset of the finished content.
struct PlannedAsset {
  Destination destination;
  std::string origin;  // As ArchiveEntry has it.
  std::string bytes = {};
  // For an asset that is slow to make: everything that its bytes depend on, and how to make them.
  std::string recipe = {};
  std::function<std::string()> make = {};
};

// Everything that is to be packed, and all that was found wrong on the way. Each kind of source has a function that
// adds to it.
class Plan {
 public:
  // Both refuse a name that is taken.
  void Add(const std::string& name, PlannedAsset asset);
  void Add(const Source& from, const std::string& name, std::string bytes);

  // `make` runs later, on any thread, and only if the cache holds nothing for `recipe`. So the recipe must hold all
  // that the bytes depend on, with a revision number that is raised when the making itself changes.
  void AddMade(const Source& from, const std::string& name, std::string recipe, std::function<std::string()> make);

  // `list` is a member of the version file, such as "lobbyAudioList" or "voices".
  void AddToAudioList(const Source& from, int line, const std::string& list, const std::string& templateId);

  // Runs a step, and notes a ContentError from it so that one run reports every broken file.
  void Try(const std::function<void()>& step);

  bool Has(std::string_view name) const { return assets.contains(name); }

  std::map<std::string, PlannedAsset, std::less<>> assets;
  std::map<std::string, std::vector<std::string>> audioLists = EmptyAudioLists();
  std::vector<std::string> errors;

 private:
  static std::map<std::string, std::vector<std::string>> EmptyAudioLists();
};

}  // namespace tambrel::pack
