/*
 * Shows one opponent's state during a race. Init picks the hunting or the survivor part by mode
 * and hides the panel until Open; SetPlayer then ties it to a user. RefreshPoint, RefreshHeart and
 * RefreshDie change what is shown, and the panel keeps no count of its own.
 */
#include "run/hud/battle/ui_game_battle_player_info.h"

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

// The heart's node is switched off, which is also how RefreshHeart knows that it is gone.
void LoseHeart(Node& heart, UIEffect& effect) {
  heart.SetActive(false);
  effect.Init();
  effect.StartEffect(true);
}

}  // namespace

DEFINE_COMPONENT(UIGameBattlePlayerInfo) {
  FIELDS(uiFace, lblUserNickName, lblHuntingPoint, objHunting, objSurvivor, objHeart1, objHeart2, objGameOver,
         lblGameOver, effHeart1, effHeart2);
}

void UIGameBattlePlayerInfo::Init() {
  objHunting->SetActive(false);
  objSurvivor->SetActive(false);
  objGameOver->SetActive(false);
  lblGameOver->SetText(TextDataManager::GetText("TEXT_INGAME_GAME_OVER"));
  if (GamePlay::IsHuntingMode()) objHunting->SetActive(true);
  if (GamePlay::IsSurvivorMode()) objSurvivor->SetActive(true);
  Hide();
}

void UIGameBattlePlayerInfo::SetPlayer(const std::string& userID, const std::string& nickName,
                                       const std::string& photoUrl) {
  playerName = userID;
  lblUserNickName->SetText(nickName);
  uiFace->SetData(photoUrl, "", false);
}

void UIGameBattlePlayerInfo::RefreshPoint(const std::string& huntingPoint) { lblHuntingPoint->SetText(huntingPoint); }

// The nodes' active flags serve as the count: the first call takes heart 2, the second heart 1,
// and a further call does nothing.
void UIGameBattlePlayerInfo::RefreshHeart() {
  if (objHeart2->IsActiveSelf()) {
    LoseHeart(*objHeart2, *effHeart2);
  } else if (objHeart1->IsActiveSelf()) {
    LoseHeart(*objHeart1, *effHeart1);
  }
}

void UIGameBattlePlayerInfo::RefreshDie() {
  // Both parts are switched off, so the mode need not be asked again.
  objHunting->SetActive(false);
  objSurvivor->SetActive(false);
  objGameOver->SetActive(true);
}

void UIGameBattlePlayerInfo::OnDestroy() {
  uiFace = nullptr;
  lblUserNickName = lblHuntingPoint = nullptr;
  objHunting = objSurvivor = objHeart1 = objHeart2 = objGameOver = nullptr;
  effHeart1 = effHeart2 = nullptr;
}

}  // namespace tambrel
