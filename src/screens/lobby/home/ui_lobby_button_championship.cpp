/*
 * Fills the championship button with the player's league icon and a line about the standing. Init
 * sets the parts that stay, then calls RefreshToEnable, which can be called again alone when the
 * league or the score has changed. Standing chooses the wording of the line.
 */
#include "screens/lobby/home/ui_lobby_button_championship.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The tests go from least to most: league 0 is unranked whatever the score, and a league without a
// score has no place to tell yet. Only then are the rank and the length of the ranking list given,
// such as 4 of 20.
std::string Standing(int league) {
  const GameData& data = GameData::Get();
  const std::string name = UIUtil::GetChampionshipLeagueText(league);
  if (league == 0) return Format("{0} - {1}", name, GetText("UI_LOBBY_LEAGUE_UNRANK"));
  if (data.championshipScore <= 0) return Format("{0} - {1}", name, GetText("UI_LOBBY_LEAGUE_NONE"));
  const int rivals = static_cast<int>(data.GetChampionshipRankingList().size());
  return GetText("UI_LOBBY_CHAMP_DESC", name, data.myChampionshipLeagueRanking, rivals);
}

}  // namespace

DEFINE_COMPONENT(UILobbyButtonChampionship) { FIELDS(lblPlay, objBubble, lblBubble, sprChampionship); }

void UILobbyButtonChampionship::Init(Callback<> onClick) {
  InitButton("UI_LOBBY_LEAGUE_TITLE", std::move(onClick));
  lblPlay->SetText(GetText("UI_LOBBY_PLAY"));
  RefreshToEnable();
}

void UILobbyButtonChampionship::RefreshToEnable() {
  // A negative league is taken as 0, so the bubble, the icon and the line all treat it as
  // unranked.
  const int league = std::max(GameData::Get().championshipLeague, 0);
  objBubble->SetActive(league == 0);
  lblBubble->SetText(GetText("UI_LOBBY_BUBBLE_PLAYABLE"));
  sprChampionship->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(league));
  lblDesc->SetText(Standing(league));
}

}  // namespace tambrel
