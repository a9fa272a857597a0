// The asset server's version file, which says what to download and where to keep it.

#include "core/resources/asset_version.h"
#include "engine/base/files.h"
#include "fuzz_target.h"

namespace tambrel {
namespace {

// A name that the version file accepted may not lead out of the folder that it is kept in.
void ExpectInside(std::string_view name) {
  const Path folder = "/cache/bundle";
  const Path joined = (folder / name).lexically_normal();
  const auto [end, _] = std::mismatch(folder.begin(), folder.end(), joined.begin(), joined.end());
  if (end != folder.end() || joined == folder) {
    std::fprintf(stderr, "the name \"%.*s\" leads out of its folder\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
}

void LookThrough(const AssetVersion& version) {
  for (const auto& [name, data] : version.bundle) {
    if (!name.empty()) ExpectInside(name);
    for (const std::string& dependency : data.dep) version.GetBundleData(dependency);
  }
  for (const auto& [asset, bundle] : version.bundleLink) {
    version.IsAssetBundle(asset);
    version.GetBundleData(version.GetBundleName(asset));
  }
  if (!version.movieOpening.empty()) ExpectInside(version.movieOpening);
  for (const auto* movies : {&version.movieFileList, &version.adMovieFileList}) {
    for (const AssetVersion::MovieFileInfo& movie : *movies) {
      if (!movie.fileName.empty()) ExpectInside(movie.fileName);
    }
  }
}

}  // namespace
}  // namespace tambrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  if (const std::optional<AssetVersion> version = AssetVersion::Parse(InputText(data, size))) LookThrough(*version);
  AbortOnFaults();
  return 0;
}
