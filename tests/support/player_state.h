#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/web/state/game_data.h"

// Brings a bare World to where the title would have left it, without a server.
namespace tambrel {

// Rows by table name, with bars between the cells: {{"objawake", {"30|10|GOLD:500"}}}. Missing cells are empty.
using TableRows = std::map<std::string, std::vector<std::string>>;

// Mounts every packed bundle, texts included, and loads the game's tables. The tables named hold the given rows only.
void LoadRealTables(const TableRows& replaced = {});

inline constexpr char kSampleUserId[] = "1001";

// Loads the tables and fills the store: an English-speaking player past the tutorials, with some of each currency, who
// owns every object at level 1 and has selected the team C001, R001, P001, K001.
GameData& SignInSamplePlayer(const TableRows& replaced = {});

}  // namespace tambrel
