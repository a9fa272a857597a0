/*
 * Keeps the objects that a player owns and the three teams made of them, as one document of the
 * account. Collection::Of loads it, or makes and saves the starters; the methods that change it
 * work on that copy in memory, and the caller has to save it. Teams name costumes, so ObjectOf
 * leads from a team's member to its holding, and Wears decides whether that holding has the
 * costume. Report turns the whole into payloads for the client, while CardRoom and NextNeed
 * measure holdings against the shared level and awakening tables.
 */
#include "server/game/collection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "server/game/costumes.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

// The screens that send teams wait for an answer behind a cover.
[[noreturn]] void RefuseTeam() { throw Refusal("TEXT_SERVER_BAD_TEAM", Refusal::Then::Restart); }

// Slots run from 0 to kTeamCount - 1. The methods that write by slot call this before they index
// with it.
void CheckSlot(int slot) {
  if (slot < 0 || slot >= Collection::kTeamCount) RefuseTeam();
}

// The holdings are filled first, since the teams are then drawn from what Owned finds in them.
Collection Starters(const ServerTables& tables) {
  Collection collection;
  for (const ObjectRow& object : tables.objects) {
    if (object.isStarter) collection.holdings[object.id].level = 1;
  }
  collection.teams.resize(Collection::kTeamCount);
  for (const auto& [kind, member] : kTeamPlaces) {
    const std::vector<std::string> owned = collection.Owned(kind);
    // Starters are dealt out in turn: with two characters, slots 0, 1 and 2 get the first, the
    // second and the first again. A kind without starters leaves its place empty, and the check
    // also keeps the remainder from dividing by zero.
    for (size_t slot = 0; slot < collection.teams.size() && !owned.empty(); ++slot) {
      collection.teams[slot].*member = BaseCostumeOf(owned[slot % owned.size()]);
    }
  }
  return collection;
}

std::string_view OpenOrLocked(bool isOpen) { return isOpen ? "OPEN" : "LOCK"; }

// Works for an object without a holding too: it reads as level 0 and comes out locked.
P_ObjBase Payload(Call& call, const std::string& id, const Collection& collection) {
  const Holding holding = collection.holdings.ValueOr(id);
  std::vector<P_Costume> costumes;
  for (const std::string& costume : CostumesOf(call, id)) {
    const bool isBase = costume == BaseCostumeOf(id);
    const int* level = holding.costumes.Find(costume);
    // The base costume opens with its object and has no entry of its own. Another is open once it
    // has an entry, even at level 0, so the pointer is tested and not the level.
    const bool isOpen = isBase ? holding.level > 0 : level != nullptr;
    costumes.push_back({.id = costume, .open = std::string(OpenOrLocked(isOpen)), .level = level ? *level : 0});
  }
  std::vector<P_Equipment> pieces;
  for (const std::string& piece : PiecesOf(id)) {
    // A single card opens a piece.
    const int cards = holding.equipment.ValueOr(piece);
    pieces.push_back({.id = piece, .open = std::string(OpenOrLocked(cards > 0)), .count = cards});
  }
  return {
      .open = std::string(OpenOrLocked(holding.level > 0)),
      .level = holding.level,
      .objCount = holding.cards,
      .awakenCount = holding.awakenCount,
      .costume = std::move(costumes),
      .equipment = std::move(pieces),
      .selectCostume =
          [&] {
            std::vector<std::string> chosen;
            for (int slot = 0; slot < Collection::kTeamCount; ++slot)
              chosen.push_back(collection.ChosenCostume(id, slot));
            return chosen;
          }(),
  };
}

// Takes a row of either table; a missing row counts as no cards.
int CardsOf(const auto* row) { return row ? row->requireCardCount : 0; }

}  // namespace

// Says nothing of the object's level: the base costume passes even while the object is locked.
// Callers to whom that matters, such as CanField and ChooseCostume, test the level themselves.
bool Holding::Wears(const std::string& objectId, const std::string& costume) const {
  if (costume == BaseCostumeOf(objectId)) return true;
  return ObjectOf(costume) == objectId && costumes.Find(costume) != nullptr;
}

Collection Collection::Of(Call& call) {
  if (std::optional<Collection> stored = call.account.Find<Collection>()) return std::move(*stored);
  Collection collection = Starters(call.content.Own());
  call.account.Save(collection);
  return collection;
}

std::vector<std::string> Collection::Owned(char kind) const {
  std::vector<std::string> ids;
  for (const auto& [id, holding] : holdings) {
    // A holding may exist at level 0, with cards gathered towards its unlocking, and is not owned
    // yet.
    if (id.starts_with(kind) && holding.level > 0) ids.push_back(id);
  }
  return ids;
}

// A team needs a character; the other places may stay empty. "C001_C1" in the ride's place fails,
// as its object does not start with 'R'.
bool Collection::CanField(const P_PlaySetting& team) const {
  return !team.character.empty() && std::ranges::all_of(kTeamPlaces, [&](const TeamPlace& place) {
    const std::string& costume = team.*place.member;
    const std::string object = ObjectOf(costume);
    const Holding holding = holdings.ValueOr(object);
    return costume.empty() || (object.starts_with(place.kind) && holding.level > 0 && holding.Wears(object, costume));
  });
}

void Collection::SetTeam(int slot, const P_PlaySetting& team) {
  CheckSlot(slot);
  // Both checks come before the write, so a refused team leaves the stored one as it was.
  if (!CanField(team)) RefuseTeam();
  teams.at(slot) = team;
  // The client draws one anew for each run, from owned and locked characters alike.
  teams.at(slot).relayChar.clear();
}

