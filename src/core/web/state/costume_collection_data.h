#pragma once

#include <string>

#include "records/mission_payloads.h"

namespace tambrel {

// Progress towards a reward for collecting one object's costumes.
struct CostumeCollectionData {
  CostumeCollectionData(std::string id, const P_CostumeCollection& collection);

  bool IsReceptible() const { return !isCompleted && progress >= goal; }

  std::string id;
  std::string reward;
  int progress;
  int goal;
  std::string icon;
  std::string action;
  // The reward has been received.
  bool isCompleted;
};

}  // namespace tambrel
