#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace tambrel {

inline constexpr int kNoIndex = -1;

// The index of the item whose `name` is that, or kNoIndex.
template <class Item>
int IndexOfNamed(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? kNoIndex : static_cast<int>(found - items.begin());
}

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  const int index = IndexOfNamed(items, name);
  return index == kNoIndex ? nullptr : &items[index];
}

}  // namespace tambrel
