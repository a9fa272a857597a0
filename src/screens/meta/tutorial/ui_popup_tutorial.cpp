/*
 * Runs a guided lesson over the lobby: a guide walks in, speaks line by line, and the lesson then
 * leads into another one, closes, or hands over to a callback. Open resets the overlay, loads the
 * guide and the lines, changes the screen if the lesson needs it and starts EntranceProcess, which
 * accepts taps only once the walk is over. Taps go through OnClickCover to NextTutorialText, and
 * past the last line to EndTutorial. Some lessons also report a step to the server, and the reply
 * moves the lines on through AdvanceAfterReport. ClearForceTutorial is a separate path that
 * celebrates the finished row of forced steps.
 */
#include "screens/meta/ui_popup_tutorial.h"

#include <algorithm>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "run/runner/character_animation/character_animation.h"
#include "screens/championship/ui_league_champ.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/camp/ui_camp_detail.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/home/ui_lobby_box.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/ui_currency_panel.h"
#include "screens/meta/tutorial/ui_content_tutorial_step.h"
#include "screens/shop/ui_shop_card_product.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

using Status = UIContentTutorialStep::TutorialStatus;

// The forced steps, in the order of the step marks.
constexpr const char* kForcedSteps[] = {TutorialStep::TUTO_FORCE_CHAMP1, TutorialStep::TUTO_FORCE_BOX,
                                        TutorialStep::TUTO_FORCE_SHOP, TutorialStep::TUTO_FORCE_CAMP};
// Index of the last entry in kForcedSteps: four steps give 3. It must change together with that
// list.
constexpr int kLastForcedMark = 3;

// Each line is "animation|text".
constexpr char kLineSeparator = '|';
// After a walk the guide stands a moment before speaking.
constexpr float kAfterWalkSec = 0.25f;
// The speech box hangs from the guide's bone, whose units are this many of the overlay's.
constexpr float kBoneScale = 25;
// Added after the scaling, so it is in the overlay's units.
constexpr float kBoneOffsetX = 35;
constexpr float kBackSec = 0.5f;
// Above it, the first character has been raised as far as the camp's lesson asks.
constexpr int kCampLessonLevel = 4;
// Where the arrow points at the staged league view once its lesson has been told.
constexpr Vec2 kLeagueArrow{208, 20};

// Links a part of an animation's name to the ending of a sound group's name. Order in the table
// matters: a name containing both "happy" and "idle" is voiced as HAPPY, because that row comes
// first.
struct Emotion {
  std::string_view keyword;
  std::string_view voice;
};

// The first keyword found in the animation's name picks the voice.
constexpr Emotion kEmotions[] = {
    {"happy", "HAPPY"}, {"confusion", "CONFUSION"}, {"curious", "CURIOUS"}, {"special", "SPECIAL"},
    {"sigh", "SIGH"},   {"angry", "ANGRY"},         {"cry", "CRY"},         {"ability", "ABILITY"},
    {"quite", "QUITE"}, {"love", "LOVE"},           {"idle", "IDLE"}};

// Relies on the forced types holding the lowest values, 0 to 12; a forced type added after
// PRACTICE_0 would not be recognised.
bool IsForced(TutorialType type) { return static_cast<int>(type) <= static_cast<int>(TutorialType::FORCE_12); }

// A plain count that ignores which steps are done. Open uses it as the index of the mark under
// way, which fits as long as the steps are completed in the order of the list.
int CompletedForcedSteps() {
  const GameData& data = GameData::Get();
  return static_cast<int>(
      std::ranges::count_if(kForcedSteps, [&](const char* step) { return data.IsCompletedTutorial(step); }));
}

void RefreshCurrencyPanel() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->uiCurrencyPanel) lobby->uiCurrencyPanel->RefreshPanel();
}

}  // namespace

