#pragma once

#include <string>

#include "resources/tables/parsing.h"
#include "runner/field_object.h"

namespace tambrel {

class Hurdle;
class Player;

// A place in the map that does something when the runner reaches it.
class GameTrigger : public FieldObject {
  COMPONENT(GameTrigger, FieldObject);

 public:
  // PENDING: triggers
  void Init(const std::string& /*triggerCode*/, float /*x*/, float /*y*/, const OptionDictionary&) {}
  void Refresh(Player&) {}
  void RefreshMultiPlayer(Player&) {}
  void RefreshSuvivalRedZoneSpeedTrigger(Hurdle& /*redZone*/) {}
  bool IsMultiTrigger() const { return false; }
  void TriggerOff() { SetActive(false); }
};

}  // namespace tambrel
