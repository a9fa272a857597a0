#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/packet.h"
#include "server/command_table.h"

namespace tambrel::server {

// The player's progress with one character, ride, pet or capsule.
struct Holding {
  int level = 0;  // 0 while it is locked.
  int cards = 0;
  int awakenCount = 0;
  // The costumes won besides the one that it comes in, by id, with their levels.
  TextMap<int> costumes;
  // Cards of its pieces of equipment, by id; a piece holds up to kPieceCards.
  TextMap<int> equipment;
  // The costume that each team shows it in, where one was chosen; the one that it comes in otherwise.
  std::vector<std::string> selectCostume;
  JSON_FIELDS(level, cards, awakenCount, costumes, equipment, selectCostume);

  // The costume that it comes in, or one that it has won.
  bool Wears(const std::string& objectId, const std::string& costume) const;
};

// One place in a team, and the kind of object that fills it.
struct TeamPlace {
  char kind;
  std::string P_PlaySetting::* member;
};

inline constexpr TeamPlace kTeamPlaces[] = {{'C', &P_PlaySetting::character},
                                            {'R', &P_PlaySetting::ride},
                                            {'P', &P_PlaySetting::pet},
                                            {'K', &P_PlaySetting::capsule}};

// Cards of a locked object that unlock it, and the most that one piece of equipment takes.
inline constexpr int kUnlockCards = 10;
inline constexpr int kPieceCards = 10;
inline constexpr int kPiecesPerObject = 5;

// The objects that the player owns, and the teams made of them. A team names its members by costume.
struct Collection {
  static constexpr std::string_view kDocumentName = "collection";
  static constexpr int kTeamCount = 3;

  // A new account is given the starters.
  static Collection Of(Call& call);

  // The ids of one kind: 'C', 'R', 'P' or 'K'.
  std::vector<std::string> Owned(char kind) const;
  // Every member an owned object of its place's kind, in a costume that it wears.
  bool CanField(const P_PlaySetting& team) const;
  // Both refuse the command when there is no such slot, or the team cannot be fielded.
  void SetTeam(int slot, const P_PlaySetting& team);
  void SelectTeam(int slot);
  // Has a team show an owned object of the kind in a costume that it wears, whether or not the team fields it.
  // Refuses the command otherwise, as SetTeam does.
  void ChooseCostume(int slot, char kind, const std::string& costume);
  // As profiles show it: "C001_C1:3:0,R001_C1:1:0", with level and awakenings.
  std::string Describe(const P_PlaySetting& team) const;

  // Every object of the game, locked ones too, with every costume and piece of equipment that it has, and every
  // costume collection.
  void Report(Call& call, ToC_PACKETBASE& answer) const;
  // The costume that a team shows the object in.
  std::string ChosenCostume(const std::string& objectId, int slot) const;

  // The cards that the object can still use: what its unlocking, levels and awakenings take, less what it holds.
  int CardRoom(Call& call, const std::string& objectId) const;
  // The cards that its next step takes: kUnlockCards while it is locked, then a level's or an awakening's.
  int NextNeed(Call& call, const std::string& objectId) const;

  TextMap<Holding> holdings;
  std::vector<P_PlaySetting> teams;
  int selectedTeam = 0;
  // The costume collections whose rewards have been received.
  std::vector<std::string> takenCollections;
  JSON_FIELDS(holdings, teams, selectedTeam, takenCollections);
};

// The costume that an object comes in.
inline std::string BaseCostumeOf(const std::string& objectId) { return objectId + "_C1"; }

// The object that a costume or a piece of equipment belongs to: "C001" of "C001_C2" and of "C001_ACC3".
inline std::string ObjectOf(const std::string& id) { return id.substr(0, id.find('_')); }

// Every costume of the object that the costume table lists, the one that it comes in first.
std::vector<std::string> CostumesOf(Call& call, const std::string& objectId);
// Its pieces of equipment: "C001_ACC1" to "C001_ACC5".
std::vector<std::string> PiecesOf(const std::string& objectId);

}  // namespace tambrel::server
