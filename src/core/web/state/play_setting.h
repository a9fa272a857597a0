#pragma once

#include <string>
#include <vector>

#include "records/object_payloads.h"

namespace tambrel {

// A team. Each place holds an object's or a costume's id, or is empty.
struct PlaySetting {
  PlaySetting() = default;
  explicit PlaySetting(const P_PlaySetting& setting);

  void InitDatas() { *this = {}; }
  P_PlaySetting GetPlaySetting() const { return {character, ride, pet, capsule, relayChar}; }
  // The places that are filled, in the order of the fields.
  std::vector<std::string> GetPlaySettingCodes() const;
  // Any character of the player's list but the selected team's own; none when there is no other.
  void SetRandomRealyChar();

  bool operator==(const PlaySetting&) const = default;

  std::string character;
  std::string ride;
  std::string pet;
  std::string capsule;
  std::string relayChar;
};

}  // namespace tambrel