DEFINE_COMPONENT(UIPopupTutorial) {
  FIELDS(uiPreview, textBox, btnCover, sprBtnCover, btnBack, arrowEff, closeEffect, storyButtonEff, uiEffectReward,
         tweenAlpha, objTutorial, uiEffects, uiContentTutorialSteps, movingPanel);
  DescribeStaging(declaredMembers);
}

// An empty instance slot counts as not open, so this can be asked before the overlay exists.
bool UIPopupTutorial::IsOpen() {
  const Ref<UIPopupTutorial> slot = InstanceSlot<UIPopupTutorial>();
  return slot && slot->IsActivated();
}

void UIPopupTutorial::OnStart() {
  Base::OnStart();
  InitStaging();
}

void UIPopupTutorial::OnDestroy() { textBoxFollower.Stop(); }

// Builds the sound group from the guide's number and the emotion: "NPC_1" with "happy_2" gives
// "NPC01_HAPPY". An animation without a known keyword is used under its own name, so "NPC_2" with
// "wave" gives "NPC02_wave". The number is everything after the first underscore and must match
// exactly; otherwise the result is empty and no voice is played.
std::string UIPopupTutorial::VoiceGroupOf(std::string_view npcCode, std::string_view aniName) {
  const size_t underscore = npcCode.find('_');
  const std::string_view number = underscore == std::string_view::npos ? "" : npcCode.substr(underscore + 1);
  std::string_view prefix;
  if (number == "1" || number == "5" || number == "7") prefix = "NPC01_";
  if (number == "2" || number == "4" || number == "6" || number == "8") prefix = "NPC02_";
  if (prefix.empty()) return "";
  const auto* emotion =
      std::ranges::find_if(kEmotions, [&](const Emotion& row) { return Contains(aniName, row.keyword); });
  return std::string(prefix) + std::string(emotion == std::end(kEmotions) ? aniName : emotion->voice);
}

// May be called while a lesson is still showing, which is how EndTutorial chains lessons. The
// callback is taken by value, so the caller can move onCompleteTutorial itself into the call
// before it is assigned again here.
void UIPopupTutorial::Open(TutorialType type, OnCompleteTutorial onComplete) {
  const bool wasOpen = IsActivated();
  Base::Open();
  for (const Ref<UIEffect>& effect : {arrowEff, storyButtonEff, closeEffect}) effect->Init();
  textBox->Init();
  for (const Ref<UIEffect>& effect : uiEffects) {
    if (effect) effect->Init();
  }

  isClickBtn = false;
  // Close looks for a review by this id, so one left from an earlier lesson must not carry over.
  completedTutorialID.clear();
  tutorialData = TutorialData::Of(type);
  onCompleteTutorial = std::move(onComplete);

  for (const Ref<Node>& group : objTutorial) {
    if (group) group->SetActive(false);
  }
  btnBack->SetButtonEnabled(true);
  btnBack->SetActive(false);
  arrowEff->SetActive(false);
  sprBtnCover->SetActive(true);
  textBox->CleanUpUIDialogueBox();
  // A chained lesson takes over an overlay that is already visible; rewinding the fade would make
  // it blink.
  if (!wasOpen) tweenAlpha->ResetToBeginning();
  for (const Ref<UIContentTutorialStep>& mark : uiContentTutorialSteps) mark->SetActive(IsForced(type));
  if (IsForced(type)) {
    PlaceStepMarks(type);
    RefreshUIContentTutorialSteps(CompletedForcedSteps());
  }

  uiPreview->SetActive(true);
  uiPreview->LoadPreview(tutorialData.npcCode(), 1);
  uiPreview->StartAnimation(tutorialData.startAni(), false);
  uiPreview->GetNode().SetLocalScale(Vec3(tutorialData.npcSize()));
  uiPreview->GetNode().SetLocalPosition(tutorialData.startPosX(), tutorialData.startPosY());
  uiPreview->SetSortingOrder(-1, false);

  tutorialTextDataIndex = 0;
  // The closing underscore keeps type 1, "POPUP_TUTORIAL_TEXT_1_", apart from type 10,
  // "POPUP_TUTORIAL_TEXT_10_".
  tutorialTextDatas = TextDataManager::GetTexts(Format("POPUP_TUTORIAL_TEXT_{0}_", static_cast<int>(type)));
  // ShowTutorialText indexes the list without a check, so a lesson without lines ends here, before
  // any change of screen or walk. Its chained lesson or callback still follows.
  if (tutorialTextDatas.empty()) return EndTutorial();

  GoToScreenOf(type);
  entrance.Restart(EntranceProcess());
}

