#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/resources/resource_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/runner/player.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"

namespace tambrel {

// A race on flat land, with the local runner and three others in its records, as the game server would leave them.
class BattleTest : public RunTest {
 protected:
  static constexpr const char* kOthers[] = {"racer-b", "racer-c", "racer-d"};
  static constexpr const char* kNames[] = {"Bibi", "Coco", "Dodo"};

  // Flat land, with the stage's end `end` columns in when it is given.
  static std::string Course(int end = 0) {
    const std::string land = "0 |" + std::string(400, '=') + "|";
    if (end <= 0) return land;
    return "2 |" + std::string(end, ' ') + "E" + std::string(399 - end, ' ') + "|\n" + land;
  }

  void StartRace(const std::string& mode, const std::string& course = Course()) {
    if (!driver) Launch();
    // Signing in fills the player's state anew, so the race's records come after it.
    Play("signin");
    kHudShots.UseLanguage();
    MakeParty(mode == "survivor" || mode == "redzone" ? 3 : 0);
    Start({.course = course, .mode = mode});
    // These races start on the countdown of their room, which stands in for the start line.
    if (mode != "hunting" && mode != "boomerang") {
      Stage().GoTrigger();
    } else {
      Play("until UIGameBattleHunting");
    }
  }

  static void MakeParty(int points) {
    auto& party = GameData::Get().championshipPartyPlayerDatas;
    party.clear();
    const auto add = [&](const std::string& id, const std::string& name, int index) {
      auto member = std::make_shared<ChampionshipPartyPlayerData>();
      member->playerId = id;
      member->nickName = name;
      member->index = index;
      member->level = 10 + index;
      member->character = "C00" + std::to_string(index + 1) + "_C1";
      member->point = points;
      member->isHost = index == 0;
      party.Add(id, member);
    };
    add(WebServer::Instance()->UserID(), "Me", 0);
    for (int i = 0; i < 3; ++i) add(kOthers[i], kNames[i], i + 1);
  }

  // A runner of another racer, `ahead` units from the local one and running on by itself, as a race's copies do.
  static void AddRacer(int index, float ahead) {
    GamePlay& run = Stage();
    Player& local = run.LocalRunner();
    const std::string costume = Member(kOthers[index - 1]).character;
    const Ref<Player> racer = local.GetNode().Clone(local.GetNode().Parent())->GetComponent<Player>();
    racer->GetNode().SetName(costume);
    racer->ChangeCharAniObject(ResourceManager::Instance()->CreateCharacterAnimation(costume));
    racer->Init();
    racer->SetAngle(0);
    racer->SetOpeningToRunStatus();
    racer->SetX(local.GetX() + ahead);
    racer->SetY(local.GetY());
    racer->RenderPos();
    run.players.push_back(racer);
    GamePlayData::Get().readyMultiPlayerCodeIndexes.Add(kOthers[index - 1], index - 1);
    Battle().SetPlayerName(index, kOthers[index - 1], kNames[index - 1], "N");
  }

  static ChampionshipPartyPlayerData& Member(const std::string& id) {
    return *GameData::Get().championshipPartyPlayerDatas.ValueOr(id);
  }
  static ChampionshipPartyPlayerData& Own() { return Member(WebServer::Instance()->UserID()); }
  static UIGamePlayBattle& Battle() { return *BattleHud(); }
  static std::string Text(const Ref<Label>& label) { return label->PlainText(); }
};

}  // namespace tambrel
