#pragma once

#include <string_view>

// The rasteriser passes over what it does not understand and draws the rest, so slips of the pen are caught here.
namespace tambrel::pack {

bool IsDrawableElement(std::string_view name);
bool IsColorAttribute(std::string_view name);
// False for a malformed colour or path. Other attributes are taken on trust.
bool IsSoundValue(std::string_view attribute, std::string_view value);

}  // namespace tambrel::pack
