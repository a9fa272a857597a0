/*
 * Searches settings from the back, so that a later one overrides an earlier one, and turns a
 * problem into a ContentError with its place.
 */
#include "engine/templates/blueprint.h"

#include "engine/base/fault.h"

namespace tambrel {

const Blueprint::Setting* Blueprint::Find(std::string_view settingName) const {
  const auto found = std::ranges::find(settings.rbegin(), settings.rend(), settingName, &Setting::name);
  return found == settings.rend() ? nullptr : &*found;
}

void FailAt(const SourceLocation& where, std::string_view problem) {
  throw ContentError(where.file, where.line, problem);
}

}  // namespace tambrel
