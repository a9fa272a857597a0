#pragma once

#include <string_view>

// The checks for text from a server or a peer that is about to become an address or a path.
namespace tambrel {

// An http or https address with a host, free of blanks and control characters.
bool IsWebAddress(std::string_view address);
// A relative path that stays inside the folder it is joined to.
bool IsSafeRelativePath(std::string_view path);
// The same, with no folders in it.
bool IsSafeFileName(std::string_view name);
// Letters, digits, '_' and '-' only, and at least one of them.
bool IsPlainId(std::string_view id);

}  // namespace tambrel
