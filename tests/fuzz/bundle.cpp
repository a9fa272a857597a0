// A downloaded bundle: a zip file that may be damaged, truncated or made to harm.

#include "engine/assets/archive.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  std::shared_ptr<Archive> bundle;
  try {
    bundle = Archive::FromBytes("fuzz", std::string(InputText(data, size)));
  } catch (const ContentError&) {
    AbortOnFaults();
    return 0;
  }
  for (const std::string& name : bundle->Names()) {
    bundle->Has(name);
    bundle->Origin(name);
    try {
      bundle->Read(name);
    } catch (const ContentError&) {
      continue;  // A damaged entry is refused on its own, and the others are still read.
    }
  }
  bundle->Read("missing.txt");
  AbortOnFaults();
  return 0;
}