// Types not listed stay on the current screen. PRACTICE_1 and SPECIAL_1 are among them, since the
// lesson before each has already gone to the right one.
void UIPopupTutorial::GoToScreenOf(TutorialType type) {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (!lobby) return;
  switch (type) {
    case TutorialType::FORCE_7:
      if (lobby->GetMenuState() != Lobby::MenuState::Camp) lobby->GoCamp("");
      return;
    case TutorialType::PRACTICE_0: return lobby->GoPractice(false);
    case TutorialType::SPECIAL_0: return lobby->GoSpecial(true);
    case TutorialType::BOSS: return lobby->GoBoss();
    case TutorialType::GUILD:
      // Not from the guild's own screen: the lobby opens this lesson as that screen appears, so going there again
      // would open the lesson anew, which would go there again, and the guide would never get to speak.
      if (lobby->GetMenuState() != Lobby::MenuState::Guild) lobby->GoGuild();
      return;
    default: return;
  }
}

// Open has switched taps off, and they stay off through the delay, the walk and the pause after
// it, so a tap cannot advance lines that have not been staged yet.
Task UIPopupTutorial::EntranceProcess() {
  if (tutorialData.delay() > 0) co_await Seconds(tutorialData.delay());
  tweenAlpha->PlayForward();
  uiPreview->SetDir(tutorialData.npcDir());
  const float totalSec = tutorialData.movingSec();
  if (totalSec > 0) {
    const float startX = tutorialData.startPosX(), startY = tutorialData.startPosY();
    const float moveX = tutorialData.endPosX() - startX, moveY = tutorialData.endPosY() - startY;
    moveStartTime = Time::Now();
    moveEndTime = moveStartTime + totalSec;
    for (moveElapsed = 0; moveElapsed < totalSec; moveElapsed = Time::Now() - moveStartTime) {
      moveTimeRate = moveElapsed / totalSec;
      // The easings take a start and a change, not an end: FORCE_2 goes from (-280, -200) to (221,
      // -263), so the changes are 501 and -63. The two axes use different curves, which bends the
      // path.
      movePos = Vec3(MathDatas::easeInOut(moveElapsed, startX, moveX, 1, totalSec),
                     MathDatas::easeIn(moveElapsed, startY, moveY, 1, totalSec), 0);
      uiPreview->GetNode().SetLocalPosition(movePos);
      co_await NextFrame();
    }
    // The loop leaves at the first frame at or past totalSec without placing the guide again, so
    // the exact end is set here.
    uiPreview->GetNode().SetLocalPosition(tutorialData.endPosX(), tutorialData.endPosY());
  } else {
    uiPreview->GetNode().SetLocalPosition(tutorialData.startPosX(), tutorialData.startPosY());
  }
  uiPreview->StartAnimation("idle", false);
  if (totalSec > 0) co_await Seconds(kAfterWalkSec);
  isClickBtn = true;
  StageTutorial();
}

// Has no end of its own and runs until textBoxFollower is stopped. While there is no skeleton or
// bone, continue still passes through the wait for the next frame, so the loop does not spin.
Task UIPopupTutorial::FollowTextBox() {
  for (;; co_await NextFrame()) {
    const Ref<CharacterAnimation> charAni = uiPreview->GetCharAni();
    const Bone bone = charAni ? charAni->GetBone("bone") : Bone();
    if (!bone) continue;
    // A bone at x 4 puts the box at 4 * 25 + 35 = 135.
    textBox->GetNode().SetLocalPosition(bone.WorldX() * kBoneScale + kBoneOffsetX, bone.WorldY() * kBoneScale);
  }
}

