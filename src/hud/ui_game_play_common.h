/*
 * Gathers the HUD parts that do not depend on the mode, so that the run and its objects reach the
 * pause popup, the score, the map and the skill button through one component. The fields are
 * public, and the methods here neither read nor fill them.
 */
#pragma once

#include <string>
#include <vector>
#include "engine/scene/component.h"
#include "hud/ui_game_score_point.h"

namespace tambrel {

// These types can stay forward-declared because they are used only through Ref or by reference.
// UIGameScorePoint is included instead, since its nested SCORE_TYPE cannot be named before the
// class is complete.
class UIGameCharacterInfo;
class UIGameCombo;
class UIGettingItemInfo;
struct ChampionshipPartyPlayerData;
class UIGameMiniMap;
class UIGameScoreInfo;
class UIGameSkill;
class UIRedZoneAlert;
class UITutorial;
class UICustomButton;
class UIGamePlayPause;

// The part of the HUD that every mode has.
class UIGamePlayCommon : public Component {
 public:
  // PENDING: HUD
  Ref<UICustomButton> btnPause;
  Ref<UIGamePlayPause> uiPause;
  Ref<UIGameScoreInfo> scoreInfo;
  Ref<UIGameMiniMap> miniMap;
  Ref<UIGameSkill> uiSkill;
  Ref<UIRedZoneAlert> uiRedZoneAlert;
  Ref<UITutorial> uiTutorial;
  void ShowUIGamePlayCommon() {}
  void HideUIGamePlayCommon() {}
  bool IsShowBtnPause() const { return false; }
  // The story HUD passes true when a run ends without success.
  void OpenPause(bool /*isGameOver*/) {}
  void ClosePause() {}
  void EndCandyWorld() {}
  void SetScorePoint(UIGameScorePoint::SCORE_TYPE, float /*score*/, Vec3 /*worldPos*/, float /*multiplier*/) {}
  void RefreshMiniMap(const ChampionshipPartyPlayerData&) {}
  Ref<UIGameCharacterInfo> charInfo;
  Ref<UIGettingItemInfo> gettingItemInfo;
  std::vector<Ref<UIGameCombo>> combos;
  void Damage() {}
  void SetSpeechBubbleData(const std::string& /*textBoxId*/, bool /*withSkip*/) {}
  void ShowHardLandingBtn() {}
  void HideHardLandingBtn() {}
  void HideSkillBtn() {}
  void SetCombo(int /*comboNum*/) {}
  void StartCandyWorld(float /*sec*/) {}
};

}  // namespace tambrel
