/*
 * Makes a uniquely named folder and removes it on destruction, where errors are ignored because a
 * destructor must not throw.
 */
#include "engine/platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tambrel {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tambrel-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  // mkdtemp has written the unique ending over the X's in place.
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace tambrel
