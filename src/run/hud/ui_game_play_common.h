#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "records/tables/dialogue_rows.h"
#include "run/hud/cyclic_pool.h"
#include "run/hud/ui_game_etc_text.h"
#include "run/hud/ui_game_score_point.h"
#include "run/hud/ui_speechbubble.h"
#include "run/objects/hurdle.h"

namespace tambrel {

class UIAlertFireball;
class UICustomButton;
class UIEffect;
class UIGameCandyWorldResult;
class UIGameCharacterInfo;
class UIGameClearBonus;
class UIGameCombo;
class UIGameDamageEffect;
class UIGameMiniMap;
class UIGameOpenBox;
class UIGamePlayPause;
class UIGameRideOpenLabel;
class UIGameScoreInfo;
class UIGameSkill;
class UIGettingItemInfo;
class UIGhostDebuff;
class UIMovingPanel;
class UIRedZoneAlert;
class UITutorial;
struct ChampionshipPartyPlayerData;

// The part of the HUD that every mode has: the run's input, its shared gauges and its pop-ups. An operation whose
// widget this mode lacks does nothing. Each heading below names the file in common/ that holds its operations.
class UIGamePlayCommon final : public Component {
  COMPONENT(UIGamePlayCommon, Component);

 public:
  // --- set_up ---

  void Init();

  // --- visibility ---

  void Refresh();
  // The pause button, the character and score panels, the mini-map and the skill button.
  void ShowUIGamePlayCommon();
  void HideUIGamePlayCommon();
  void ShowBtnPause();
  void HideBtnPause();
  bool IsShowBtnPause() const;
  void ShowTextTapToStart();
  void HideTextTapToStart();
  void OpenPause(bool isGameOver);
  void ClosePause();

  // --- input ---

  void OnStart() override;
  void Update() override;
  void ShowSkillBtn();
  void HideSkillBtn();
  // These two only while the player's option for the button is on.
  void ShowHardLandingBtn();
  void HideHardLandingBtn();

  // --- pop_ups ---

  void SetScorePoint(UIGameScorePoint::SCORE_TYPE type, float score, Vec3 worldPos, float multiplier);
  // A single monster is no combo.
  void SetCombo(int comboNum);
  void SetEtcText(UIGameEtcText::TextType type, Vec3 worldPos, std::string text, std::string valueText);
  // The time counts only for balls from behind.
  void AlertFireball(Ref<Camera> stageCamera, Ref<Node> ball, Hurdle::TYPE type, float alertTime);
  void StartDisplayClearBonus(float bonusScore, float bonusPercent);

  // --- relays ---

  void RefreshMiniMap(const ChampionshipPartyPlayerData& member);
  void MiniMapSetFace(int index, const std::string& charCode);
  void MiniMapSetIconPos(int index, float value);
  void ShowMiniMap();
  void StartCandyWorld(float seconds);
  void EndCandyWorld();
  void Damage();
  void StartGhostDebuff();
  void StartReverseEffect();

  // --- speech ---

  void StartSpeechBubble(UISpeechbubble::TARGET target, const std::string& text, float seconds, float delay,
                         int fontType);
  void StopSpeechBubble(UISpeechbubble::TARGET target);
  bool IsSpeechBubble(UISpeechbubble::TARGET target) const;
  void SetSpeechBubbleOnCompleteMethod(UISpeechbubble::TARGET target, Callback<> onComplete);
  // Shows the lines of a text box, one after another.
  void SetSpeechBubbleData(const std::string& textBoxId, bool withSkip);
  void ShowCinematicView(float seconds);
  void HideCinematicView(float seconds);

  // --- What every mode has ---

  Ref<UIGamePlayPause> uiPause;
  Ref<UICustomButton> btnPause;
  Ref<UIGettingItemInfo> gettingItemInfo;
  Ref<UITutorial> uiTutorial;
  // By UISpeechbubble::TARGET.
  std::vector<Ref<UISpeechbubble>> speechBubble;
  // A text box of several lines is under way.
  bool isSpeaking = false;

  // --- What only some modes have ---

  Ref<UIGameCharacterInfo> charInfo;
  Ref<UIGameScoreInfo> scoreInfo;
  Ref<UIGameMiniMap> miniMap;
  Ref<UIGameSkill> uiSkill;
  Ref<UIRedZoneAlert> uiRedZoneAlert;
  Ref<UIGameRideOpenLabel> rideOpenbubble;
  Ref<UIGameCandyWorldResult> candyWorldResult;
  Ref<UIGameClearBonus> clearBonus;
  Ref<UIGameOpenBox> uiGameOpenBox;
  CyclicPool<UIGameCombo> combos;

 private:
  // --- set_up ---
  void InitBossPlay();
  void InitNormalPlay();
  void InitCharacterPanel();
  void InitMiniMap();
  void InitSkillBtn();
  void InitHardLandingBtn();

  // --- visibility ---
  void RefreshMiniMapRunners();

  Ref<Node> lblTapToStart;

  // --- input ---
  void OnPressScreen(bool isPress);
  bool TutorialLetsPass(bool isPress);
  void OnPressSkill(bool isPress);
  void OnPressHardLanding(bool isPress);
  void OnClickPause();

  Ref<Node> btnTouchScreen;
  Ref<Node> btnTouchSkill;
  Ref<Node> btnHardLanding;
  bool isJumpKeyHeld = false;

  // --- pop_ups ---
  CyclicPool<UIGameScorePoint> scorePoints;
  CyclicPool<UIGameEtcText> etcTexts;
  CyclicPool<UIAlertFireball> alertFireballs;

  // --- relays ---
  Ref<UIGameDamageEffect> damageEffect;
  Ref<UIGhostDebuff> ghostDebuff;
  Ref<UIEffect> reverseEffect;

  // --- speech ---
  UISpeechbubble& Bubble(UISpeechbubble::TARGET target) const;
  void SetDataSpeechBubble(const TextBoxData& line, Callback<> onComplete);
  void ShowCurrentLine();
  void OnCompleteSpeechbubble();
  void OnClickCinematicViewSkip();
  void EndSpeaking();
  void OpenSkipButton();
  void CloseSkipButton();
  void OnCompleteShowMove();
  void OnCompleteHideMove();

  Ref<UIMovingPanel> uiCinematicViewUp;
  Ref<UIMovingPanel> uiCinematicViewDown;
  Ref<UIMovingPanel> uiSpeechBubbleSkip;
  Ref<UICustomButton> btnCinematicViewSkip;
  Ref<UICustomButton> btnSpeechBubbleSkip;
  Ref<UIEffect> btnCinematicViewSkipEff;
  Ref<UIEffect> btnSpeechBubbleSkipEff;
  std::vector<TextBoxData> lines;
  size_t boxListIndex = 0;
};

}  // namespace tambrel
