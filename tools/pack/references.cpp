#include "pack/references.h"

#include "engine/assets/xml.h"

namespace tambrel::pack {

void CheckReferences(const std::vector<Source>& sources, Plan& plan) {
  for (const Source& source : sources) {
    if (source.name.ends_with(".xml")) plan.Try([&] { ParseXml(source.path, source.text); });
  }
}

}  // namespace tambrel::pack
