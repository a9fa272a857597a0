#pragma once

#include <string>

#include "resources/tables/parsing.h"
#include "runner/field_object.h"

namespace tambrel {

class Player;

// A character of the story who appears beside the runner.
class Npc : public FieldObject {
  COMPONENT(Npc, FieldObject);

 public:
  // PENDING: NPCs
  void Init(const std::string& /*npcCode*/, float /*x*/, float /*y*/, const OptionDictionary&, int /*type*/) {}
  void Refresh(Player&) {}
  std::string GetNpcCode() const { return {}; }
  void Hide() {}
};

}  // namespace tambrel
