#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_panel.h"
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

// The rows that a recycling list below `holder` shows, top first.
inline std::vector<Ref<Node>> ShownRows(const Node& holder) {
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& row : holder.FindDescendant("uiRecycleScroll")->Children()) {
    if (row->IsActiveSelf() && row->GetComponent<UIContentBase>()) rows.push_back(row);
  }
  std::ranges::sort(rows, std::greater{}, [](const Ref<Node>& row) { return row->LocalPosition().y; });
  return rows;
}

// Opens the guild panel on a tab, as its button would, and gives that tab's page.
template <class Page>
Ref<Page> OpenGuildPage(UIGuildPanel::GuildTabType tab) {
  const Ref<Lobby> lobby = Lobby::Instance();
  lobby->RefreshMenuState(Lobby::MenuState::Guild);
  lobby->GetUIGuildPanel()->Open(tab);
  Ref<Page> page;
  lobby->GetUIGuildPanel()->GetNode().Walk(Search::ActiveOnly, [&](Node& each) {
    if (const Ref<Page> found = each.GetComponent<Page>()) page = found;
  });
  return page;
}

}  // namespace tambrel
