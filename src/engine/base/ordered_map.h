#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace tambrel {

// A map that is walked in the order of insertion. Entries never move, and may be added during a walk, which then
// reaches them too.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) Add(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  // Returns false, and changes nothing, when the key is taken.
  bool Add(const Key& key, Value value) {
    if (index.contains(key)) return false;
    index.emplace(key, entries.emplace(entries.end(), key, std::move(value)));
    return true;
  }

  // A key that is already there keeps its place in the order.
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    Add(key, Value{});
    return entries.back().second;
  }

  Value* Find(const auto& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const auto& key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  Value ValueOr(const auto& key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }

  bool Remove(const auto& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    entries.erase(found->second);
    index.erase(found);
    return true;
  }

  bool contains(const auto& key) const { return index.contains(key); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() {
    index.clear();
    entries.clear();
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

 private:
  std::list<value_type> entries;
  std::map<Key, iterator, std::less<>> index;
};

}  // namespace tambrel
