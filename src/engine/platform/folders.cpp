/*
 * Settles on a data and a cache folder per world and creates them when asked for. UseStandard and
 * Use both overwrite the pair; if neither has run, the first request picks a temporary folder.
 */
#include "engine/platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/world_state.h"

namespace tambrel::Folders {
namespace {

struct State {
  Path data;
  Path cache;
  std::optional<TemporaryFolder> temporary;
};

// The XDG rules have relative paths ignored.
std::optional<Path> FolderInVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? std::optional<Path>(value) : std::nullopt;
}

// Falls back on the user database, then on the working directory, when HOME is missing or
// relative.
Path Home() {
  if (const auto home = FolderInVariable("HOME")) return *home;
  const passwd* user = getpwuid(getuid());
  return user ? Path(user->pw_dir) : std::filesystem::current_path();
}

const State& Chosen() {
  State& state = WorldState<State>();
  // An empty data path means that no choice was made. Use writes to the same State, so the
  // reference sees the new paths.
  if (state.data.empty()) Use(state.temporary.emplace().GetPath());
  return state;
}

Path Made(const Path& folder) {
  std::error_code error;
  // True only if the folder was created now, so the permissions of an existing one are left alone.
  // A failure is logged, and the path is returned all the same.
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  if (error) Log::Warning("Cannot make the folder {}: {}", folder.string(), error.message());
  return folder;
}

}  // namespace

void UseStandard(std::string_view application) {
  State& state = WorldState<State>();
  // With HOME as /home/me and no XDG_DATA_HOME, the application "game" gets
  // /home/me/.local/share/game.
  state.data = FolderInVariable("XDG_DATA_HOME").value_or(Home() / ".local/share") / application;
  state.cache = FolderInVariable("XDG_CACHE_HOME").value_or(Home() / ".cache") / application;
}

void Use(const Path& folder) {
  State& state = WorldState<State>();
  // Made absolute so that a later change of working directory does not move it.
  state.data = std::filesystem::absolute(folder);
  state.cache = state.data / "cache";
}

Path Data() { return Made(Chosen().data); }
Path Cache() { return Made(Chosen().cache); }

}  // namespace tambrel::Folders