// Splits the current line, so "happy|Hello" plays "happy" and shows "Hello". A line without the
// separator is logged and skipped before anything changes, which leaves the previous line on
// screen.
void UIPopupTutorial::ShowTutorialText() {
  const std::string& line = tutorialTextDatas[tutorialTextDataIndex];
  const std::vector<std::string> parts = Split(line, kLineSeparator);
  if (parts.size() < 2) {
    Log::Error("Tutorial Text Data Error : {}", line);
    return;
  }
  const std::string& aniName = parts[0];
  uiPreview->StartAnimation(aniName, false);
  PlayEmotionVoice(aniName);
  isClickBtn = true;
  arrowEff->SetActive(false);
  textBox->SetActive(true);
  sprBtnCover->SetActive(true);

  // The tap flag, arrow, box and cover have just been set to their defaults, so what this call
  // changes among them lasts only until the next well-formed line.
  StageTutorialText();

  std::string text = parts[1];
  // Only this line is run through Format, to fill in the player's league; braces in other lines
  // stay as they are.
  if (tutorialData.type() == TutorialType::FORCE_1 && tutorialTextDataIndex == 0) {
    text = Format(text, UIUtil::GetChampionshipLeagueText(GameData::Get().championshipLeague));
  }
  PlaceTutorialText(UIUtil::GetNpcNameText(tutorialData.npcCode()), text);
}

void UIPopupTutorial::PlayEmotionVoice(std::string_view aniName) {
  const std::string group = VoiceGroupOf(tutorialData.npcCode(), aniName);
  const Ref<Lobby> lobby = Lobby::Instance();
  if (!group.empty() && lobby && lobby->audioManager) lobby->audioManager->PlayRandomSound(group);
}

// While the text effect is still running, the tap goes to the box and the line stays; it takes
// another tap to move on.
void UIPopupTutorial::OnClickCover() {
  if (!isClickBtn) return;
  if (textBox->IsEffectActive()) return textBox->IsEffectFinish();
  NextTutorialText();
}

// A server reply can arrive after the overlay has closed, hence the check at the start. Past the
// end the index is put back on the last line: with three lines it goes from 2 to 3 and back to 2,
// so it stays valid while EndTutorial runs.
void UIPopupTutorial::NextTutorialText() {
  if (!IsActivated() || tutorialTextDatas.empty()) return;
  ++tutorialTextDataIndex;
  if (tutorialTextDataIndex < static_cast<int>(tutorialTextDatas.size())) return ShowTutorialText();
  tutorialTextDataIndex = static_cast<int>(tutorialTextDatas.size()) - 1;
  EndTutorial();
}

// Chained lessons call Open instead of Close, so the review and the lobby's check in Close wait
// for the end of the chain. FORCE_0, FORCE_1 and FORCE_6 start their successor with an empty
// callback, while FORCE_10, PRACTICE_0 and SPECIAL_0 pass theirs on, to be called after the second
// half.
void UIPopupTutorial::EndTutorial() {
  const Ref<Lobby> lobby = Lobby::Instance();
  switch (tutorialData.type()) {
    case TutorialType::FORCE_0: return Open(TutorialType::FORCE_1, {});
    case TutorialType::FORCE_1: return Open(TutorialType::FORCE_2, {});
    case TutorialType::FORCE_2:
      if (lobby && lobby->uiLobby) lobby->uiLobby->uiLobbyBox->RefreshBox();
      return Close();
    case TutorialType::FORCE_4:
    case TutorialType::FORCE_7: return Close();
    case TutorialType::FORCE_6: return Open(TutorialType::FORCE_7, {});
    // Neither closes nor calls back: the overlay stays up over the league view with the speech box
    // hidden.
    case TutorialType::FORCE_9:
      SetPositionArrowEffect(kLeagueArrow.x, kLeagueArrow.y, 0);
      textBox->SetActive(false);
      uiChamp->SetActive(true);
      uiChamp->RefreshData();
      uiEffects[EFFECT_INDEX_LEAGUE]->StartEffect(true);
      return;
    case TutorialType::FORCE_10: return Open(TutorialType::FORCE_11, std::move(onCompleteTutorial));
    case TutorialType::PRACTICE_0: return Open(TutorialType::PRACTICE_1, std::move(onCompleteTutorial));
    case TutorialType::SPECIAL_0: return Open(TutorialType::SPECIAL_1, std::move(onCompleteTutorial));
    default:
      // The callback's owner closes the overlay.
      if (onCompleteTutorial) onCompleteTutorial();
      return;
  }
}

