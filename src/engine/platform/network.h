#pragma once

#include <string_view>

namespace tambrel {

// Whether a web address, or a bare host, names this machine.
bool IsLoopback(std::string_view address);
// Whether any connection that leads away from this machine is up.
bool HasNetwork();

}  // namespace tambrel
