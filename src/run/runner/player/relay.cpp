/*
 * Hands a championship run over to a second character, once per race. IsRelayDue says whether the
 * relay is announced, AnnounceRelay shows the banner or decides at once without one, and
 * StartRelayRun swaps the character and sends it through the ordinary resurrection. The guild buff
 * is taken off at the announcement and put back when the new character runs. The animation is
 * loaded beforehand by SetRelayCharAni and only switched on by ChangeRelayCharAni.
 */
#include <algorithm>
#include <utility>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

bool OwnsSeveralCharacters() {
  const auto isPlayable = [](const auto& character) { return character->isOpen && character->level > 0; };
  // One playable character is the runner itself, so a relay needs at least two.
  return std::ranges::count_if(GameData::Get().characterDataList, isPlayable) > 1;
}

// The skills used so far count for the character that leaves.
void BookCharacterSkills(const std::string& charCode) {
  int64_t& count = GamePlay::Instance()->counters.charskill_count;
  // The exchange sets the counter back to zero, so the next character starts its own count. With
  // nothing used, an earlier entry stays untouched.
  if (count > 0) GameData::Get().missionDatas["CHARSKILL_" + charCode] = std::exchange(count, 0);
}

void LogRelay(const CharacterData& character) {
  GamePlay& play = *GamePlay::Instance();
  GameData::Get().logDatas["RELAYLOG"] = Format(
      "RELAYCHAR:{0}:L{1}A{2},RELAYSCORE:{3},RELAYTIME:{4}", GamePlayData::Get().readyRelayCharCode, character.level,
      character.awakenCount, Util::GetCommaString(play.scoreData.GetTotalScore()), ToInt(play.GetTotalPlayTime()));
}

void ShowRelayFace(const CharacterData& character) {
  if (const auto charInfo = HudPart(&UIGamePlayCommon::charInfo)) {
    charInfo->ChangeCharFace(character.GetCurrentSelectedCostume());
  }
  if (const auto miniMap = HudPart(&UIGamePlayCommon::miniMap)) miniMap->SetFace(0, character.id);
}

// A beam from below the view, slanting when the runner comes from behind.
void ShowRelayBeam(float x, bool isSlanted) {
  GameCameraManager& camera = *GamePlay::Instance()->cameraManager;
  // With the camera at height 10 and a size of 8 the beam starts at 0, two units under the view's
  // lower edge.
  const float y = camera.GetY() - camera.GetCameraSize() - 2;
  if (const auto effect = GameGlobalEffectManager::Instance()->StartEffect(EffectKind::RELAYRUN, x, y, 1)) {
    effect->GetNode().SetLocalAngle(isSlanted ? -45 : 0);
  }
}

}  // namespace

void Player::SetRelayCharAni(const std::string& relayCharCode) {
  relayLoadedAni = ResourceManager::Instance()->CreateCharacterAnimation(relayCharCode);
  // It stays hidden until the change, since the leaving character is still on show.
  if (relayLoadedAni) relayLoadedAni->SetActive(false);
}

void Player::ChangeRelayCharAni() {
  // Nothing happens if no animation was loaded or if the runner already wears it.
  if (!relayLoadedAni || relayLoadedAni == charAni) return;
  relayLoadedAni->SetActive(true);
  ChangeCharAniObject(relayLoadedAni);
}

// The banner is shown even when the relay character cannot run; its end then decides.
bool Player::IsRelayDue() const {
  const GamePlay& play = *GamePlay::Instance();
  // StartRelayRun raises relayCount, which is what limits a race to one relay.
  return play.isUseRelayRun && GamePlay::IsChampionShip() && play.relayCount == 0 && OwnsSeveralCharacters();
}

// The banner starts the relay run when it ends.
void Player::AnnounceRelay() {
  GamePlay& play = *GamePlay::Instance();
  play.GuildBuffAbilityChar(false);
  if (const auto scoreInfo = HudPart(&UIGamePlayCommon::scoreInfo)) scoreInfo->StartGuildBuffCharSubtract();
  if (const auto banners = HudPart(&UIGamePlayCommon::gettingItemInfo)) {
    banners->StartDisplayRelay();
  } else if (play.IsCanRelayRun()) {
    StartRelayRun();
  } else {
    LoseRun();
  }
}

void Player::StartRelayRun() {
  GamePlay& play = *GamePlay::Instance();
  ++play.relayCount;
  // The skills are booked before ChangeRelayRun, while the name is still that of the leaving
  // character; the lookup further down uses the name after the change.
  BookCharacterSkills(GetCharAniName());
  play.ChangeRelayRun();

  ShowRelayBeam(GetX(), dieType == DIE_TYPE::PUSHED);
  PlayOwnSound("SFX_INGAME_RESURRECTION");
  if (const auto character = GameData::Get().GetCharacterData(GetCharAniName())) {
    LogRelay(*character);
    ShowRelayFace(*character);
  }

  SetPower(abilityData.GetPowerMaxBonusValue());
  SetShieldVisible(true);
  SetRareTrailEffect();
  // The flag must be set before the resurrection starts. If the bonus power is less than one life,
  // GetLife() is 0 and CanBeRevived would otherwise end the run. ResurrectionProcess clears the
  // flag when the runner is back.
  isRelayRunResurrection = true;
  StartResurrection(false, true);

  play.GuildBuffAbilityChar(true);
  if (const auto scoreInfo = HudPart(&UIGamePlayCommon::scoreInfo)) scoreInfo->StartGuildBuffChar();
}

}  // namespace tambrel
