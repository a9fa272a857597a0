#include "engine/templates/templates.h"

#include "engine/base/fault.h"

namespace tambrel::Templates {

Ref<Node> Instantiate(std::string_view path, Ref<Node>, std::optional<bool>) {
  ReportMissing("template", path);
  return {};
}

void ForgetLoaded() {}

}  // namespace tambrel::Templates
