#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/command_table.h"
#include "web/records/packet.h"

namespace tambrel::server {

// The player's progress with one character, ride, pet or capsule.
struct Holding {
  int level = 0;  // 0 while it is locked.
  int cards = 0;
  int awakenCount = 0;
  JSON_FIELDS(level, cards, awakenCount);
};

// The objects that the player owns, and the teams made of them. A team names its members by costume.
struct Collection {
  static constexpr std::string_view kDocumentName = "collection";
  static constexpr int kTeamCount = 3;

  // A new account is given the starters.
  static Collection Of(Call& call);

  // The ids of one kind: 'C', 'R', 'P' or 'K'.
  std::vector<std::string> Owned(char kind) const;
  bool CanField(const P_PlaySetting& team) const;
  // Both refuse the command when there is no such slot, or the team cannot be fielded.
  void SetTeam(int slot, const P_PlaySetting& team);
  void SelectTeam(int slot);
  // As profiles show it: "C001_C1:3:0,R001_C1:1:0", with level and awakenings.
  std::string Describe(const P_PlaySetting& team) const;

  // Every object of the game, locked ones too.
  void Report(Call& call, ToC_PACKETBASE& answer) const;

  TextMap<Holding> holdings;
  std::vector<P_PlaySetting> teams;
  int selectedTeam = 0;
  JSON_FIELDS(holdings, teams, selectedTeam);
};

// The costume that an object comes in.
inline std::string BaseCostumeOf(const std::string& objectId) { return objectId + "_C1"; }

}  // namespace tambrel::server
