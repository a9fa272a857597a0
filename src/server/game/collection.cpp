#include "server/game/collection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

// One place in a team, and the kind of object that fills it.
struct Place {
  char kind;
  std::string P_PlaySetting::* member;
};

constexpr Place kPlaces[] = {{'C', &P_PlaySetting::character},
                             {'R', &P_PlaySetting::ride},
                             {'P', &P_PlaySetting::pet},
                             {'K', &P_PlaySetting::capsule}};

std::string ObjectOf(const std::string& costumeId) { return costumeId.substr(0, costumeId.find('_')); }

// The screens that send teams wait for an answer behind a cover.
[[noreturn]] void RefuseTeam() { throw Refusal("TEXT_SERVER_BAD_TEAM", Refusal::Then::Restart); }

void CheckSlot(int slot) {
  if (slot < 0 || slot >= Collection::kTeamCount) RefuseTeam();
}

Collection Starters(const ServerTables& tables) {
  Collection collection;
  for (const ObjectRow& object : tables.objects) {
    if (object.isStarter) collection.holdings[object.id].level = 1;
  }
  collection.teams.resize(Collection::kTeamCount);
  for (const auto& [kind, member] : kPlaces) {
    const std::vector<std::string> owned = collection.Owned(kind);
    for (size_t slot = 0; slot < collection.teams.size() && !owned.empty(); ++slot) {
      collection.teams[slot].*member = BaseCostumeOf(owned[slot % owned.size()]);
    }
  }
  return collection;
}

// PENDING: camp (further costumes, and equipment)
P_ObjBase Payload(const std::string& id, const Holding& holding) {
  const std::string open = holding.level > 0 ? "OPEN" : "LOCK";
  return {
      .open = open,
      .level = holding.level,
      .objCount = holding.cards,
      .awakenCount = holding.awakenCount,
      .costume = std::vector<P_Costume>{{.id = BaseCostumeOf(id), .open = open}},
      .selectCostume = std::vector<std::string>(Collection::kTeamCount, BaseCostumeOf(id)),
  };
}

}  // namespace

Collection Collection::Of(Call& call) {
  if (std::optional<Collection> stored = call.account.Find<Collection>()) return std::move(*stored);
  Collection collection = Starters(call.content.Own());
  call.account.Save(collection);
  return collection;
}

std::vector<std::string> Collection::Owned(char kind) const {
  std::vector<std::string> ids;
  for (const auto& [id, holding] : holdings) {
    if (id.starts_with(kind) && holding.level > 0) ids.push_back(id);
  }
  return ids;
}

bool Collection::CanField(const P_PlaySetting& team) const {
  return !team.character.empty() && std::ranges::all_of(kPlaces, [&](const Place& place) {
    const std::string& costume = team.*place.member;
    const std::string object = ObjectOf(costume);
    return costume.empty() ||
           (object.starts_with(place.kind) && holdings.ValueOr(object).level > 0 && costume == BaseCostumeOf(object));
  });
}

void Collection::SetTeam(int slot, const P_PlaySetting& team) {
  CheckSlot(slot);
  if (!CanField(team)) RefuseTeam();
  teams.at(slot) = team;
  // The client draws one anew for each run, from owned and locked characters alike.
  teams.at(slot).relayChar.clear();
}

void Collection::SelectTeam(int slot) {
  CheckSlot(slot);
  selectedTeam = slot;
}

std::string Collection::Describe(const P_PlaySetting& team) const {
  std::vector<std::string> entries;
  for (const Place& place : kPlaces) {
    const std::string& costume = team.*place.member;
    const Holding holding = holdings.ValueOr(ObjectOf(costume));
    if (!costume.empty()) entries.push_back(fmt::format("{}:{}:{}", costume, holding.level, holding.awakenCount));
  }
  return Join(entries, ",");
}

void Collection::Report(Call& call, ToC_PACKETBASE& answer) const {
  const auto list = [&](char kind, auto& payloads) {
    for (const ObjectRow& object : call.content.Own().objects) {
      if (object.id.starts_with(kind)) payloads.Add(object.id, {Payload(object.id, holdings.ValueOr(object.id))});
    }
  };
  list('C', answer.C_CharacterDatas.emplace());
  list('R', answer.C_RideDatas.emplace());
  list('P', answer.C_PetDatas.emplace());
  list('K', answer.C_CapsuleDatas.emplace());
}

}  // namespace tambrel::server
