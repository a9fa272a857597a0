#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fields.h"
#include "engine/base/ordered_map.h"

namespace tambrel {

// One bundle on the asset server.
struct BundleData {
  int version = 0;
  int size = 0;
  // The bundles that are opened along with it.
  std::vector<std::string> dep;

  JSON_FIELDS(version, size, dep);
};

// The asset server's version file: what there is to download, and which bundle holds which asset.
struct AssetVersion {
  // One movie on the asset server.
  struct MovieFileInfo {
    std::string fileName;
    int64_t fileSize = 0;
    // Whether the current download has to fetch it.
    bool downloaded = false;

    JSON_FIELDS(fileName, fileSize);
  };

  // Nothing for a text that is no version record, or that names a file outside the cache folder.
  static std::optional<AssetVersion> Parse(std::string_view text);

  // These two take an asset's name with its suffix.
  bool IsAssetBundle(std::string_view assetName) const { return bundleLink.contains(assetName); }
  std::string GetBundleName(std::string_view assetName) const { return bundleLink.ValueOr(assetName); }
  const BundleData* GetBundleData(std::string_view bundleName) const { return bundle.Find(bundleName); }

  OrderedMap<std::string, BundleData> bundle;
  OrderedMap<std::string, std::string> bundleLink;
  std::vector<std::string> lobbyAudioList, gamePlayAudioList, storyAudioList, champAudioList, guild1AudioList;
  std::vector<std::string> bossCommonAudioList, bossAAudioList, bossBAudioList, bossCAudioList, bossDAudioList,
      bossEAudioList, bossFAudioList;
  std::vector<std::string> voices;
  std::vector<MovieFileInfo> movieFileList;
  std::vector<MovieFileInfo> adMovieFileList;
  std::string movieOpening;
  int movieOpeningSize = 0;

  JSON_FIELDS(bundle, bundleLink, lobbyAudioList, gamePlayAudioList, storyAudioList, champAudioList, guild1AudioList,
              bossCommonAudioList, bossAAudioList, bossBAudioList, bossCAudioList, bossDAudioList, bossEAudioList,
              bossFAudioList, voices, movieFileList, adMovieFileList, movieOpening, movieOpeningSize);
};

}  // namespace tambrel