void Collection::SelectTeam(int slot) {
  CheckSlot(slot);
  selectedTeam = slot;
}

void Collection::ChooseCostume(int slot, char kind, const std::string& costume) {
  CheckSlot(slot);
  const std::string object = ObjectOf(costume);
  // Find adds no entry for an unknown object, and the null test below has to stand before the uses
  // of the holding.
  Holding* holding = holdings.Find(object);
  if (!object.starts_with(kind) || !holding || holding->level < 1 || !holding->Wears(object, costume)) RefuseTeam();
  // Grows the list to one entry for each team and never shortens it. Choosing "C001_C2" for slot 2
  // of an empty list gives "", "", "C001_C2"; ChosenCostume reads the empty ones as the base
  // costume.
  holding->selectCostume.resize(std::max<size_t>(holding->selectCostume.size(), kTeamCount));
  holding->selectCostume[slot] = costume;
}

std::string Collection::Describe(const P_PlaySetting& team) const {
  std::vector<std::string> entries;
  for (const TeamPlace& place : kTeamPlaces) {
    const std::string& costume = team.*place.member;
    const Holding holding = holdings.ValueOr(ObjectOf(costume));
    if (!costume.empty()) entries.push_back(fmt::format("{}:{}:{}", costume, holding.level, holding.awakenCount));
  }
  return Join(entries, ",");
}

void Collection::Report(Call& call, ToC_PACKETBASE& answer) const {
  const auto list = [&](char kind, auto& payloads) {
    // Walks the game's table and not the holdings, which is how locked objects get in.
    for (const ObjectRow& object : call.content.Own().objects) {
      if (object.id.starts_with(kind)) payloads.Add(object.id, {Payload(call, object.id, *this)});
    }
  };
  list('C', answer.C_CharacterDatas.emplace());
  list('R', answer.C_RideDatas.emplace());
  list('P', answer.C_PetDatas.emplace());
  list('K', answer.C_CapsuleDatas.emplace());
  answer.C_CostumeCollectionDatas = CostumeCollectionRecords(call, *this);
}

std::string Collection::ChosenCostume(const std::string& objectId, int slot) const {
  const Holding holding = holdings.ValueOr(objectId);
  const std::string* chosen =
      slot >= 0 && slot < std::ssize(holding.selectCostume) ? &holding.selectCostume[slot] : nullptr;
  // A slot outside the list, an empty entry and a costume that the object does not wear all fall
  // back to the base costume.
  return chosen && holding.Wears(objectId, *chosen) ? *chosen : BaseCostumeOf(objectId);
}

// For example, a locked object with 4 cards, where the level table counts 3 and its rows 1 and 2
// take 2 and 5 cards, and no awakenings are listed, has room for 10 + 2 + 5 - 4 = 13.
int Collection::CardRoom(Call& call, const std::string& objectId) const {
  const StaticData& tables = call.content.Shared();
  const Holding holding = holdings.ValueOr(objectId);
  // Level n of the table is the step from level n; the last level has none.
  int64_t needed = holding.level > 0 ? 0 : kUnlockCards;
  // Unlocking leads to level 1, so a locked object counts its levels from there, on top of
  // kUnlockCards.
  for (int level = std::max(holding.level, 1); level < tables.GetObjectLevelUpDataCount(); ++level) {
    needed += CardsOf(tables.GetObjectLevelUpData(level));
  }
  for (int awakening = std::max(holding.awakenCount, 0); awakening < tables.GetObjectAwakenDataCount(); ++awakening) {
    needed += CardsOf(tables.GetObjectAwakenData(awakening));
  }
  // An object that holds more than it needs has room for 0, not for a negative count.
  return static_cast<int>(std::clamp<int64_t>(needed - holding.cards, 0, INT32_MAX));
}

int Collection::NextNeed(Call& call, const std::string& objectId) const {
  const StaticData& tables = call.content.Shared();
  const Holding holding = holdings.ValueOr(objectId);
  if (holding.level == 0) return kUnlockCards;
  const ObjectAwakenData* awakening = tables.GetObjectAwakenData(holding.awakenCount);
  // A due awakening goes before the next level. If the next awakening requires level 5, an object
  // at level 4 is told the level's cards and at level 5 the awakening's. With no awakening left,
  // the level decides.
  if (awakening && holding.level >= awakening->requireLevel) return awakening->requireCardCount;
  return CardsOf(tables.GetObjectLevelUpData(holding.level));
}

std::vector<std::string> CostumesOf(Call& call, const std::string& objectId) {
  std::vector<std::string> costumes{BaseCostumeOf(objectId)};
  // The '_' keeps "C001" from also taking in the costumes of an object such as "C0012".
  const std::string prefix = objectId + '_';
  for (const auto& [id, row] : call.content.Shared().GetCostumeDetailDataDic()) {
    // The base costume is in the list already, whether or not the table has it, and must not come
    // twice.
    if (id.starts_with(prefix) && id != costumes.front()) costumes.push_back(id);
  }
  return costumes;
}

// Built from the id alone, without asking a table whether the object exists.
std::vector<std::string> PiecesOf(const std::string& objectId) {
  std::vector<std::string> pieces;
  for (int number = 1; number <= kPiecesPerObject; ++number)
    pieces.push_back(fmt::format("{}_ACC{}", objectId, number));
  return pieces;
}

}  // namespace tambrel::server
