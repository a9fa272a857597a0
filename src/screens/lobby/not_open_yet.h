#pragma once

#include <string_view>

namespace tambrel {

// PENDING: the lobby's later screens. These two go when the last of them has been built.
void ShowNotOpenYet();
// Whether the screen's template exists. If it does not, the player is told so.
bool IsOpenYet(std::string_view templatePath);

}  // namespace tambrel