// Reports a step for FORCE_4 and FORCE_7 and does nothing for other types. The id is kept in
// completedTutorialID so that Close can find the review belonging to it.
void UIPopupTutorial::SendTutorialClear() {
  switch (tutorialData.type()) {
    case TutorialType::FORCE_4:
      completedTutorialID = TutorialStep::TUTO_FORCE_SHOP;
      WebServer::Instance()->SendTutorialClear(
          completedTutorialID, {this, [this] {
                                  const auto prices = GameData::Get().GetShopCardPackagePriceDatas();
                                  if (prices.size() > 1) cardProduct->RefreshData(&prices[1]);
                                  // Without this a report that pays nothing would leave the line waiting for ever:
                                  // it ignores taps on the cover, and no overlay would come to end it.
                                  if (!GameData::Get().isChangedCurrency) return AdvanceAfterReport();
                                  UIGlobalCurrency::Instance()->Open({this, &UIPopupTutorial::AdvanceAfterReport});
                                }});
      return;
    case TutorialType::FORCE_7:
      // A step already completed is not reported again. The id then stays empty, so closing brings
      // up no review.
      if (GameData::Get().IsCompletedTutorial(TutorialStep::TUTO_FORCE_CAMP)) return AdvanceAfterReport();
      completedTutorialID = TutorialStep::TUTO_FORCE_CAMP;
      WebServer::Instance()->SendTutorialClear(
          completedTutorialID, {this, [this] {
                                  if (GameData::Get().isChangedCurrency) {
                                    UIGlobalCurrency::Instance()->Open({this, &UIPopupTutorial::AdvanceAfterReport});
                                  }
                                  CheckCharacterLevel();
                                }});
      return;
    default: return;
  }
}

// Taps are switched on here as well as in ShowTutorialText, because that method returns early on a
// malformed line and the lesson would then ignore the cover.
void UIPopupTutorial::AdvanceAfterReport() {
  isClickBtn = true;
  RefreshCurrencyPanel();
  NextTutorialText();
}

// Refreshes the camp views and moves the lesson on once the first character is above
// kCampLessonLevel: level 5 advances, level 4 stays on the current line. With no characters
// nothing is refreshed or advanced.
void UIPopupTutorial::CheckCharacterLevel() {
  const GameData& data = GameData::Get();
  if (data.characterDataList.empty()) return;
  const auto& first = data.characterDataList.front();
  uiCampDetail->RefreshData(true, first, "C001_C1", "ABILITY");
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->uiCampPanel) {
    lobby->uiCampPanel->RefreshTabs();
    lobby->uiCampPanel->RefreshPanel();
  }
  if (first->level > kCampLessonLevel) AdvanceAfterReport();
}

// The arrow serves as the gate: the back button counts only while the arrow is active.
void UIPopupTutorial::OnClickBack() {
  if (!arrowEff->IsActiveSelf()) return;
  backProcess.Restart(BackProcess());
}

