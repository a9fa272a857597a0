/*
 * Runs the screen at the end of a battle: it orders the race's members, hands each to a row, and
 * opens the rows from last to first. Open resets two flags, lays out the buttons and plays the
 * sound of the own place before it calls RefreshUserInfo. Later calls of RefreshUserInfo fill the
 * rows again from the shared member records without repeating the opening. From here the player
 * goes to the lobby, or through a lobby server request into another quick play.
 */
#include "run/hud/results/ui_result_battle.h"

#include <algorithm>
#include <memory>

#include "core/app/audio/audio_manager.h"
#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "records/popup_payload.h"
#include "records/tables/static_data.h"
#include "run/hud/battle/own_race_record.h"
#include "run/hud/results/ui_result_battle_user.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/launch/ui_start_ticket.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_share_screen_shot.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr Vec2 kCloseBesideStart{-130, -245};
constexpr Vec2 kCloseAlone{0, -245};
constexpr Vec2 kShareBesideStart{-293, -271};
constexpr Vec2 kShareBesideClose{-163, -271};
// Indexed by the grade, which counts from 0: grade 0 plays the first sound and grade 3 the last.
constexpr const char* kPlaceSounds[] = {"SFX_GUILD_RESULT_1ST", "SFX_GUILD_RESULT_2ND", "SFX_GUILD_RESULT_3RD",
                                        "SFX_GUILD_RESULT_4TH"};

// Finished members first, then those still racing, then those who retired, died or dropped; each by place.
std::vector<std::shared_ptr<ChampionshipPartyPlayerData>> MembersByPlace() {
  std::vector<std::shared_ptr<ChampionshipPartyPlayerData>> members;
  for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
    if (member) members.push_back(member);
  }
  // The state is compared before the grade, so a finisher with grade 2 still stands ahead of a
  // racing member with grade 0. This relies on the numeric order of the states; equal pairs keep
  // the order of the map.
  std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
    return std::pair(static_cast<int>(a->state), a->grade) < std::pair(static_cast<int>(b->state), b->grade);
  });
  return members;
}

}  // namespace

DEFINE_COMPONENT(UIResultBattle) {
  FIELDS(users, lblTitleText, lblSubTitleText, objClose, btnClose, lblClose, objStartGame, uiStartTicket,
         uiShareScreenShot, isTest);
}

void UIResultBattle::OnEnable() {
  Base::OnEnable();
  // The screen can be enabled many times. The exchange raises the flag and returns its old value,
  // so the button is bound on the first time only.
  if (std::exchange(isCloseBound, true)) return;
  btnClose->SetDelegateOnClick({this, &Self::OnClickClose});
}

void UIResultBattle::Open() {
  Base::Open();
  // Both flags go down before anything is filled, which lets the opening play once for each time
  // the screen is opened.
  isPlaySound = false;
  isPlayOpenEffect = false;
  lblTitleText->SetText(GetText("RESULT_BATTLE_TITLE"));
  lblClose->SetText(GetText("UI_POPUP_TITLE_GOOUTGAME"));
  uiShareScreenShot->Init();

  const GameData& data = GameData::Get();
  if (!isTest) {
    if (const Ref<GamePlay> play = GamePlay::Instance()) {
      for (const Ref<Player>& runner : play->players) {
        if (runner && runner->IsActiveSelf()) runner->Hide();
      }
    }
    if (const BattleData* row = Tables().GetBattleData(data.battleID)) lblSubTitleText->SetText(row->iconText);
  }
  battleInfoData = data.battleInfoData;
  // Without battle info there is no row either, and LayOutButtons then leaves out the start
  // button.
  battleData = battleInfoData ? Tables().GetBattleData(battleInfoData->type) : nullptr;
  LayOutButtons();
  PlayPlaceSound();
  RefreshUserInfo();
}

