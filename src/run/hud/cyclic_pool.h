#pragma once

#include <string_view>
#include <vector>

#include "run/hud/hud_space.h"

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
    mayBeShown.assign(items.size(), true);
    next = 0;
  }

  // Empty in a mode that has no such pop-ups.
  Ref<Item> Take() {
    if (items.empty()) return {};
    next %= items.size();
    mayBeShown[next] = true;
    return items[next++];
  }

  // Refreshes the shown ones, in turn. A pop-up is shown only by whoever took it or walked the pool, so one found
  // hidden is passed over until then.
  void RefreshShown() {
    for (size_t index = 0; index < items.size(); ++index) {
      if (!mayBeShown[index]) continue;
      if (items[index]->IsActiveSelf()) {
        items[index]->Refresh();
      } else {
        mayBeShown[index] = false;
      }
    }
  }

  // A walk may show any of them.
  auto begin() const {
    mayBeShown.assign(items.size(), true);
    return items.begin();
  }
  auto end() const { return items.end(); }

 private:
  std::vector<Ref<Item>> items;
  // By item: taken or walked over since it was last found hidden.
  mutable std::vector<bool> mayBeShown;
  size_t next = 0;
};

}  // namespace tambrel
