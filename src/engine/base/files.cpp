/*
 * Reads and replaces whole files, and finds the content folder from the running program's path.
 * Failures to read or write come back as an empty optional or false.
 */
#include "engine/base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace tambrel {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(const Path& path, std::string_view bytes, FileAccess access) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);

  // The draft lies in the target's own folder, as a rename cannot cross file systems.
  std::string draft = path.string() + ".partial-XXXXXX";
  const int file = mkstemp(draft.data());
  if (file < 0) return false;
  // mkstemp makes a file that its owner alone can open, so only shared files need their mode
  // widened.
  bool written = (access == FileAccess::OwnerOnly || fchmod(file, 0644) == 0) && WriteAll(file, bytes);
  // The call stands before `&&` so that it runs even after a failure; the same order below makes
  // sure the descriptor is closed.
  written = fdatasync(file) == 0 && written;
  written = close(file) == 0 && written;
  if (written) std::filesystem::rename(draft, path, error);
  if (written && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

Path ShareFolder() {
  // For a program at "/opt/game/bin/run" this gives "/opt/game/share/tambrel".
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tambrel";
}

}  // namespace tambrel
