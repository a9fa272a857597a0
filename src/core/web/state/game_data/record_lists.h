#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

#include "core/web/state/game_data.h"

// What the store's source files share for building and searching lists of records.
namespace tambrel {

template <class Value>
std::vector<Value> ValuesOf(const TextMap<Value>& map) {
  std::vector<Value> values;
  for (const auto& [id, value] : map) values.push_back(value);
  return values;
}

// One record for each payload, in the answer's order.
template <class Record, class Payload, class... Extra>
SharedList<Record> MakeRecords(const std::vector<Payload>& payloads, const Extra&... extra) {
  SharedList<Record> records;
  for (const Payload& payload : payloads) records.push_back(std::make_shared<Record>(payload, extra...));
  return records;
}

template <class Record, class Payload, class... Extra>
SharedList<Record> MakeRecords(const TextMap<Payload>& payloads, const Extra&... extra) {
  SharedList<Record> records;
  for (const auto& [id, payload] : payloads) records.push_back(std::make_shared<Record>(id, payload, extra...));
  return records;
}

// The first record whose `field` has that value.
template <class Record>
std::shared_ptr<Record> FindRecord(const SharedList<Record>& records, auto field, const auto& value) {
  const auto found = std::ranges::find(records, value, field);
  return found == records.end() ? nullptr : *found;
}

// Equals keep their order.
template <class Record>
SharedList<Record> HighestFirst(SharedList<Record> records, auto score) {
  std::ranges::stable_sort(records, std::greater{}, score);
  return records;
}

// Each level of the player, or of a guild, keeps the bonuses of those before it.
float ScoreBonusUpTo(const auto& levelRows, int level) {
  float bonus = 0;
  for (const auto& row : levelRows | std::views::take(std::max(level, 0))) bonus += row.scoreBonus;
  return bonus;
}

}  // namespace tambrel
