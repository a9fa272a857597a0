#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/task.h"
#include "screens/meta/tutorial/tutorial_data.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class Slider;
class TweenAlpha;
class UICampDetail;
class UICircleScrollDetector;
class UIContentTutorialStep;
class UIDialogueBox;
class UIEffect;
class UILeagueChamp;
class UILobbyBox;
class UILobbyButtonChampionship;
class UIPreviewDialogue;
class UIShopCardProduct;

// The overlay in which a guide walks on and explains a screen line by line, pointing at what to press. A lesson may
// lead into the next one when its lines run out; the lobby opens the first of each on a screen's first visit.
class UIPopupTutorial final : public UIPopupBase {
  COMPONENT(UIPopupTutorial, UIPopupBase);

 public:
  using TutorialType = ::tambrel::TutorialType;
  using OnCompleteTutorial = Callback<>;

  // The highlight effects, by their index in uiEffects.
  static constexpr int EFFECT_INDEX_CHAMP = 0;
  static constexpr int EFFECT_INDEX_BONUS_BOX = 1;
  static constexpr int EFFECT_INDEX_SHOP_BTN = 2;
  static constexpr int EFFECT_INDEX_SHOP_CARD = 3;
  static constexpr int EFFECT_INDEX_SHOP_TAPS = 4;
  static constexpr int EFFECT_INDEX_CAMP_BTN = 5;
  static constexpr int EFFECT_INDEX_CAMP_TAPS = 6;
  static constexpr int EFFECT_INDEX_CAMP_CHAR = 7;
  static constexpr int EFFECT_INDEX_CAMP_NAME = 8;
  static constexpr int EFFECT_INDEX_CAMP_ABILITY = 9;
  static constexpr int EFFECT_INDEX_CAMP_BTNS = 10;
  static constexpr int EFFECT_INDEX_CAMP_LEVELUP = 11;
  static constexpr int EFFECT_INDEX_CHAMP_BTN = 12;
  static constexpr int EFFECT_INDEX_LEAGUE = 13;
  static constexpr int EFFECT_INDEX_CHAMP_TAPS = 14;
  static constexpr int EFFECT_INDEX_CHAMP_RANKING = 15;
  static constexpr int EFFECT_INDEX_CHAMP_BTNS = 16;
  static constexpr int EFFECT_INDEX_CHAMP_GAMESTART = 17;
  static constexpr int EFFECT_INDEX_PRACTICE_CARD = 18;
  static constexpr int EFFECT_INDEX_PRACTICE_REWARD = 19;
  static constexpr int EFFECT_INDEX_BOSS_TYPE = 20;
  static constexpr int EFFECT_INDEX_BOSS_INFO = 21;
  static constexpr int EFFECT_INDEX_SPECIAL_CARD = 22;
  static constexpr int EFFECT_INDEX_SPECIAL_TICKET = 23;
  static constexpr int EFFECT_INDEX_GUILD_LEVEL = 24;
  static constexpr int EFFECT_INDEX_GUILD_GOLD = 25;
  static constexpr int EFFECT_INDEX_GUILD_CHAT = 26;
  static constexpr int EFFECT_INDEX_GUILD_TAPS = 27;
  static constexpr int EFFECT_INDEX_CAMP_ABILITY2 = 28;
  static constexpr int EFFECT_INDEX_CHAMP_TODAY = 29;
  static constexpr int EFFECT_INDEX_CHAMP_SHIELD = 30;
  static constexpr int EFFECT_INDEX_CHAMP_BTNS2 = 31;
  static constexpr int kEffectCount = 32;

  static Ref<UIPopupTutorial> Instance() { return WindowInstance<UIPopupTutorial>(); }
  // Looks without making the overlay.
  static bool IsOpen();

  // --- The lesson: its lines, the guide's walk, its reports and its end.

