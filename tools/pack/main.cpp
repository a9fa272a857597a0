/*
 * Runs the packer on three folders from the command line and turns its outcome into an exit code:
 * 0 for success, 1 for errors or an exception, 2 for a wrong number of arguments.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "pack/packer.h"

namespace {

constexpr const char* kUsage = R"(usage: tambrel-pack CONTENT OUTPUT CACHE
Packs the sources in the folder CONTENT into the built-in archive and the bundles in the folder OUTPUT.
What is slow to make is kept in the folder CACHE, or in $TAMBREL_PACK_CACHE when that is set.
)";

void ShowProgress(size_t done, size_t total, std::string_view name) {
  fmt::print("[{}/{}] Packed {}\n", done, total, name);
  // Output to a pipe is buffered, so progress would otherwise show late.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  try {
    // A variable that is set but empty counts as unset, and the third argument is used.
    const char* sharedCache = std::getenv("TAMBREL_PACK_CACHE");
    const auto errors =
        tambrel::pack::Pack({argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]}, &ShowProgress);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
