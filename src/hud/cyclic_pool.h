#pragma once

#include <string_view>
#include <vector>

#include "hud/hud_space.h"

namespace tambrel {

// Pop-ups that are handed out in turn. One that is still showing when its turn comes again starts anew.
template <class Item>
class CyclicPool {
 public:
  // Loads the template once and copies it for the rest; all of them are initialised and hidden.
  void Fill(size_t count, std::string_view path, Ref<Node> parent, Vec2 place = {}) {
    if (items.empty()) items.push_back(LoadHudPart<Item>(path, parent, place));
    while (items.size() < count) items.push_back(items.front()->GetNode().Clone(parent)->template GetComponent<Item>());
    for (const Ref<Item>& item : items) item->Init();
    next = 0;
  }

  // Empty in a mode that has no such pop-ups.
  Ref<Item> Take() {
    if (items.empty()) return {};
    next %= items.size();
    return items[next++];
  }

  void RefreshShown() {
    for (const Ref<Item>& item : items) {
      if (item->IsActiveSelf()) item->Refresh();
    }
  }

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<Ref<Item>> items;
  size_t next = 0;
};

}  // namespace tambrel
