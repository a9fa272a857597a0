/*
 * Picks the maps of a race and gathers their texts into one GameMapData. Each group map is a text
 * in the "gmap" bundle with one line per place and the alternatives for it separated by '|'.
 * ChooseMaps takes one name from each line according to a key, and the text of that name is then
 * read from the "map" bundle. The finished data goes to the callback before LoadMapData_Test
 * returns.
 */
#include <fmt/format.h>

#include "core/resources/game_map_data.h"
#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

constexpr std::string_view kGroupMapBundle = "gmap";
constexpr std::string_view kMapBundle = "map";

// A race section is a start, a middle, a finish and a calculation zone.
constexpr size_t kGroupsInSection = 4;
constexpr size_t kMiddleGroup = 1;

bool IsCalculationZone(std::string_view groupMap) {
  return groupMap == "G_CALC" || groupMap == "G_CALC_A" || groupMap == "G_CALC_B";
}

// Empty when a test key lacks its number.
std::string ChooseMap(const std::vector<std::string>& alternatives, size_t line, std::string_view key) {
  const int count = static_cast<int>(alternatives.size());
  if (count == 1) return alternatives.front();
  // Without a key the choice is random among all alternatives.
  if (key == "NONE" || key.empty()) return alternatives[Random::Range(0, count)];

  if (!key.starts_with("TEST")) return alternatives[Util::ParseInt(key.substr(line % key.size(), 1)) % count];
  const std::vector<std::string> parts = Split(key, ':');
  // "TEST:4" picks index 4 % 3 = 1 of 3 alternatives, on every line. A negative number is raised
  // to 0, since its remainder could be a negative index.
  return parts.size() < 2 ? "" : alternatives[std::max(Util::ParseInt(parts[1]), 0) % count];
}

std::vector<std::string> ChooseMaps(std::string_view groupText, std::string_view key) {
  std::vector<std::string> names;
  for (const std::string& line : Split(ReplaceAll(groupText, "\r\n", "\n"), '\n')) {
    // Each line adds exactly one name, so names.size() is the number of the current line.
    names.push_back(ChooseMap(Split(line, '|'), names.size(), key));
  }
  return names;
}

void AddMapText(GameMapData& maps, std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string> lines = Split(text, '\n');
  // Missing lines become empty and surplus ones are dropped, so the three indexes below exist.
  lines.resize(3);
  maps.AddMap(std::move(lines[0]), std::move(lines[1]), std::move(lines[2]));
}

}  // namespace

std::string ResourceManager::LoadMapData(std::string_view bundleName, std::string_view assetName) {
  if (bundleName.empty() || assetName.empty()) return {};
  const std::shared_ptr<Archive> bundle = LoadAssetBundle(bundleName, loadedAssetBundleDic);
  return ReadFromBundle(bundle, bundleName, fmt::format("{}.txt", assetName)).value_or("");
}

void ResourceManager::LoadMapData_Test(const std::vector<std::string>& filenames, OnMapLoadComplete onMapComplete,
                                       std::string_view randomKey, bool isClearMapNames, int startStage) {
  const auto loadedData = std::make_shared<GameMapData>();
  if (isClearMapNames) mapNameList.clear();
  for (size_t index = 0; index < filenames.size(); ++index) {
    const std::string& groupMap = filenames[index];
    if (groupMap.empty()) continue;
    // Positions 1, 5, 9 and so on are middles. Empty names still count towards the position, and a
    // negative startStage records nothing.
    if (startStage >= 0 && index % kGroupsInSection == kMiddleGroup) groupMapNameList.push_back(groupMap);

    const std::string groupText = LoadMapData(kGroupMapBundle, groupMap);
    if (groupText.empty()) continue;
    // Calculation zones ignore the key and stay random.
    for (const std::string& name : ChooseMaps(groupText, IsCalculationZone(groupMap) ? "NONE" : randomKey)) {
      mapNameList.push_back(name);
      AddMapText(*loadedData, LoadMapData(kMapBundle, name));
    }
  }
  // Both bundles stay open through the loop, so that they are not opened again for each map.
  UnloadAsset(kMapBundle);
  UnloadAsset(kGroupMapBundle);
  onMapComplete(loadedData);
}

}  // namespace tambrel