Task UIPopupTutorial::BackProcess() {
  closeEffect->StartEffect(true);
  btnBack->SetButtonEnabled(false);
  // Closes the gate in OnClickBack, so a second tap during the wait cannot restart the process.
  arrowEff->SetActive(false);
  co_await Seconds(kBackSec);
  Close();
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GoBack();
}

void UIPopupTutorial::Close() {
  Base::Close();
  // Otherwise the walk could go on and stage the lesson after closing.
  entrance.Stop();
  textBoxFollower.Stop();
  // Takes the id and empties it in one step, so closing again does not bring up the same review.
  const std::string reported = std::exchange(completedTutorialID, {});
  if (!reported.empty()) {
    for (const ReviewData& review : Tables().GetReviewDatas(ReviewData::TUTORIAL)) {
      // The first available row for the step wins and the loop stops, so at most one review is
      // shown.
      if (review.value == reported && review.IsAvailable()) {
        review.ShowReviewPopup();
        break;
      }
    }
  }
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->CheckForceTutorialClear();
}

// The index is the mark under way: 2 gives complete, complete, progress, expected over four marks.
// An index equal to the number of marks completes them all. Marks never fall back, so a lower
// index than before changes nothing.
void UIPopupTutorial::RefreshUIContentTutorialSteps(int index) {
  for (int i = 0; i < static_cast<int>(uiContentTutorialSteps.size()); ++i) {
    const Status status = i < index ? Status::COMPLETE : i == index ? Status::PROGRESS : Status::EXPECTED;
    uiContentTutorialSteps[i]->Open(status);
  }
}

void UIPopupTutorial::onCompleteMove() { movingPanel->SetLocalPosition(Vec3(0)); }

void UIPopupTutorial::ClearForceTutorial() {
  if (!IsActivated()) {
    // The lobby may celebrate after the lesson that completed the last step has closed.
    Base::Open();
    for (const Ref<Node>& group : objTutorial) {
      if (group) group->SetActive(false);
    }
    uiPreview->SetActive(false);
    textBox->CleanUpUIDialogueBox();
    arrowEff->SetActive(false);
    btnBack->SetActive(false);
    sprBtnCover->SetActive(true);
    tweenAlpha->PlayForward();
  }
  // The celebration can start over an open lesson, whose lines must not advance under it.
  isClickBtn = false;
  for (const Ref<UIContentTutorialStep>& mark : uiContentTutorialSteps) mark->SetActive(true);
  PlaceStepMarks(TutorialType::FORCE_0);
  // Leaves the last mark under way, so that completing it in the process below is a rise by one
  // step and gets animated. If it is already complete, it stays so.
  RefreshUIContentTutorialSteps(kLastForcedMark);
  forceTutorialClear.Restart(ClearForceTutorialProcess());
}

Task UIPopupTutorial::ClearForceTutorialProcess() {
  if (kLastForcedMark < static_cast<int>(uiContentTutorialSteps.size())) {
    uiContentTutorialSteps[kLastForcedMark]->Open(Status::COMPLETE);
  }
  // The mark's own animation takes 0.35 + 0.35 + 0.3 = 1 second, so the reward effect starts while
  // the joining line is still filling.
  co_await Seconds(0.9f);
  uiEffectReward->Init();
  uiEffectReward->StartEffect(true);
  co_await Seconds(0.8f);
  // The lobby takes over whether or not the steps paid anything.
  const auto handOver = [] {
    RefreshCurrencyPanel();
    const Ref<Lobby> lobby = Lobby::Instance();
    if (lobby && lobby->uiLobby) lobby->uiLobby->StartForceTutorialClear();
  };
  if (GameData::Get().isChangedCurrency) {
    UIGlobalCurrency::Instance()->Open({this, handOver});
  } else {
    handOver();
  }
  // Does not wait for the currency overlay, which may call handOver only after this one has
  // closed.
  Close();
}

}  // namespace tambrel
