#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tambrel {

// The texts of a run's chain of maps: each list has one line for each map.
struct GameMapData {
  void AddMap(std::string options, std::string lands, std::string elements) {
    optionDatas.push_back(std::move(options));
    landDatas.push_back(std::move(lands));
    elementDatas.push_back(std::move(elements));
  }

  std::vector<std::string> optionDatas;
  std::vector<std::string> landDatas;
  std::vector<std::string> elementDatas;
};

}  // namespace tambrel
