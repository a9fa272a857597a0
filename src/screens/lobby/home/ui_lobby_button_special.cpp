/*
 * Tells facts about the special modes in turn on one label, each with its own icon.
 * RefreshInfoProcess runs in the rotation slot and calls one Set method after another, skipping
 * those above the player's level. For a battle still to come, SetBattleInfo starts a second task
 * in the countdown slot, which rewrites the same label each second. When that reaches zero it asks
 * the server for fresh data, and the answer begins the rotation anew.
 */
#include "screens/lobby/home/ui_lobby_button_special.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/countdown.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr float kSecondsPerFact = 5;

// In the largest unit alone: "23h".
std::string LeftTimeText(int seconds) {
  const TimeParts left(seconds);
  return std::to_string(left.In(left.LargestUnit())) + GetText(UnitTextKey(left.LargestUnit()));
}

}  // namespace

DEFINE_COMPONENT(UILobbyButtonSpecial) { FIELDS(sprTicket, sprBattle, sprBoss); }

void UILobbyButtonSpecial::Init(Callback<> onClick) {
  InitButton("UI_LOBBY_SPECIAL", std::move(onClick));
  RefreshToEnable();
}

Task UILobbyButtonSpecial::RefreshInfoProcess() {
  // The task ends here for a beginner, so the line stays until RefreshToEnable is called again.
  if (GameData::Get().level < GameData::BATTLE_UNLOCK_LEVEL) {
    ShowIcon(sprTicket);
    lblDesc->SetText(GetText("UI_LOBBY_SPECIAL_BEGINNER_DESC"));
    co_return;
  }
  // Each fact with the level from which it is told; the tickets and the battle are told from the first level here.
  const std::pair<void (Self::*)(), int> kFacts[] = {{&Self::SetSpecialTicketInfo, GameData::BATTLE_UNLOCK_LEVEL},
                                                     {&Self::SetBattleInfo, GameData::BATTLE_UNLOCK_LEVEL},
                                                     {&Self::SetBossInfo, GameData::BOSS_UNLOCK_LEVEL}};
  for (;;) {
    bool isTold = false;
    for (const auto& [showFact, level] : kFacts) {
      // The battle's countdown writes to the label that all facts share, so it must stop before
      // the next fact is shown. It therefore runs only during the battle's own five seconds.
      countdown.Stop();
      // The level is read on each turn, so a fact unlocked meanwhile joins in without a restart.
      if (GameData::Get().level < level) continue;
      (this->*showFact)();
      isTold = true;
      co_await Seconds(kSecondsPerFact);
    }
    // A level that has fallen below every fact's own since the start would otherwise turn this loop for ever within
    // one frame.
    if (!isTold) co_await Seconds(kSecondsPerFact);
  }
}

void UILobbyButtonSpecial::ShowIcon(Ref<Image> icon) {
  // Every icon is set, not just the new one, so exactly the chosen one stays visible.
  for (const Ref<Image>& each : {sprTicket, sprBattle, sprBoss}) each->SetActive(each == icon);
}

void UILobbyButtonSpecial::SetSpecialTicketInfo() {
  ShowIcon(sprTicket);
  lblDesc->SetText(GetText("UI_LOBBY_SPECIAL_TICKET_DESC", GameData::Get().specialTicket));
}

void UILobbyButtonSpecial::SetBattleInfo() {
  const auto info = GameData::Get().battleInfoData;
  // Two things can be absent, the server's info and the table row for its type; a null battle
  // stands for both.
  const BattleData* battle = info ? Tables().GetBattleData(info->type) : nullptr;
  ShowIcon(sprBattle);
  if (!battle) {
    sprBattle->SetSprite("");
    lblDesc->SetText("BattleInfoData || BattleData is null");
    return;
  }
  sprBattle->SetSprite(battle->typeIcon);
  // Any state other than "PROGRESS" is treated as a battle to come, with leftSec as the moment it
  // starts.
  if (info->state == "PROGRESS") {
    lblDesc->SetText(GetText("UI_LOBBY_SPECIAL_BATTLE_PROGRESS_DESC", GetTitleName(*battle)));
  } else {
    countdown.Restart(CountDownToBattle(GetTitleName(*battle), info->leftSec));
  }
}

void UILobbyButtonSpecial::SetBossInfo() {
  const auto boss = GameData::Get().bossData;
  ShowIcon(sprBoss);
  // The store keeps an empty record for a boss that the server has not told of.
  if (!boss || boss->id.empty()) {
    sprBoss->SetSprite("");
    lblDesc->SetText("BossData is null");
    return;
  }
  sprBoss->SetSprite(Format("Special_Icon_Boss_{0}", boss->id));
  const char* state = boss->isOpen ? "UI_LOBBY_SPECIAL_BOSS_PLAY_DESC" : "UI_LOBBY_SPECIAL_BOSS_COMPLETE_DESC";
  lblDesc->SetText(GetText(Format("TEXT_BOSS_NAME_{0}", boss->id)) + " - " + GetText(state));
}

// The title is taken by value because the task outlives the call that starts it; a reference to
// the caller's temporary would dangle.
Task UILobbyButtonSpecial::CountDownToBattle(std::string title, int deadline) {
  for (;; co_await Seconds(1)) {
    // A moment already past counts as 0, so the text never goes negative and the request goes out
    // at once. With 2 seconds left the label is written for 2, 1 and 0.
    const int left = std::max(SecondsUntil(deadline), 0);
    lblDesc->SetText(GetText("UI_LOBBY_SPECIAL_BATTLE_READY_DESC", title, LeftTimeText(left)));
    if (left == 0) break;
  }
  WebServer::Instance()->SendRequestSpecialData({this, &Self::RefreshToEnable}, {});
}

}  // namespace tambrel