  // Starts a lesson from its first line, whatever was showing.
  void Open(TutorialType type, OnCompleteTutorial onComplete);
  // The next line, or the lesson's end when none is left. Screens call it when the awaited action has happened.
  void NextTutorialText();
  int GetTutorialTextDataIndex() const { return tutorialTextDataIndex; }
  TutorialType GetTutorialType() const { return tutorialData.type(); }
  // Whether a tap on the cover would move the lesson on.
  bool IsClickBtn() const { return isClickBtn; }
  // After each level-up in the camp: the lesson goes on once the first character is above level 4.
  void CheckCharacterLevel();
  // The four forced steps are done: the last mark completes, the reward plays and the lobby takes over.
  void ClearForceTutorial();
  // The mark at `index` is under way, those before it done and those after it to come.
  void RefreshUIContentTutorialSteps(int index);
  void RefreshTutorialStep() {}
  void onCompleteMove();

  void Close() override;
  // The back key has no say while a lesson runs.
  void CloseByEscape() override {}

  void OnStart() override;
  void OnDestroy() override;

  // The sound group of the guide's voice for an animation, or empty when that guide has none.
  static std::string VoiceGroupOf(std::string_view npcCode, std::string_view aniName);

  Ref<UIPreviewDialogue> uiPreview;
  Ref<UIDialogueBox> textBox;
  Ref<UICustomButton> btnCover;
  Ref<Image> sprBtnCover;
  Ref<UICustomButton> btnBack;
  Ref<UIEffect> arrowEff;
  Ref<UIEffect> closeEffect, storyButtonEff, uiEffectReward;
  Ref<TweenAlpha> tweenAlpha;
  // One group for each type, by its value.
  std::vector<Ref<Node>> objTutorial;
  std::vector<Ref<UIEffect>> uiEffects;
  std::vector<Ref<UIContentTutorialStep>> uiContentTutorialSteps;
  Ref<Node> movingPanel;

 private:
  void GoToScreenOf(TutorialType type);
  void ShowTutorialText();
  void PlayEmotionVoice(std::string_view aniName);
  void EndTutorial();
  void OnClickCover();
  void OnClickBack();
  // The shop's and the camp's step, reported midway through their lesson.
  void SendTutorialClear();
  void AdvanceAfterReport();
  Task EntranceProcess();
  Task FollowTextBox();
  Task BackProcess();
  Task ClearForceTutorialProcess();

  OnCompleteTutorial onCompleteTutorial;
  bool isClickBtn = false;
  int tutorialTextDataIndex = 0;
  std::vector<std::string> tutorialTextDatas;
  TutorialData tutorialData;
  int campDragCount = 0;
  // The step this opening reported, for the store-review prompt.
  std::string completedTutorialID;
  // The guide's walk.
  float moveElapsed = 0;
  float moveTimeRate = 0;
  Vec3 movePos{0};
  float moveStartTime = 0;
  float moveEndTime = 0;
  TaskSlot entrance{this};
  TaskSlot textBoxFollower{this};
  TaskSlot backProcess{this};
  TaskSlot forceTutorialClear{this};

  // --- The staging: what each lesson and line shows, hides, highlights or points at.

 public:
  // Which edge of a wide window the arrow keeps to: that of the control it points at.
  enum class ArrowEdge { Middle, Left, Right };
  // Places the arrow in the overlay, turned by `rotation` degrees, and restarts it. Unturned, it points to the left.
  void SetPositionArrowEffect(float x, float y, float rotation, ArrowEdge edge = ArrowEdge::Middle);
  // Pops the object, when there is one.
  void StartScaleEffect(Ref<Node> object);
  void OnClickShop();
  void OnClickCamp();
  void OnClickLeague();
  void ShowBtnShop();
  void CloseBtnCover();
  void RefreshGuildCurrencyDatas();

