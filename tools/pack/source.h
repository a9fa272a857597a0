#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel::pack {

// Where an asset ends up. `kind` None is for files outside every builtin, server, served and bundle folder.
struct Destination {
  enum class Kind { None, BuiltIn, Server, Served, Bundle };

  Kind kind = Kind::None;
  std::string bundle = {};

  static Destination BuiltIn() { return {Kind::BuiltIn}; }
  static Destination Bundle(std::string name) { return {Kind::Bundle, std::move(name)}; }

  auto operator<=>(const Destination&) const = default;
};

// One file below content/.
struct Source {
  // `path` begins with "content/".
  Source(std::string path, std::string text);

  std::string path;  // "content/shop/builtin/UIPopup/UIPopupCoupon.prefab.xml": what errors name.
  std::string text;
  Destination destination;  // From the builtin, server or bundle folder in the path.
  std::string name;         // The path below that folder; without such a folder, the file's name.

  // `name` less its ending.
  std::string Stem(std::string_view ending) const { return name.substr(0, name.size() - ending.size()); }
  [[noreturn]] void Refuse(int line, const std::string& message) const;
};

using Sources = std::vector<const Source*>;

// The files of a content folder, in the order of their paths. Hidden files and editors' backups are left out.
std::vector<std::filesystem::path> ListSourceFiles(const std::filesystem::path& folder);
std::vector<Source> ReadSources(const std::filesystem::path& folder);

}  // namespace tambrel::pack
