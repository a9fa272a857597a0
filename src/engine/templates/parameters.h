#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"

namespace tambrel {

using TemplateParameters = StringMap<std::string>;

// Replaces each "${…}" by the parameter that it names, or by the result of the arithmetic in it.
// Throws std::invalid_argument for an unknown name or bad arithmetic.
std::string FillParameters(std::string_view text, const TemplateParameters& parameters);

}  // namespace tambrel