  // Lobby.
  Ref<UILobbyBox> uiLobbyBox;
  Ref<UICustomButton> btnShop;
  Ref<Animator> animatorShop;
  Ref<Node> objBubbleShop;
  Ref<Label> lblShop, lblShopBubble;
  Ref<UICustomButton> btnCamp;
  Ref<Animator> animatorCamp;
  Ref<Label> lblCamp, lblCampBubble;
  // Shop.
  Ref<UIShopCardProduct> cardProduct;
  Ref<Node> tapsObj;
  // Camp.
  Ref<UICampDetail> uiCampDetail;
  std::vector<Ref<Node>> campLightObjects;
  Ref<Animator> animatorTutorialCamp;
  Ref<UICircleScrollDetector> uiCircleScrollDetector;
  Ref<UICustomButton> btnLevelUp;
  Ref<Node> objCampName, objCampCard, objCampAbilities, objCampPrice, objCampBonuses;
  // Championship.
  Ref<UILobbyButtonChampionship> uiChampionshipButton;
  Ref<UILeagueChamp> uiChamp;
  Ref<Node> objObject, objRanking, objToday, objShield, objBtns;
  // Guild.
  Ref<Node> objGuildExp, objGuildCoin, objGuildChat, objGuildTaps;
  Ref<Label> lblGuildLevel;
  Ref<Slider> sldGXP;
  Ref<Label> lblGXP, lblGXP2, lblGuildGold;
  Ref<UICustomButton> btnGuildChat;
  Ref<Label> lblGuildInfo, lblGuildMission, lblGuildWeekly, lblGuildFairy;
  // Special modes and practice.
  Ref<Node> objBattle, objBoss, objChallenge, objTicket, objBossInfo, objBossType, objPrectice, objPrecticeReward;
  // The arrow's places: the overlay's middle and its two edges.
  Ref<Node> objArrowMiddle, objArrowLeft, objArrowRight;
  // The row of step marks sits in one of these: under the currency bar, or on the championship's board.
  Ref<Node> objStepMarksMiddle, objStepMarksLeft;
  // Where the speech box hangs unless a lesson's group gives it a frame of its own.
  Ref<Node> textBoxHome;

 private:
  // The staged fields and clip events, bound from the template.
  void DescribeStaging(ComponentMembers& declaredMembers);
  // Wires the staged buttons and fills the staged labels, once.
  void InitStaging();
  // Once the guide has arrived: the type's group and set-up, then line 0.
  void StageTutorial();
  // Before the current line's text shows; may make the line wait for an action.
  void StageTutorialText();
  // Shows the current line's text in the speech box, where the type puts it.
  void PlaceTutorialText(const std::string& npcName, const std::string& text);
  // In the frame that the lesson's group holds for the speech box, or else in the overlay.
  void HangTextBox(bool inLessonFrame);
  void StartTextBoxFollower() { textBoxFollower.Restart(FollowTextBox()); }
  Task ScaleEffectProcess(Ref<Node> object);
  // The set-up of each type, and of each line of the types that stage their lines.
  void StageType(TutorialType type);
  void StageShopLine(int line);
  void StageCampLine(int line);
  void StageCampDetailLine(int line);
  void StageChampionshipLine(int line);
  void StageChampionshipPlayLine(int line);
  void StageSpecialLine(int line);
  void StageGuildLine(int line);
  void StartEffect(int index);
  void StopEffect(int index);
  void ShowCampLights(std::initializer_list<int> lights);
  void PlaceGuildChatButton();
  // Points the arrow down at the staged championship button.
  void PointAtChampionshipButton();
  // Puts the row of step marks where it covers nothing of the screen that the lesson explains.
  void PlaceStepMarks(TutorialType type);
  // Lets the screen behind show through on this line.
  void UncoverScreen() { CloseBtnCover(); }
  void WaitForAction() { isClickBtn = false; }
  Task DelayProcess(float seconds, Callback<> then);

  Ref<Node> scaleObject;
  TaskSlot scaleEffect{this};
  // The staging's own delayed steps (a report, a button enabled later).
  TaskSlot stagingDelay{this};
};

}  // namespace tambrel