void UIResultBattle::LayOutButtons() {
  const bool mayStartAgain = battleInfoData && battleData && battleInfoData->state == "PROGRESS";
  objStartGame->SetActive(mayStartAgain);
  objClose->SetActive(true);
  // The close button makes room for the start button at x -130, or stands in the middle when it is
  // alone.
  const Vec2 close = mayStartAgain ? kCloseBesideStart : kCloseAlone;
  objClose->SetLocalPosition(close.x, close.y);
  if (mayStartAgain && uiStartTicket) uiStartTicket->Init({}, {this, &Self::StartGame});

  if (mayStartAgain) {
    uiShareScreenShot->SetPosBtnShare(kShareBesideStart.x, kShareBesideStart.y);
    // The share widget's list has to follow the button: added while it shows, removed when it
    // doesn't.
    uiShareScreenShot->AddHideObject(objStartGame);
  } else {
    uiShareScreenShot->SetPosBtnShare(kShareBesideClose.x, kShareBesideClose.y);
    uiShareScreenShot->RemoveHideObject(objStartGame);
  }
}

void UIResultBattle::PlayPlaceSound() {
  // Raised before the checks below, because RefreshUserInfo waits for it: the rows must open even
  // if there is no own record or no sound for the place.
  isPlaySound = true;
  const Ref<GamePlay> play = GamePlay::Instance();
  const auto own = OwnRaceRecord();
  if (!play || !own || own->grade < 0 || own->grade >= std::ssize(kPlaceSounds)) return;
  play->audioManager->PlaySound(kPlaceSounds[own->grade]);
}

void UIResultBattle::RefreshUserInfo() {
  const auto members = MembersByPlace();
  for (int i = 0; i < std::ssize(users); ++i) {
    if (i < std::ssize(members)) {
      users[i]->Init(i, members[i]);
    } else {
      // With two members and four rows, rows 2 and 3 land here and stay veiled. The rank is set
      // first because UserPlaying lays the row out by it.
      users[i]->rank = i;
      users[i]->UserPlaying();
    }
  }
  if (isPlaySound && !isPlayOpenEffect) {
    isPlayOpenEffect = true;
    // Every row is moved off the screen before the first one opens. This has to follow the
    // filling, which can put veiled rows at their final places.
    for (const Ref<UIResultBattleUser>& user : users) user->InitOpenEffect();
    openProcess.Restart(StartOpenProcess());
  }
}

// From the last place to the first.
Task UIResultBattle::StartOpenProcess() {
  // Row 3 of four opens after 0.175 seconds and row 0 after 0.7. Row 0 has to be the last, since
  // its opening ends with the reward.
  for (int i = static_cast<int>(users.size()) - 1; i >= 0; --i) {
    co_await StageSeconds(kRowOpenSec);
    users[i]->StartOpenEffect(i);
  }
}

void UIResultBattle::OnClickClose() { SceneManager::Instance()->LoadLobbyScene(); }

void UIResultBattle::StartGame() {
  // Two steps lead into the next battle: a lobby server is found first, and only then is the quick
  // play requested. An error refreshes the ticket display before the server's popup opens.
  const auto onFound = [this] {
    if (const auto sockets = SocketManager::Instance()) {
      sockets->RequestQuickPlay(SocketManager::GAME_MODE::BATTLE, {this, &Self::OnCancelMatch});
    }
  };
  const auto onError = [this](const P_Popup& popup) {
    if (uiStartTicket) uiStartTicket->RefreshData();
    WebServer::Instance()->OpenServerPopup(popup);
  };
  WebServer::Instance()->SendFindLobbyServer("BATTLE", "-1", {this, onFound}, {this, onError});
}

void UIResultBattle::OnCancelMatch() {
  // A cancelled match matters only while the run's scene is there to show the ticket.
  if (GamePlay::Instance() && uiStartTicket) uiStartTicket->RefreshData();
}

void UIResultBattle::OnDestroy() {
  Base::OnDestroy();
  for (Ref<UIResultBattleUser>& user : users) user = nullptr;
  lblTitleText = lblSubTitleText = lblClose = nullptr;
  objClose = objStartGame = nullptr;
  btnClose = nullptr;
  uiStartTicket = nullptr;
  uiShareScreenShot = nullptr;
}

}  // namespace tambrel
